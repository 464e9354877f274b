#include "tests/app/navigation/navigator_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/navigation/navigation_seams.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "boot/page_types.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/dto_cache.h"
#include "masterdata/folder_csv_loader.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "server/fault_switches.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/ui_kit.h"
#include "ui/ui_settings.h"

namespace Velmo::AppTests {

namespace {

using Networking::DownloadAsset::DownloadAssetManager;

constexpr const char* kMessages =
    "id,messageId,message,messageKo\n"
    "468,message_cancel,Cancel,Cancel\n"
    "471,message_ok,OK,OK\n"
    "629,game_error,Error,Error\n"
    "1462,dialog_critical_error_button,To title,To title\n"
    "1654,common_network_error,Could not connect,Could not connect\n";

Tools::FixtureBundle PageBundle(const std::string& bundleName, const std::string& templateText) {
  Tools::FixtureBundle bundle;
  bundle.name = bundleName;
  if (!templateText.empty())
    bundle.assets.push_back({"MainContent", Engine::AssetType::Text, Testing::Bytes(templateText), {}});
  bundle.assets.push_back({"Assets/AssetBundle/" + bundleName + "/note.txt",
                           Engine::AssetType::Text,
                           Testing::Bytes("page " + bundleName),
                           {}});
  return bundle;
}

void ResetSeams() {
  Game::MasterDataAccessor::Clear();
  Game::MasterDataManager::ResetForTests();
  Game::DTOCache::ResetForTests();
  MasterData::MessageServices::Reset();
  UI::UISettings::Reset();
  Engine::UIDriver::Reset();
  UI::PopupManager::SetOnClosedAllPopups(nullptr);
  Game::NavigationSeams::ResetForTests();
  Game::DownloadManager::SetKeepAwakeHandler(nullptr);
  Tutorial::TutorialManager::ResetForTests();
  // The layers below the tutorial reach it through the seams the start-up installs.
  Tutorial::InstallTutorialSeams();
  Engine::Resources::Clear();
}

}  // namespace

Tools::AssetStoreFixture NavigatorStore() {
  Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
  auto& bundles = fixture.groups[0].bundles;
  for (const std::string& path : kStorePages) {
    const std::string layout = R"({"name": ")" + path + R"(", "components": [{"type": "PageSceneRoot"}]})";
    bundles.push_back(PageBundle(Game::AppliSceneManager::GetPageAssetPath(path), layout));
  }
  bundles.push_back(PageBundle("initial/page/empty/index", ""));
  bundles.push_back(PageBundle("initial/page/broken/index", R"({"name": "broken", "components": [{"type": )"));
  return fixture;
}

void NavigatorTest::SetUp() {
  AssetsTest::SetUp();
  ResetSeams();
  ServeStore(NavigatorStore());
  std::filesystem::create_directories(dir.path() + "/builtin/master");
  std::ofstream(dir.path() + "/builtin/master/message.csv") << kMessages;
  auto& master = Game::MasterDataManager::instance();
  master.UseFolder(dir.path() + "/package");
  master.SetBuiltInAssets(std::make_shared<MasterData::FolderTextAssets>(dir.path() + "/builtin"));
  UI::InstallUIKit();
  // The title page the navigator opens is the app's own.
  App::RegisterTitlePageTypes();
  Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
  DownloadAssetManager::instance().Initialize();
  DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  popups().InitializeLocal();
  nav();
  OpenTitle();
}

void NavigatorTest::TearDown() {
  DownloadAssetManager::ResetForTests();
  ResetSeams();
  AssetsTest::TearDown();
}

void NavigatorTest::OpenTitle() {
  nav().ChangePageScene(Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate), "", Param("none"));
  ASSERT_TRUE(Settle());
}

bool NavigatorTest::Settle(int maxFrames) {
  return RunUntil([&] { return !sm().isProgressing(); }, maxFrames);
}

std::vector<std::string> NavigatorTest::Pages() const {
  std::vector<std::string> names;
  for (const auto& info : Game::SceneManager::instance().pageSceneController().sceneRootInfos())
    names.push_back(info.rootName());
  return names;
}

std::string NavigatorTest::LatestPage() const {
  const auto& latest = Game::SceneManager::instance().pageSceneController().latestTransitionParam();
  return latest ? latest->sceneName : std::string();
}

std::shared_ptr<UI::SceneChangeParam> NavigatorTest::Param(const std::string& mask) {
  auto param = std::make_shared<UI::SceneChangeParam>();
  param->changeSceneMask = mask;
  return param;
}

void NavigatorTest::OpenPopup(std::function<void()> onNegative, std::function<void()> onPositive) {
  popups().OpenMessagePopup("title", "body", std::move(onNegative), std::move(onPositive));
}

void NavigatorTest::FailADownload() {
  const std::string name = "initial/image/card/0";
  store->Faults().Add(Server::Fault::Status(500, false, 0).ForPath(BundlePath("initial", name)));
  bool failed = false;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      name, [](const auto&) {},
      Networking::DownloadAsset::TextErrorCallback([&](const std::string&) { failed = true; }));
  ASSERT_TRUE(RunUntil([&] { return failed; }));
  ASSERT_TRUE(DownloadAssetManager::instance().IsDownloading());
  ASSERT_FALSE(Game::DownloadManager::instance().isDownloading());
}

}  // namespace Velmo::AppTests
