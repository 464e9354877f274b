/*
 * Sets up and tears down everything a download test runs in: a game server, an asset store written
 * to a temporary folder, a booted app and callbacks that record what the app asked for. SetUp
 * stops short of the asset store, because its content differs from test to test. ServeAndPrepare
 * writes and starts that store and leads the app to it through a settings file, so a test calls it
 * before it downloads anything. RunUntil and StepFrames then move time forward by stepping the
 * shared frame harness. The `written` record that ServeAndPrepare fills links bundle names to the
 * files in the store and in the cache.
 */
#include "tests/app/download/download_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/download/download_app_services.h"
#include "app/navigation/navigation_seams.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/download_asset_manager.h"
#include "assets/settings/settings_file.h"
#include "boot/app_boot.h"
#include "engine/core/device.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/ui/ui_driver.h"
#include "framework/config/game_config.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "pages/download/download/download_controller.h"
#include "tests/boot/booted_app.h"
#include "tests/net/local_server_client.h"
#include "tests/net/network_frames.h"
#include "ui/popup_manager.h"

namespace Velmo::AppDownloadTests {

namespace {

namespace DA = Networking::DownloadAsset;

// Runs at both ends of a test, before the boot and after the stop, so that app-wide state does not
// pass from one test to the next.
void ResetState() { ::Velmo::Testing::ForgetTheApp(); }

}  // namespace

Tools::FixtureBundle PlainBundle(const std::string& name) {
  Tools::FixtureBundle bundle;
  bundle.name = name;
  std::vector<uint8_t> blob(3000);
  // The bytes depend on the length of the name, not on its letters. For "initial/page/p0", 15
  // characters long, they start 15, 46, 77, and the cast wraps them at 256 (i = 8 gives 263,
  // stored as 7). The asset path below still carries the full name.
  for (size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<uint8_t>(name.size() + i * 31);
  bundle.assets.push_back({"Assets/AssetBundle/" + name + "/blob.bytes", Engine::AssetType::Bytes, blob, {}});
  return bundle;
}

// The counts the tests expect follow from this layout: FlowStore(2, {"title", "work01"}) gives
// three bundles in the initial group and three in the partial one, the story included.
Tools::AssetStoreFixture FlowStore(int initialPages, const std::vector<std::string>& music) {
  Tools::AssetStoreFixture fixture;
  // The key and the length come from the app's own configuration, so that the store is written
  // with the values the app reads with.
  fixture.xorKey = Game::GameConfig::XorKey();
  fixture.xorLengthMax = Game::GameConfig::XorLengthMax();
  Tools::FixtureGroup initial{"initial", {}};
  // Added whatever the page count, so even FlowStore(0, {}) leaves one initial bundle to fetch.
  initial.bundles.push_back(Tools::MasterBundle({{"chara", "id\n7\n"}}));
  for (int i = 0; i < initialPages; ++i) initial.bundles.push_back(PlainBundle("initial/page/p" + std::to_string(i)));
  Tools::FixtureGroup partial{"partial", {}};
  partial.bundles.push_back(PlainBundle("partial/story/1"));
  for (const std::string& name : music) {
    // The prefix is the app's own constant, so "title" becomes "partial/audio/bgm/title", the name
    // the app's download list uses.
    partial.bundles.push_back(PlainBundle(AppDownload::AppliDownloadAssetManager::kBgmBundlePrefix + name));
  }
  fixture.groups = {initial, partial};
  return fixture;
}

void DownloadFlowTest::SetUp() {
  // The roots move into the temporary folder before the reset and the boot, so that both already
  // work on this test's folders.
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
  ResetState();

  server = std::make_unique<Server::GameServer>(Server::GameServerOptions::WithFixturePlayer().Seeded(1));
  std::string error;
  ASSERT_TRUE(server->Start(&error)) << error;

  harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 30.0);
  // The app as a player starts it; the asset store starts later, with the
  // store the test writes (ServeAndPrepare).
  ::Velmo::Testing::BootApp(server.get());
  // Set once the boot has returned. If the server fails to start, the assertion above leaves SetUp
  // early, TearDown still runs, and it must not stop an app that was not started.
  booted = true;
  Game::APIManager::instance().set_maxConnection(1);

  // Master tables from a folder, in place of the downloaded package: the
  // content set's texts and the music table a test writes.
  masterFolder = std::filesystem::path(dir.path()) / "master";
  std::filesystem::create_directories(masterFolder / "package");
  std::filesystem::copy_file(::Velmo::Testing::ShareFolder() / "master" / "message.csv",
                             masterFolder / "package" / "message.csv");
  // Leaves a table with its header and no rows, so the file exists for tests that do not write
  // one. The folder must be there first, as the stream does not create it.
  WriteMusicTable("");
  Game::MasterDataManager::instance().UseFolder(masterFolder / "package");

  // Each callback records its call in a member of the fixture. The page's parameter is dropped
  // here, so a test that needs it puts its own addPageScene in place.
  AppDownload::DownloadAppServices& services = AppDownload::DownloadAppServices::Current();
  services.backTopPage = [this] { ++backTopPages; };
  services.historyPopBackScene = [this] { ++historyBacks; };
  services.addPageScene = [this](const std::string& page, const std::shared_ptr<UI::SceneChangeParam>&) {
    addedPages.push_back(page);
  };
  services.userLogin = [this] { ++logins; };
  services.showCharaProfile = [this](int id) { shownCharas.push_back(id); };
  services.playCharaVoice = [this](int id) { voices.push_back(id); };
}

// The checks cover a setup that ended early and a test without an asset store. The harness goes
// after the app has stopped, and the folder roots are reset last.
void DownloadFlowTest::TearDown() {
  if (store) store->Stop();
  if (server) server->Stop();
  if (booted) App::AppBoot::Stop();
  ResetState();
  harness.reset();
  Engine::AppFolders::Reset();
}

// Opening the stream truncates the file, so each call replaces the whole table. Rows the app has
// already read stay in memory, which lets a test tell a kept table from a cleared one.
void DownloadFlowTest::WriteMusicTable(const std::string& csvRows) {
  std::ofstream(masterFolder / "package" / "music.csv") << "id,name\n" << csvRows;
}

void DownloadFlowTest::ServeAndPrepare(const Tools::AssetStoreFixture& fixture) {
  std::string error;
  ASSERT_TRUE(Tools::WriteAssetStore(fixture, dir.path() + "/store", written, error)) << error;
  store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(dir.path() + "/store"));
  ASSERT_TRUE(store->Start(&error)) << error;
  std::filesystem::create_directories(dir.path() + "/store/settings");
  // Written once both servers run, since it carries their addresses. The file is named after the
  // app version.
  ASSERT_TRUE(Engine::FileSystem::WriteAtomic(
      dir.path() + "/store/settings/" + Engine::Device::appVersion() + ".json",
      Testing::Bytes(R"({"apiServerUrl":")" + server->BaseUrl() + R"(","resourceUrl":")" + store->UrlOf("resources") +
                     R"(","isCrypto":1})")));
  DA::SettingsFile::SetSettingsStorePath(store->UrlOf("settings"));

  bool fetched = false;
  std::string failure;
  downloads().DownloadSettingFile([&] { fetched = true; },
                                  [&](const std::string& text) {
                                    // The check below takes an empty string as success, so a
                                    // failure without text needs a word of its own. Setting
                                    // `fetched` here too ends the wait at once.
                                    failure = text.empty() ? "error" : text;
                                    fetched = true;
                                  });
  ASSERT_TRUE(RunUntil([&] { return fetched; }));
  ASSERT_EQ(failure, "");
  // Shows that the settings file was applied, not just fetched.
  ASSERT_EQ(Game::APIManager::instance().baseURL(), server->BaseUrl());

  downloads().SettingAssetBundle(written.resourceVersion);
  bool prepared = false;
  // An error leaves `prepared` false, so the wait below then fails as well.
  DA::DownloadAssetManager::instance().Prepare([&] { prepared = true; },
                                               [&](DA::ErrorType type) { FAIL() << static_cast<int>(type); });
  ASSERT_TRUE(RunUntil([&] { return prepared; }));
}

void DownloadFlowTest::RegisterAndLogin() {
  Game::APIManager& api = Game::APIManager::instance();
  auto registration = api.CreateRegisterRequest();
  ASSERT_TRUE(registration);
  API::UserRegisterPost post;
  post.nickName = "Mio";
  post.gender = 2;  // the server registers male (1) or female (2) only
  registration->SetData(post);
  bool registered = false;
  // No error handler is given: a refused request shows as a wait that runs out of frames. The
  // session request follows once the registration has been answered.
  registration->Send([&](const auto&) { registered = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return registered; }));
  auto session = api.CreateSessionCreateRequest();
  ASSERT_TRUE(session);
  bool opened = false;
  session->Send([&](const auto&) { opened = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return opened; }));
}

bool DownloadFlowTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return ::Velmo::Testing::RunNetworkFramesUntil(*harness, done, maxFrames, 50, HeldByServers());
}

void DownloadFlowTest::StepFrames(int frames) {
  ::Velmo::Testing::StepNetworkFrames(*harness, frames, 20, HeldByServers());
}

::Velmo::Testing::AnswerHeld DownloadFlowTest::HeldByServers() {
  // The pointers are tested at each call, so this also works while no asset store exists.
  return [this](int port) {
    return (server && server->Faults().HoldsAnswerTo(port)) || (store && store->Faults().HoldsAnswerTo(port));
  };
}

UI::MessagePopup* DownloadFlowTest::WaitForPopup() {
  // Buttons answer once the open animation has ended.
  const auto shown = [] {
    auto* popup = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
    return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation() ? popup : nullptr;
  };
  // The result of the wait is not needed: after a timeout the second look returns null, which the
  // callers check for.
  RunUntil([&] { return shown() != nullptr; });
  return shown();
}

std::string DownloadFlowTest::PopupText(UI::MessagePopup* popup) const {
  // Null is allowed and gives an empty text, so a failed cast can be passed straight in.
  return popup && popup->_messageText ? popup->_messageText->text : std::string();
}

bool DownloadFlowTest::TapPopupButton(const std::string& button) {
  auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
  if (!top) return false;
  // The path starts at the top popup, so with two open the lower one is not tapped.
  return Engine::UIDriver::Tap(Engine::UIDriver::PathOf(top->gameObject()) + "/PopupBody/ButtonRoot/" + button);
}

std::string DownloadFlowTest::CacheFileOf(const std::string& group, const std::string& fullName) const {
  const Tools::WrittenBundle* bundle = written.Find(group, fullName);
  // Cached files are found by hash, not by name. A bundle the store was not written with gives an
  // empty path.
  return bundle ? DA::DownloadAssetFileUtil::PrependDownloadAssetCachePath(bundle->hash) : std::string();
}

std::vector<Server::RequestRecord> DownloadFlowTest::LogFor(const std::string& path) const {
  std::vector<Server::RequestRecord> out;
  // Reads the game server's log, not the asset store's, and matches the whole path.
  for (auto& record : server->Log().Entries()) {
    if (record.path == path) out.push_back(record);
  }
  return out;
}

}  // namespace Velmo::AppDownloadTests
