/*
 * Builds a whole play run in one process: two local servers, client settings that point at them, a
 * runtime and the first-run flow behind the title page. Start works in that order because the
 * settings take the game server's key, certificate file and address, and the flow takes the asset
 * store's URL. After that Step moves the client on by one frame at a time, while IsBusy,
 * CurrentPage and Progress read the state the last frame left. Shutdown takes it all down again,
 * from the flow back to the servers.
 */
#include "cli/play/core_session.h"

#include "app/settings/player_rule_hooks.h"
#include "assets/download/download_manager.h"
#include "cli/play/first_run_flow.h"
#include "cli/play/stand_in_pages.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "framework/config/game_config.h"
#include "framework/scene/scene_manager.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "player/event/master_event_rules.h"
#include "server/asset_store.h"
#include "server/game_server.h"
#include "tools/asset_store_fixture.h"
#include "ui/popup_base.h"
#include "ui/popup_manager.h"
#include "ui/ui_kit.h"

namespace Velmo::Cli::Play {

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;

// The multiplier 31 is odd, so the pattern runs through all 256 byte values before it repeats.
// Sums wrap at a byte: seed 7 gives 7, 38, 69 and, at index 9, 7 + 279 = 286, stored as 30.
std::vector<std::uint8_t> Filler(size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 31);
  return bytes;
}

// The length of the name seeds the data, so the three pages built below differ in content as well
// as size: 19 for the common page, 24 for the title and 25 for home.
Tools::FixtureBundle Page(const std::string& name, size_t size) {
  Tools::FixtureBundle bundle;
  bundle.name = name;
  bundle.assets.push_back({"Assets/AssetBundle/" + name + "/data.bytes", Engine::AssetType::Bytes,
                           Filler(size, static_cast<std::uint8_t>(name.size())), ""});
  return bundle;
}

// The initial group a fresh install fetches: the master package, the
// title, home and common page bundles and one raw file. Fixed contents, so
// every run downloads the same files and bytes.
Tools::AssetStoreFixture FirstRunStore() {
  Tools::AssetStoreFixture fixture;
  fixture.xorKey = Game::GameConfig::XorKey();
  fixture.xorLengthMax = Game::GameConfig::XorLengthMax();
  Tools::FixtureGroup initial{"initial", {}};
  initial.bundles.push_back(Tools::MasterBundle({{"card", "id,name\n1,Mio\n2,Rin\n"}}));
  initial.bundles.push_back(Page("initial/page/common", 6000));
  Tools::FixtureBundle title = Page("initial/page/title/index", 4000);
  // A dependency is given by bundle name and has to match the common page's name above to the
  // letter.
  title.dependencies = {"initial/page/common"};
  initial.bundles.push_back(title);
  Tools::FixtureBundle home = Page("initial/page/mypage/index", 8000);
  home.dependencies = {"initial/page/common"};
  initial.bundles.push_back(home);
  Tools::FixtureBundle movie;
  movie.name = "raw/movie/opening";
  movie.bundleType = "raw";
  movie.rawBytes = Filler(12000, 7);
  initial.bundles.push_back(movie);
  fixture.groups.push_back(std::move(initial));
  return fixture;
}

}  // namespace

CoreSession::CoreSession(CoreSessionOptions options) : options_(std::move(options)) {}

CoreSession::~CoreSession() { Shutdown(); }

// A false return may leave the game server running without a store. Nothing is undone here;
// Shutdown copes with either pointer being null.
bool CoreSession::StartServers(std::string& error) {
  server_ = std::make_unique<Server::GameServer>(Server::GameServerOptions::Defaults());
  if (!server_->Start(&error)) {
    error = "the local game server did not start: " + error;
    return false;
  }
  const std::string storeRoot = options_.dataDir + "/asset-store";
  Tools::WrittenAssetStore written;
  // The tree has to be on disk before the store below is opened on the same folder.
  if (!Tools::WriteAssetStore(FirstRunStore(), storeRoot, written, error)) {
    error = "the asset store could not be written: " + error;
    return false;
  }
  store_ = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(storeRoot));
  if (!store_->Start(&error)) {
    error = "the local asset store did not start: " + error;
    return false;
  }
  return true;
}

bool CoreSession::Start(std::string& error) {
  if (!StartServers(error)) return false;

  // The current values are copied, changed in one field and set back whole, so the other settings
  // stay as they were.
  Game::GameConfigValues config = Game::GameConfig::Get();
  config.ServerPublicKeyXml = server_->PublicKeyXml();
  Game::GameConfig::Set(config);
  Networking::NetworkingSettings settings;
  settings.caFile = server_->CaFile();
  Networking::NetworkingConfig::SetSettings(settings);
  Logic::EventMasterRules::Set(std::make_shared<Logic::MasterEventRules>());
  App::InstallPlayerRuleHooks();

  runtime_ = std::make_unique<Engine::Runtime>();
  runtime_->SetFrameTime(kFrameSeconds);

  UI::InstallUIKit();
  Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
  if (!RegisterStandInPages(error)) return false;
  UI::PopupManager::instance().InitializeLocal();

  Game::DownloadManager::instance().set_timeout(5);
  Game::DownloadManager::instance().set_maxConnection(5);
  Game::APIManager& api = Game::APIManager::instance();
  api.Initialize(Networking::API::APISystem::Web);
  api.set_maxConnection(1);
  api.set_baseURL(server_->BaseUrl());

  FirstRunSettings first;
  first.nickName = options_.nickName;
  first.resourcesUrl = store_->UrlOf("resources");
  first.resourceVersion = "1";
  flow_ = std::make_unique<FirstRunFlow>(first);
  // The hook holds a bare pointer to the flow, so Shutdown must clear it before the flow is freed.
  // It is set before the page change below, so the title page finds it from its first frame.
  StandInTitlePage::OnStart() = [flow = flow_.get()] { flow->Begin(); };

  Game::SceneManager::instance().ChangePageScene("title");
  return true;
}

// Does nothing while there is no runtime. The wait on the sockets is at most 33 ms: 1/30 s times
// 1000, cut to a whole number.
void CoreSession::Step() {
  if (!runtime_) return;
  // Waiting on the sockets for at most a frame keeps a run from spinning
  // while an answer is on its way, and costs nothing when none is.
  Engine::HttpClient::Default().WaitForActivity(static_cast<int>(kFrameSeconds * 1000));
  runtime_->Step();
}

double CoreSession::FrameSeconds() const { return kFrameSeconds; }

bool CoreSession::IsBusy() const {
  if (!runtime_) return false;
  if (flow_ && flow_->busy()) return true;
  if (Game::SceneManager::exists() && Game::SceneManager::instance().isProgressing()) return true;
  if (Game::DownloadManager::instance().isDownloading()) return true;
  if (UI::PopupManager::exists()) {
    // The cast gives null both for no popup and for one of another type; neither counts as busy.
    const auto* top = dynamic_cast<const UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
    if (top && top->isDoingAnimation()) return true;
  }
  return false;
}

std::string CoreSession::CurrentPage() const {
  if (!runtime_ || !Game::SceneManager::exists()) return {};
  // The page controller lists its live pages in the order they came; the
  // last is the one on top.
  const auto& pages = Game::SceneManager::instance().pageSceneController().sceneRootInfos();
  return pages.empty() ? std::string() : pages.back().rootName();
}

// None until a download has begun. The flow keeps its last count afterwards, so a value here does
// not mean a download is still running; IsBusy tells that.
std::optional<DownloadProgress> CoreSession::Progress() const { return flow_ ? flow_->progress() : std::nullopt; }

// Works from any point Start reached, and a second call finds only null pointers. The hook goes
// first because it points into the flow.
void CoreSession::Shutdown() {
  StandInTitlePage::OnStart() = nullptr;
  // The group, the download queue and the API queue live on this runtime's
  // frame host: they go first, then the runtime (every OnDestroy), then
  // the servers they were talking to.
  flow_.reset();
  if (runtime_) {
    Game::DownloadManager::ResetForTests();
    Game::APIManager::ResetForTests();
  }
  runtime_.reset();
  Engine::UIDriver::Reset();
  if (store_) store_->Stop();
  if (server_) server_->Stop();
  store_.reset();
  server_.reset();
}

}  // namespace Velmo::Cli::Play
