/*
 * Starts the whole app inside a test process and takes it down again, so that many tests can each
 * have a fresh app. BootOptions turns the local servers into start-up options, BootApp hands them
 * to AppBoot, and StopApp stops the app and then clears what is left. The state involved is
 * process-wide singletons and static hooks, so ForgetTheApp has to come after AppBoot::Stop and
 * before the next start. BootedUITest ties this to a test's SetUp and TearDown and gives the app
 * folders of its own.
 */
#include "tests/boot/booted_app.h"

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/download/download_app_services.h"
#include "app/navigation/navigation_seams.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/controller/asset_bundle_controller.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/settings/settings_file.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "engine/ui/ui_driver.h"
#include "engine/web/system_opener.h"
#include "engine/web/velmo_web_view.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/game_save_data.h"
#include "framework/game/scene_object_manager.h"
#include "framework/game/velmo_save_data.h"
#include "framework/game/velmo_temporary_save_data.h"
#include "framework/storage/local_save.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "ui/indicator_manager.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::Testing {

std::filesystem::path ShareFolder() { return VELMO_SHARE_DIR; }

// A null pointer leaves the matching options at their defaults. The CA file comes from the game
// server only, so passing a store alone sets the settings address but no CA.
App::AppBootOptions BootOptions(const Server::GameServer* server, const Server::AssetStore* store) {
  App::AppBootOptions options;
  options.layoutFolder = ShareFolder() / "resources";
  options.animationFolder = ShareFolder() / "animations";
  if (server) {
    options.apiServerUrl = server->BaseUrl();
    options.serverPublicKeyXml = server->PublicKeyXml();
    options.caFile = server->CaFile();
  }
  if (store) options.settingsFileUrl = store->UrlOf("settings");
  return options;
}

bool BootApp(const Server::GameServer* server, const Server::AssetStore* store) {
  return App::AppBoot::Start(BootOptions(server, store));
}

void UseContentMasterTables() {
  // The folder is switched first and the accessors are cleared after it, so that tables already
  // taken from the earlier folder are not used further.
  Game::MasterDataManager::instance().UseFolder(ShareFolder() / "master");
  Game::MasterDataAccessor::Clear();
}

void StopApp() {
  App::AppBoot::Stop();
  ForgetTheApp();
}

// A singleton or static hook that start-up or a test sets needs its line here, or it carries over
// into the next test. Hooks matter most: a callback left behind may refer to objects of a test
// that has ended.
void ForgetTheApp() {
  namespace DA = Networking::DownloadAsset;
  // The app's flows and their seams.
  App::AppliAPIManager::ResetForTests();
  App::AppliAPIManager::SetInitialDownloadHooks({});
  App::AppliAPIManager::SetServiceEndProbe(nullptr);
  App::AppliAPIManager::SetSoundAssetBundleModeSwitch(nullptr);
  AppDownload::AppliDownloadAssetManager::ResetForTests();
  AppDownload::DownloadAppServices::Reset();
  Game::NavigationSeams::ResetForTests();
  Tutorial::TutorialManager::ResetForTests();
  App::TopPageEventConfigParam::current() = {};
  // Asset delivery and the API client.
  DA::DownloadAssetManager::ResetForTests();
  DA::SettingsFile::ResetForTests();
  DA::AssetBundleController::SetInitialDownloadFinishedHook(nullptr);
  Game::DownloadManager::ResetForTests();
  Game::DownloadManager::SetKeepAwakeHandler(nullptr);
  Game::APIManager::ResetForTests();
  Networking::NetworkingConfig::ResetSettings();
  Game::GameConfig::Reset();
  // The stored records read at start-up and the server's clock.
  Game::VelmoSaveData::ResetForTests();
  Game::VelmoTemporarySaveData::ResetForTests();
  Game::GameSaveData::ResetForTests();
  Game::GameTemporarySaveData::ResetForTests();
  Storage::LocalSaveDirect::ForgetUnreadableMarksForTests();
  Game::GameDateTime::ResetForTests();
  Game::SceneObjectManager::ResetForTests();
  // The master tables and their texts.
  Game::MasterDataAccessor::Clear();
  Game::MasterDataManager::ResetForTests();
  Game::DTOCache::ResetForTests();
  MasterData::MessageServices::Reset();
  // The popup kit, the platform's services and the loaded resources.
  UI::UISettings::Reset();
  UI::PopupFactory::SetLoader(nullptr);
  UI::PopupManager::SetOnClosedAllPopups(nullptr);
  UI::PopupManager::SetBundlePopupsFailedHandler(nullptr);
  UI::LoadingIndicator::SetPendingDownloadCounter(nullptr);
  Game::VelmoWebView::SetAllowedBridgeAddress("");
  Engine::SystemOpener::Reset();
  Engine::UIDriver::Reset();
  // A test's free-space override and write fault are lifted here too; left in place, they would
  // make the saves of later tests fail.
  Engine::FreeSpace::ClearOverride();
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::None);
  Engine::Resources::Clear();
  Engine::Device::Reset();
}

// This prepares the root and the state itself and does not call UITest::SetUp, so a step added
// there does not reach these tests. The root must exist before the app folders are placed under
// it, and the folders must be set before the boot, which reads the stored records. The boot is
// given no server.
void BootedUITest::SetUp() {
  // What an earlier test left is gone with its TearDown; a clock the test
  // pinned before this runs (a member) stays pinned.
  MakeRoot();
  ResetState();
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder((root / "app").string()));
  BootApp();
  booted = true;
}

void BootedUITest::TearDown() {
  // TearDown also runs when SetUp ended early on a fatal failure, so the app is stopped only if
  // the boot was reached. The process state is cleared in either case, and the base class's
  // TearDown comes last.
  if (booted) App::AppBoot::Stop();
  booted = false;
  ForgetTheApp();
  Engine::AppFolders::Reset();
  UITest::TearDown();
}

void BootedUITest::UsePackageFolder() {
  const std::filesystem::path package = root / "package";
  std::filesystem::create_directories(package);
  // Overwriting allows a second call, which puts the content set's message table back over a
  // changed one and leaves the other files in the folder alone.
  std::filesystem::copy_file(ShareFolder() / "master" / "message.csv", package / "message.csv",
                             std::filesystem::copy_options::overwrite_existing);
  Game::MasterDataManager::instance().UseFolder(package);
  Game::MasterDataAccessor::Clear();
}

}  // namespace Velmo::Testing
