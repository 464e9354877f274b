#include "cli/play/local_services.h"

#include <algorithm>
#include <filesystem>

#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_page_scene_loader.h"
#include "engine/core/device.h"
#include "engine/io/file_system.h"
#include "engine/ui/layout_files.h"
#include "framework/config/game_config.h"
#include "masterdata/builtin_resources.h"
#include "server/asset_store.h"
#include "server/game_server.h"

namespace Velmo::Cli::Play {

namespace {

std::vector<std::uint8_t> Filler(size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 31);
  return bytes;
}

Tools::FixtureBundle Blob(const std::string& name, size_t size) {
  Tools::FixtureBundle bundle;
  bundle.name = name;
  bundle.assets.push_back({"Assets/AssetBundle/" + name + "/data.bytes", Engine::AssetType::Bytes,
                           Filler(size, static_cast<std::uint8_t>(name.size())), ""});
  return bundle;
}

// Every page layout of the repository, "initial/page/<path>/MainContent"
// as the bundle "initial/page/<path>" holding the text asset "MainContent",
// the form the page loader reads. Sorted, so the catalog is the same on
// every run.
std::vector<Tools::FixtureBundle> PageBundles() {
  namespace fs = std::filesystem;
  const fs::path root = Engine::LayoutFiles::SourceFolder() / "bundles";
  const std::string fileName =
      std::string(Game::AppliPageSceneLoader::kPageTemplateName) + std::string(Engine::LayoutFiles::kExtension);
  std::vector<Tools::FixtureBundle> bundles;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root / "initial" / "page", ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().filename() != fileName) continue;
    auto text = Engine::FileSystem::ReadAll(it->path().string());
    if (!text) continue;
    Tools::FixtureBundle bundle;
    bundle.name = it->path().parent_path().lexically_relative(root).generic_string();
    bundle.assets.push_back({Game::AppliPageSceneLoader::kPageTemplateName, Engine::AssetType::Text, *text, ""});
    bundles.push_back(std::move(bundle));
  }
  std::sort(bundles.begin(), bundles.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return bundles;
}

}  // namespace

Tools::AssetStoreFixture FirstRunStore(const std::string& settingsJson) {
  Tools::AssetStoreFixture fixture;
  fixture.xorKey = Game::GameConfig::XorKey();
  fixture.xorLengthMax = Game::GameConfig::XorLengthMax();
  fixture.settingsFiles.emplace_back(Engine::Device::appVersion(), settingsJson);

  Tools::FixtureGroup initial{"initial", {}};
  const std::string messages(MasterData::BuiltInResources::Shipped("master/message").value_or(""));
  initial.bundles.push_back(Tools::MasterBundle({{"message", messages}, {"music", "id,name\n1,title\n"}}));
  for (Tools::FixtureBundle& page : PageBundles()) initial.bundles.push_back(std::move(page));
  initial.bundles.push_back(Blob("initial/page/common", 6000));
  Tools::FixtureBundle movie;
  movie.name = "raw/movie/opening";
  movie.bundleType = "raw";
  movie.rawBytes = Filler(12000, 7);
  initial.bundles.push_back(std::move(movie));

  Tools::FixtureGroup partial{"partial", {}};
  partial.bundles.push_back(
      Blob(std::string(AppDownload::AppliDownloadAssetManager::kBgmBundlePrefix) + "title", 9000));
  fixture.groups = {std::move(initial), std::move(partial)};
  return fixture;
}

LocalServices::LocalServices() = default;

LocalServices::~LocalServices() { Stop(); }

bool LocalServices::Start(const std::string& dataDir, std::string& error) {
  // The players live in the data folder too, so a run that keeps its
  // folder (--data) logs in again with the account it stored.
  Server::GameServerOptions options = Server::GameServerOptions::Defaults();
  std::error_code ec;
  std::filesystem::create_directories(dataDir + "/game-server", ec);
  options.stateFile = dataDir + "/game-server/players.json";
  server_ = std::make_unique<Server::GameServer>(options);
  if (!server_->Start(&error)) {
    error = "the local game server did not start: " + error;
    return false;
  }
  const std::string storeRoot = dataDir + "/asset-store";
  store_ = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(storeRoot));
  // The store's address is known once it listens; the settings file that
  // names it is written into its tree right after, before any client asks.
  std::filesystem::create_directories(storeRoot, ec);
  if (!store_->Start(&error)) {
    error = "the local asset store did not start: " + error;
    return false;
  }
  const std::string settings =
      R"({"apiServerUrl":")" + server_->BaseUrl() + R"(","resourceUrl":")" + store_->UrlOf("resources") + R"("})";
  if (!Tools::WriteAssetStore(FirstRunStore(settings), storeRoot, written_, error)) {
    error = "the asset store could not be written: " + error;
    return false;
  }
  return true;
}

void LocalServices::Stop() {
  if (store_) store_->Stop();
  if (server_) server_->Stop();
  store_.reset();
  server_.reset();
}

}  // namespace Velmo::Cli::Play
