// Pages from their bundles: the path to bundle rule, a page fetched from the
// local asset store and then read from the cache, and the pages that cannot
// be had: one no catalog lists leaves the page before, one that does not
// load ends in the error popup whose button returns to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/navigation/appli_page_scene_loader.h"
#include "app/navigation/navigation_seams.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "server/fault_switches.h"
#include "tests/app/navigation/navigator_fixture.h"

namespace Velmo::AppTests {
namespace {

using Networking::DownloadAsset::DownloadAssetManager;

TEST(PageAssetPathTest, APathWithoutASlashGetsItsIndex) {
  const std::pair<const char*, const char*> cases[] = {
      {"mypage", "initial/page/mypage/index"},
      {"lesson_result", "initial/page/lesson_result/index"},
      {"work/detail/index", "initial/page/work/detail/index"},
      {"event/top/index", "initial/page/event/top/index"},
      {"event/lottery_result/index", "initial/page/event/lottery_result/index"},
      {"gacha/top", "initial/page/gacha/top"},
  };
  for (const auto& [path, bundle] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Game::AppliPageSceneLoader::GetPageAssetPath(path), bundle);
    EXPECT_EQ(Game::AppliSceneManager::GetPageAssetPath(path), bundle);
  }
}

class PageLoaderTest : public NavigatorTest {
 protected:
  std::string TopPath(const std::string& below) {
    auto* top = dynamic_cast<UI::PopupBaseCore*>(popups().currentPopup());
    return top ? Engine::UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
  }
};

TEST_F(PageLoaderTest, APageComesFromItsBundleOnceAndThenFromTheCache) {
  nav().ChangePageSceneHistory("work/detail/index", Param());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Pages(), std::vector<std::string>{"work/detail/index"});
  Engine::GameObject* page = sm().pageSceneController().sceneRootInfos().back().sceneRoot()->gameObj();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->name(), "work/detail/index") << "the bundle's own template";
  EXPECT_EQ(page->parent(), nav().gameObject()) << "pages live under the navigator";

  nav().ChangePageScene("a");
  ASSERT_TRUE(Settle());
  nav().ChangePageScene("work/detail/index");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"work/detail/index"});
  const std::string bundle = "initial/page/work/detail/index";
  EXPECT_EQ(store->Log().EntriesFor(BundlePath("initial", bundle)).size(), 1u);
}

// A page no catalog lists is no broken file: the change is undone with a
// console note and no popup, and the page shown before keeps its history.
TEST_F(PageLoaderTest, APageNoCatalogListsLeavesThePageBeforeWithItsHistory) {
  nav().ChangePageSceneHistory("a", Param());
  ASSERT_TRUE(Settle());
  nav().ChangePageSceneHistory("b", Param());
  ASSERT_TRUE(Settle());
  std::vector<std::string> notes;
  Engine::Console::SetSink([&](Engine::LogLevel, std::string_view text) { notes.emplace_back(text); });
  nav().ChangePageSceneHistory("nopage", Param());
  ASSERT_TRUE(Settle()) << "the change ends instead of waiting";
  harness->StepSeconds(1);
  Engine::Console::SetSink(nullptr);
  EXPECT_EQ(Pages(), std::vector<std::string>{"b"}) << "the page that was current stays";
  EXPECT_EQ(popups().OpenedPopupCount(), 0) << Engine::UIDump::Dump();
  EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                          [](const std::string& note) { return note.find("\"nopage\"") != std::string::npos; }));
  EXPECT_TRUE(sm().pageSceneController().sceneRootInfos().back().sceneRoot()->gameObj()->activeInHierarchy());
  // The history is the one from before: back leads to the page before it.
  ASSERT_TRUE(nav().EnableToHistoryBack());
  nav().HistoryPopBackScene();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"a"});
}

// A bundle without a template, a template that does not read.
class MissingPageTest : public PageLoaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingPageTest, EndsInTheErrorPopupWhoseButtonReturnsToTheTitle) {
  nav().ChangePageSceneHistory("a", Param());
  ASSERT_TRUE(Settle());
  nav().ChangePageSceneHistory(GetParam(), Param());
  ASSERT_TRUE(Settle()) << "the change ends instead of waiting";
  EXPECT_EQ(Pages(), std::vector<std::string>{"a"}) << "the page that was current stays";
  ASSERT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 1; }));
  const std::string dump = Engine::UIDump::Dump();
  EXPECT_NE(dump.find("エラー"), std::string::npos) << dump;
  EXPECT_NE(dump.find("予期しないエラーが発生しました。"), std::string::npos) << dump;
  EXPECT_NE(dump.find("タイトルへ"), std::string::npos) << dump;
  harness->StepSeconds(0.5);  // the open animation and the click guard

  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("ButtonRoot/Negative")));
  harness->Step();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"MainContent"});
  EXPECT_EQ(popups().OpenedPopupCount(), 0);
  EXPECT_FALSE(nav().EnableToHistoryBack());
}

INSTANTIATE_TEST_SUITE_P(Pages, MissingPageTest, ::testing::Values("empty", "broken"));

TEST_F(PageLoaderTest, AFailedDownloadWaitsForTheBundleErrorHandlersRetry) {
  int resets = 0;
  Game::NavigationSeams::SetBundleErrorHandlerReset([&] { ++resets; });
  const std::string bundle = "initial/page/b/index";
  store->Faults().Add(Server::Fault::Status(500, false, 0).ForPath(BundlePath("initial", bundle)));
  nav().ChangePageScene("b");
  ASSERT_TRUE(RunUntil([] {
    return DownloadAssetManager::instance().IsDownloading() && !Game::DownloadManager::instance().isDownloading();
  }));
  StepFrames(5);
  EXPECT_TRUE(sm().isProgressing()) << "the page still comes after a retry";
  EXPECT_EQ(popups().OpenedPopupCount(), 0) << "the error popup is the download flow's";
  DownloadAssetManager::instance().Retry();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"b"});
}

TEST_F(PageLoaderTest, AFailedDownloadWithoutAnErrorHandlerEndsInTheErrorPopup) {
  const std::string bundle = "initial/page/b/index";
  store->Faults().Add(Server::Fault::Status(500, false, 0).ForPath(BundlePath("initial", bundle)));
  nav().ChangePageScene("b");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"MainContent"});
  EXPECT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 1; }));
}

}  // namespace
}  // namespace Velmo::AppTests
