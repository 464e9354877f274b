#include "tests/app/api/app_api_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/boot/page_types.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/navigation_seams.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/io/app_folders.h"
#include "engine/net/http_client.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "engine/web/system_opener.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "framework/storage/local_save.h"
#include "masterdata/dto_cache.h"
#include "masterdata/folder_csv_loader.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "tests/net/local_server_client.h"
#include "tests/net/network_frames.h"
#include "tests/ui/ui_test_support.h"
#include "ui/indicator_manager.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/ui_kit.h"
#include "ui/ui_settings.h"

namespace Velmo::AppApiTests {

using App::AppliAPIManager;
using UI::MessagePopup;
using UI::PopupManager;

namespace {

// Local time moves one second with every frame, so two sends of one request
// in different frames carry different request ids (the id hashes the
// local time to the second).
class WallClockTicker : public Engine::ComponentBase<WallClockTicker> {
 protected:
  void Update() override { Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(1)); }
};

// The texts the flows show, one per line: id, name, Japanese, Korean. Both
// languages carry the same text so the tests read one.
constexpr const char* kMessages =
    "id,messageId,message,messageKo\n"
    "468,message_cancel,Cancel,Cancel\n"
    "471,message_ok,OK,OK\n"
    "622,data_download_notice,Download.,Download.\n"
    "623,data_download_amount_notice,\" {0}MB \",\" {0}MB \"\n"
    "624,data_download_confirm,Start?,Start?\n"
    "629,game_error,Error,Error\n"
    "631,network_error,No network,No network\n"
    "632,network_error_retry,Try again where the signal is good.,Try again where the signal is good.\n"
    "635,application_update,Update,Update\n"
    "636,application_update_message,Please update the app.,Please update the app.\n"
    "637,network_timeout,Time-out,Time-out\n"
    "638,network_timeout_message,The server did not answer.,The server did not answer.\n"
    "976,resource_update,New data,New data\n"
    "977,resource_update_text,Go back and download.,Go back and download.\n"
    "245,dialog_data_linkage,Data transfer,Data transfer\n"
    "974,error_failed_data_sync_retry,Could not sync.,Could not sync.\n"
    "1019,account_link_code,Issue a code,Issue a code\n"
    "1020,account_link_check_password,Check the password.,Check the password.\n"
    "1023,account_link_line_set,Link LINE,Link LINE\n"
    "1024,account_link_line_disable,Unlink LINE,Unlink LINE\n"
    "1025,account_link_base_set,Account link,Account link\n"
    "1027,account_link_disabled_message_01,Unlinked.,Unlinked.\n"
    "1028,account_link_disabled_message_02,Linked.,Linked.\n"
    "1050,account_link_message,Take an account over.,Take an account over.\n"
    "1054,account_link_data_linkage_complete_message,Taken over.,Taken over.\n"
    "1136,data_account_linkage_caution_04,This device's account is replaced.,This device's account is replaced.\n"
    "1441,info_type_maintenance_text,Maintenance,Maintenance\n"
    "1461,dialog_title_caution,Caution,Caution\n"
    "1462,dialog_critical_error_button,To title,To title\n"
    "1464,account_link_new_code,Issue a new code,Issue a new code\n"
    "1465,account_link_wrong_password_input,Letters and digits only.,Letters and digits only.\n"
    "1467,dialogue_data_linkage_register_outside_account,Link {0}? ({1}),Link {0}? ({1})\n"
    "1469,dialogue_data_linkage_account_line,LINE,LINE\n"
    "1471,dialogue_data_linkage_confirm_outside_account,Take over with {0}?,Take over with {0}?\n"
    "1654,common_network_error,Unexpected error.,Unexpected error.\n"
    "5001,server_error_code_number_1,Not enough points.,Not enough points.\n"
    "5002,server_error_code_number_123,The shop is busy.,The shop is busy.\n"
    "5003,server_error_code_number_5,,\n"
    "5004,server_error_code_form,Error code {0},Error code {0}\n";

}  // namespace

void ResetAppState() {
  AppliAPIManager::ResetForTests();
  AppliAPIManager::SetInitialDownloadHooks({});
  AppliAPIManager::SetServiceEndProbe(nullptr);
  AppliAPIManager::SetSoundAssetBundleModeSwitch(nullptr);
  Tutorial::TutorialManager::ResetForTests();
  Game::NavigationSeams::ResetForTests();
  Networking::DownloadAsset::DownloadAssetManager::ResetForTests();
  NetTests::ResetClientState();
  Game::MasterDataAccessor::Clear();
  Game::MasterDataManager::ResetForTests();
  Game::DTOCache::ResetForTests();
  MasterData::MessageServices::Reset();
  UI::UISettings::Reset();
  Engine::SystemOpener::Reset();
  Engine::UIDriver::Reset();
  UI::PopupFactory::SetLoader(nullptr);
  UI::PopupManager::SetOnClosedAllPopups(nullptr);
  UI::LoadingIndicator::SetPendingDownloadCounter(nullptr);
  Engine::Resources::Clear();
  Engine::Device::Reset();
}

void AppApiTest::SetUp() {
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
  ResetAppState();

  server = std::make_unique<Server::GameServer>(Server::GameServerOptions::WithFixturePlayer().Seeded(1));
  std::string error;
  ASSERT_TRUE(server->Start(&error)) << error;
  NetTests::TrustLocalServer(*server);

  StartClient(dir.path());
}

void AppApiTest::StartClient(const std::filesystem::path& root) {
  // Frames of 0.1 s: a stalled exchange times out after 100 frames.
  harness = std::make_unique<Engine::Testing::FrameHarness>(0.1);
  Engine::WallClock::Pin(Engine::WallClock::LocalNow());
  Engine::GameObject::Create("WallClockTicker")->AddComponent<WallClockTicker>();

  const std::filesystem::path builtin = root / "builtin";
  std::filesystem::create_directories(builtin / "master");
  std::ofstream(builtin / "master" / "message.csv") << kMessages;
  auto& masters = Game::MasterDataManager::instance();
  masters.UseFolder(root / "package");
  masters.SetBuiltInAssets(std::make_shared<MasterData::FolderTextAssets>(builtin));
  UI::InstallUIKit();
  // The title page the navigator opens is the app's own.
  App::RegisterTitlePageTypes();
  Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
  UI::PopupFactory::SetLoader(
      std::make_shared<UI::Testing::StandInBundles>(root / "bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));

  Networking::DownloadAsset::Url url;
  url.apiServerUrl = server->BaseUrl();
  App::AppliSaveData::set_Url(url);
  AppliAPIManager::Initialize();
  Game::AppliSceneManager::instance();
  PopupManager::instance().InitializeLocal();
}

void AppApiTest::SwitchInstall(const std::filesystem::path& root) {
  ResetAppState();
  harness.reset();
  std::filesystem::create_directories(root);
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(root.string()));
  NetTests::TrustLocalServer(*server);
  StartClient(root);
}

void AppApiTest::TearDown() {
  // Stalled handlers are let go first, so the server stops at once.
  if (server) server->Stop();
  ResetAppState();
  harness.reset();
  Engine::WallClock::Reset();
  Engine::AppFolders::Reset();
}

bool AppApiTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return ::Velmo::Testing::RunNetworkFramesUntil(*harness, done, maxFrames, 20);
}

void AppApiTest::StepFrames(int frames) { ::Velmo::Testing::StepNetworkFrames(*harness, frames, 5); }

void AppApiTest::Register() {
  auto registration = AppliAPIManager::CreateRegisterRequest();
  ASSERT_TRUE(registration);
  API::UserRegisterPost post;
  post.nickName = "Mio";
  post.gender = 2;  // the server registers male (1) or female (2) only
  registration->SetData(post);
  bool registered = false;
  registration->Send([&](const auto&) { registered = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return registered; })) << "registration did not succeed";
}

void AppApiTest::StartLogin() {
  AppliAPIManager::instance().UserLogin([this] { ++completed; });
}

void AppApiTest::LoginToMyPage() {
  Register();
  StartLogin();
  ASSERT_TRUE(RunUntil([&] { return AtMyPage(); })) << Engine::UIDump::Dump();
  // The behaviour log goes out behind the page change.
  ASSERT_TRUE(RunUntil([] { return Game::APIManager::instance().QueuedCount() == 0; }));
}

bool AppApiTest::AtMyPage() const {
  return Game::AppliSceneManager::exists() && Game::AppliSceneManager::instance().pageName() == "mypage";
}

bool AppApiTest::AtTitle() const {
  return Engine::UIDump::Dump().find("MainContent/Title  text \"Velmo\"") != std::string::npos;
}

MessagePopup* AppApiTest::WaitTopPopup(int maxFrames) {
  MessagePopup* popup = nullptr;
  RunUntil(
      [&] {
        popup = PopupManager::exists() ? dynamic_cast<MessagePopup*>(PopupManager::instance().currentPopup()) : nullptr;
        return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation();
      },
      maxFrames);
  return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation() ? popup : nullptr;
}

namespace {

MessagePopup* Top() {
  return PopupManager::exists() ? dynamic_cast<MessagePopup*>(PopupManager::instance().currentPopup()) : nullptr;
}

std::string BodyPath(const std::string& below) {
  MessagePopup* top = Top();
  return top ? Engine::UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
}

}  // namespace

std::string AppApiTest::TopTitle() const {
  MessagePopup* top = Top();
  return top && top->_titleText ? top->_titleText->text : std::string();
}

std::string AppApiTest::TopText() const {
  MessagePopup* top = Top();
  return top && top->_messageText ? top->_messageText->text : std::string();
}

std::string AppApiTest::TopButton(const std::string& which) const {
  // The dump lists visible buttons only: "<path>  button "<title>" ...".
  const std::string dump = Engine::UIDump::Dump();
  const std::string key = BodyPath("ButtonRoot/" + which) + "  button \"";
  const size_t at = dump.find(key);
  if (at == std::string::npos) return {};
  const size_t start = at + key.size();
  return dump.substr(start, dump.find('"', start) - start);
}

bool AppApiTest::Tap(const std::string& which) { return Engine::UIDriver::Tap(BodyPath("ButtonRoot/" + which)); }

std::vector<Server::RequestRecord> AppApiTest::LogFor(const std::string& path) const {
  std::vector<Server::RequestRecord> out;
  for (auto& record : server->Log().Entries()) {
    if (record.path == path) out.push_back(record);
  }
  return out;
}

std::vector<std::string> AppApiTest::Paths() const {
  std::vector<std::string> out;
  for (auto& record : server->Log().Entries()) out.push_back(record.path);
  return out;
}

}  // namespace Velmo::AppApiTests
