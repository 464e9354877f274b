/*
 * Builds an asset store with small page bundles, boots the app against it for each test and leaves
 * it on the title page. Set-up has a fixed order: old app state is dropped, the store is served,
 * the app boots, and the asset facade is then pointed at the store's address and resource version.
 * The helpers read the app's singletons, and the waiting ones run frames until a condition holds
 * or the frame limit is reached. Tear-down stops the app before the base fixture is taken down.
 */
#include "tests/app/navigation/navigator_fixture.h"

#include <filesystem>
#include <fstream>
#include "app/navigation/navigation_seams.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "boot/page_types.h"
#include "engine/core/resources.h"
#include "server/fault_switches.h"
#include "tests/boot/booted_app.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/indicator_manager.h"

namespace Velmo::AppTests {

namespace {

using Networking::DownloadAsset::DownloadAssetManager;

// With an empty template text the bundle has no "MainContent", yet it still holds the note, so it
// loads as a bundle and lacks just the page.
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

}  // namespace

Tools::AssetStoreFixture NavigatorStore() {
  Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
  auto& bundles = fixture.groups[0].bundles;
  for (const std::string& path : kStorePages) {
    // The root object is named after the path, which is what Pages() later reports: page
    // "work/game/index" is listed under that whole text.
    const std::string layout = R"({"name": ")" + path + R"(", "components": [{"type": "PageSceneRoot"}]})";
    bundles.push_back(PageBundle(Game::AppliSceneManager::GetPageAssetPath(path), layout));
  }
  bundles.push_back(PageBundle("initial/page/empty/index", ""));
  // The JSON stops in the middle of a component, so the bundle arrives intact and it is reading
  // the layout that fails.
  bundles.push_back(PageBundle("initial/page/broken/index", R"({"name": "broken", "components": [{"type": )"));
  return fixture;
}

void NavigatorTest::SetUp() {
  AssetsTest::SetUp();
  ::Velmo::Testing::ForgetTheApp();
  // Comes before the connect call below, which needs the store's URL and the resource version
  // written for it.
  ServeStore(NavigatorStore());
  ::Velmo::Testing::BootApp();
  // Set once the boot has returned, so a set-up that ended earlier does not make TearDown stop an
  // app that was not started.
  booted = true;
  // The connecting mark starts set and holds the back key until the first
  // server exchange ends, as the title's do before any page opens.
  UI::IndicatorManager::instance().HideConnecting();
  DownloadAssetManager::instance().Initialize();
  DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  OpenTitle();
}

void NavigatorTest::TearDown() {
  if (booted) App::AppBoot::Stop();
  ::Velmo::Testing::ForgetTheApp();
  AssetsTest::TearDown();
}

void NavigatorTest::OpenTitle() {
  // The title comes from a built-in template with an empty name, so no page bundle is needed. The
  // "none" mask selects the transparent animater.
  nav().ChangePageScene(Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate), "", Param("none"));
  ASSERT_TRUE(Settle());
}

bool NavigatorTest::Settle(int maxFrames) {
  // Returns false when a transition is still running after maxFrames, so callers assert the
  // result.
  return RunUntil([&] { return !sm().isProgressing(); }, maxFrames);
}

std::vector<std::string> NavigatorTest::Pages() const {
  std::vector<std::string> names;
  // These are names of root objects, not paths: a page made from a template "T" is listed as "T".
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
  // Limited to this one bundle's path, so page bundles requested later still load.
  store->Faults().Add(Server::Fault::Status(500, false, 0).ForPath(BundlePath("initial", name)));
  bool failed = false;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      name, [](const auto&) {},
      Networking::DownloadAsset::TextErrorCallback([&](const std::string&) { failed = true; }));
  ASSERT_TRUE(RunUntil([&] { return failed; }));
  // The two flags differ on purpose: the facade still counts the bundle while the download manager
  // transfers nothing. Tests using this helper depend on that paused state.
  ASSERT_TRUE(DownloadAssetManager::instance().IsDownloading());
  ASSERT_FALSE(Game::DownloadManager::instance().isDownloading());
}

}  // namespace Velmo::AppTests
