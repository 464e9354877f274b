// The summary information page opened by the navigator from its page
// bundle, with its content blocks from the local asset store: a picture
// block, a movie block that waits for the page's transition and then adds
// the movie page over it, and the paths and layouts it refuses.
#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>
#include <fstream>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/campaign_page_params.h"
#include "app/navigation/download_param.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "boot/page_types.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_files.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/scene_scan.h"
#include "masterdata/master_data_manager.h"
#include "pages/home/summary_info/summary_info_containers.h"
#include "pages/home/summary_info/summary_info_controller.h"
#include "tests/app/navigation/navigator_fixture.h"
#include "tests/boot/booted_app.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {
namespace {

using Networking::DownloadAsset::DownloadAssetManager;

Tools::FixtureBundle TextBundle(const std::string& name, const std::string& text) {
  Tools::FixtureBundle bundle;
  bundle.name = name;
  bundle.assets.push_back({"MainContent", Engine::AssetType::Text, std::vector<uint8_t>(text.begin(), text.end()), {}});
  return bundle;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr const char* kContainers = "partial/page/summary_info/containers/";

class SummaryPageTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    ::Velmo::Testing::ForgetTheApp();
    Tools::AssetStoreFixture fixture = AppTests::NavigatorStore();
    fixture.groups[0].bundles.push_back(
        TextBundle("initial/page/summary_info/index",
                   ReadFile(Engine::LayoutFiles::SourceFolder() / "bundles/initial/page/summary_info/index/"
                                                                  "MainContent.json")));
    auto& partial = fixture.groups[1].bundles;
    partial.push_back(TextBundle(std::string(kContainers) + "spring",
                                 R"({"name": "Spring", "components": [{"type": "RectTransform"},
                                     {"type": "SummaryInfoImageContainer"}],
                                     "children": [{"name": "Picture", "components": [
                                       {"type": "Image", "sprite": "summary_spring"}]}]})"));
    partial.push_back(TextBundle(std::string(kContainers) + "movie",
                                 R"({"name": "Movie", "components": [{"type": "RectTransform"},
                                     {"type": "SummaryInfoMovieContainer", "_movieAssetPathJp": "summary/pv_jp",
                                      "_movieAssetPathKr": "summary/pv_kr"}]})"));
    partial.push_back(TextBundle(std::string(kContainers) + "foreign",
                                 R"({"name": "Foreign", "components": [{"type": "SummaryInfoImageContainer"},
                                     {"type": "ScriptRunner", "code": "rm -rf"}]})"));
    partial.push_back(TextBundle(std::string(kContainers) + "bare",
                                 R"({"name": "Bare", "components": [{"type": "RectTransform"}]})"));
    ServeStore(fixture);
    ::Velmo::Testing::BootApp();
    booted = true;
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    nav().ChangePageScene(Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate), "", nullptr);
    ASSERT_TRUE(Settle());
  }
  void TearDown() override {
    if (booted) App::AppBoot::Stop();
    ::Velmo::Testing::ForgetTheApp();
    AssetsTest::TearDown();
  }

  static Game::AppliSceneManager& nav() { return Game::AppliSceneManager::instance(); }
  bool Settle() {
    return RunUntil([] { return !Game::SceneManager::instance().isProgressing(); });
  }

  // Opens the page on `assetPath`; the page once it exists. While the
  // transition runs the page it replaces is still live (another summary
  // page when a test opens one after the other): only a page that was not
  // there before is the new one.
  SummaryInfoController* Open(const std::string& assetPath) {
    std::vector<Engine::Handle<SummaryInfoController>> before;
    for (const auto& found : Game::SceneScan::Find<SummaryInfoController>()) before.emplace_back(found.get());
    auto param = std::make_shared<App::CommonInfoControllerParam>();
    param->AssetPath = assetPath;
    nav().ChangePageSceneHistory(SummaryInfoController::kPageName, param);
    Engine::Handle<SummaryInfoController> page;
    // The live page (a page template's own component is not one).
    RunUntil([&] {
      for (const auto& found : Game::SceneScan::Find<SummaryInfoController>()) {
        Engine::Handle<SummaryInfoController> candidate(found.get());
        if (std::find(before.begin(), before.end(), candidate) == before.end()) page = candidate;
      }
      return page.get() != nullptr;
    });
    return page.get();
  }
  template <class T>
  const T* LastParam() const {
    const auto& list = nav().SceneParamList();
    return list.empty() ? nullptr : dynamic_cast<const T*>(list.back().get());
  }

  bool booted = false;
};

TEST_F(SummaryPageTest, APictureBlockIsCreatedUnderThePage) {
  SummaryInfoController* page = Open("spring");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(RunUntil([&] { return page->container() != nullptr; }));
  EXPECT_NE(dynamic_cast<SummaryInfoImageContainer*>(page->container()), nullptr);
  Engine::GameObject* block = page->container()->gameObject();
  EXPECT_EQ(block->parent(), page->gameObject());
  EXPECT_EQ(block->Find("Picture")->GetComponent<Engine::Image>()->sprite, "summary_spring");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastParam<AppDownload::MovieParam>(), nullptr);
}

TEST_F(SummaryPageTest, AMovieBlockAddsTheMoviePageOnceTheTransitionHasEnded) {
  for (int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    UI::UISettings::SetUILanguage(language);
    SummaryInfoController* page = Open("movie");
    ASSERT_NE(page, nullptr);
    // The block comes while the page's transition still runs, when the
    // navigator drops a page added over it: the movie page is added only
    // once the transition has ended, so it is there.
    bool blockDuringTransition = false;
    ASSERT_TRUE(RunUntil([&] {
      if (LastParam<AppDownload::MovieParam>()) return true;
      if (page->container() && Game::SceneManager::instance().isProgressing()) blockDuringTransition = true;
      return false;
    }));
    EXPECT_TRUE(blockDuringTransition);
    const auto* movie = LastParam<AppDownload::MovieParam>();
    EXPECT_EQ(movie->path, language == 2 ? "summary/pv_kr" : "summary/pv_jp");
    EXPECT_EQ(movie->hideSceneType, Game::HideSceneType::HIDE_VIEW_ONLY);
    EXPECT_FALSE(movie->isUseCommonSkipMess);
    // No movie page here: the loading indicator still goes.
    auto loadingShown = [] {
      UI::Indicator* indicator = UI::IndicatorManager::instance().indicator();
      return indicator && indicator->_loading && indicator->_loading->IsShow();
    };
    ASSERT_TRUE(RunUntil([&] { return !loadingShown(); }, 30 * 12));
    Settle();
    UI::PopupManager::instance().Clear();
    nav().ChangePageScene(Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate), "", nullptr);
    ASSERT_TRUE(Settle());
  }
}

TEST_F(SummaryPageTest, RefusedPathsAndLayoutsLeaveThePageEmpty) {
  for (const char* path : {"", "../initial/master", "/spring", "spring/", "foreign", "bare", "missing"}) {
    SCOPED_TRACE(path);
    SummaryInfoController* page = Open(path);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Settle());
    StepFrames(20);
    EXPECT_EQ(page->container(), nullptr);
    EXPECT_EQ(page->gameObject()->childCount(), 0u);
    UI::PopupManager::instance().Clear();
    nav().ChangePageScene(Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate), "", nullptr);
    ASSERT_TRUE(Settle());
  }
}

}  // namespace
}  // namespace Velmo::Pages::Home
