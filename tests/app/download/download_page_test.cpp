// The download page from its layout file: the progress texts from 0 to
// 4 of 5 and 80 % and their full count when a download of four bundles
// ends, the login after it (once the page's own transition has ended, or
// after the movie that covers it), the carousel's wrap-around, the partial
// download's closing popup and the offline download's return to the title.
#include <gtest/gtest.h>

#include "app/download/download_app_services.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/handler_param.h"
#include "masterdata/message_master_accessor.h"
#include "pages/download/download/download_controller.h"
#include "tests/app/download/download_fixture.h"
#include "ui/popup_manager.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::DownloadParam;
using Pages::Download::DownloadController;

class DownloadPage : public DownloadFlowTest {
 protected:
  // Creating the page also starts its download, so the store must have been prepared before. A
  // null parameter gives the initial download. The read is checked with EXPECT and an early return
  // because ASSERT cannot be used in a function that returns a value.
  DownloadController* OpenPage(std::shared_ptr<DownloadParam> param) {
    auto read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() / "bundles" / "initial" / "page" /
                                              "download" / "index" / "MainContent.json");
    EXPECT_TRUE(read) << read.error;
    if (!read) return nullptr;
    Engine::GameObject* object = harness->runtime().Instantiate(*read.root, nullptr);
    auto* page = object->GetComponent<DownloadController>();
    page->Create(std::move(param), DownloadController::kPageName);
    return page;
  }
  static std::string Texts(const DownloadController& page) {
    return page._countText->text + " " + page._progressText->text;
  }
};

TEST_F(DownloadPage, TheTextsCountOneStepMoreThanBundlesAndReachTheFullCountWhenDone) {
  ServeAndPrepare(FlowStore(3, {}));  // the master package and three pages
  DownloadController* page = OpenPage(nullptr);
  ASSERT_NE(page, nullptr);
  // Three pages and the master package are four bundles, and the text counts one step more. After
  // k bundles it shows k of 5, so the fourth gives 4/5 and 80%, and the end of the download itself
  // fills the last step.
  EXPECT_EQ(Texts(*page), "0/5 0%");
  EXPECT_EQ(page->_gauge->value(), 0.0f);
  // Heard after the page's own handler, so it sees the page's texts.
  std::vector<std::string> seen;
  // Each change of the counters adds one entry. The final "5/5 100%" is not among them, as it is
  // set when the download ends and not when a bundle lands.
  downloads().UpdateDelegate.AddListener([&] { seen.push_back(Texts(*page)); });
  ASSERT_TRUE(RunUntil([&] { return page->isDownloadFinished(); }));

  ASSERT_EQ(seen.size(), 4u) << "one change per bundle";
  EXPECT_EQ(seen.back(), "4/5 80%") << "while the last bundle lands";
  EXPECT_EQ(Texts(*page), "5/5 100%") << "once the download has ended";
  EXPECT_EQ(page->_gauge->value(), 1.0f);
  EXPECT_EQ(logins, 1);
}

TEST_F(DownloadPage, NothingToFetchLogsInAtOnce) {
  ServeAndPrepare(FlowStore(0, {}));
  ASSERT_TRUE(RunUntil([&] {
    bool done = false;
    downloads().DownloadInitBundle([&] { done = true; });
    return done;
  }));
  DownloadController* page = OpenPage(std::make_shared<DownloadParam>());
  // No frame has been stepped since the page was created, so both the end of the download and the
  // login happened while it was being opened.
  EXPECT_TRUE(page->isDownloadFinished());
  EXPECT_EQ(logins, 1);
}

TEST_F(DownloadPage, ADownloadEndingWhileThePageStillComesInLogsInOnceTheTransitionHasEnded) {
  ServeAndPrepare(FlowStore(0, {}));
  ASSERT_TRUE(RunUntil([&] {
    bool done = false;
    downloads().DownloadInitBundle([&] { done = true; });
    return done;
  })) << "nothing is left to fetch";
  bool comingIn = true;  // the page is created inside its own transition
  // The page asks this again later, so changing the local variable is enough to end the
  // transition.
  AppDownload::DownloadAppServices::Current().isTransitionProgressing = [&] { return comingIn; };
  DownloadController* page = OpenPage(std::make_shared<DownloadParam>());
  EXPECT_TRUE(page->isDownloadFinished());
  StepFrames(5);
  EXPECT_EQ(logins, 0) << "its page change would be dropped now";
  comingIn = false;
  StepFrames(2);
  EXPECT_EQ(logins, 1);
  // The page keeps running after its login, and these extra frames show that it does not log in a
  // second time.
  StepFrames(5);
  EXPECT_EQ(logins, 1);
}

TEST_F(DownloadPage, UnderTheMovieTheLoginWaitsForItsEnd) {
  ServeAndPrepare(FlowStore(2, {}));
  // Must be set before the page is created, because creating it uses the flag up, as the check
  // after OpenPage shows.
  AppDownload::DownloadAppServices::Current().set_needToPlayMovieOnDownloading(true);
  std::shared_ptr<UI::SceneChangeParam> movie;
  // Replaces the fixture's recorder to keep the parameter as well. It holds the callbacks through
  // which the test plays the part of the movie page.
  AppDownload::DownloadAppServices::Current().addPageScene = [&](const std::string& name,
                                                                 std::shared_ptr<UI::SceneChangeParam> param) {
    addedPages.push_back(name);
    movie = std::move(param);
  };
  DownloadController* page = OpenPage(nullptr);
  EXPECT_FALSE(AppDownload::DownloadAppServices::Current().needToPlayMovieOnDownloading()) << "played once";
  // The page starts out covered: it is transparent and its carousel has not presented a member
  // yet.
  EXPECT_EQ(page->_rootCanvasGroup->alpha, 0.0f);
  EXPECT_TRUE(shownCharas.empty());

  Game::HandlerParam arrived;
  // Nothing navigates in this test, so the arrival is reported by hand under the page's own name.
  // The movie is requested after that.
  arrived.set_nextSceneName(DownloadController::kPageName);
  page->OnInAnimationFinish(arrived);
  StepFrames(1);
  ASSERT_EQ(addedPages, std::vector<std::string>{"movie"});
  auto* params = dynamic_cast<AppDownload::MovieParam*>(movie.get());
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->path, "opening");
  params->onBegan();
  EXPECT_TRUE(page->isViewHidden());

  ASSERT_TRUE(RunUntil([&] { return page->isDownloadFinished(); }));
  // The download has ended but the login is held back. The movie's end below then triggers it
  // inside the call, without another frame.
  EXPECT_EQ(logins, 0) << "the movie still plays";
  params->onEnded();
  EXPECT_EQ(logins, 1);
  // The login leads away from here, so the movie is not popped from the history first.
  EXPECT_EQ(historyBacks, 0);
}

TEST_F(DownloadPage, AMovieEndingBeforeTheDownloadUncoversThePage) {
  ServeAndPrepare(FlowStore(2, {}));
  AppDownload::DownloadAppServices::Current().set_needToPlayMovieOnDownloading(true);
  std::shared_ptr<UI::SceneChangeParam> movie;
  AppDownload::DownloadAppServices::Current().addPageScene =
      [&](const std::string&, std::shared_ptr<UI::SceneChangeParam> param) { movie = std::move(param); };
  DownloadController* page = OpenPage(nullptr);
  Game::HandlerParam arrived;
  arrived.set_nextSceneName(DownloadController::kPageName);
  page->OnInAnimationFinish(arrived);
  StepFrames(1);
  auto* params = dynamic_cast<AppDownload::MovieParam*>(movie.get());
  ASSERT_NE(params, nullptr);
  // The other order: the movie ends while the download is still going. The page then becomes
  // opaque, goes back one step in the history and starts its carousel, and the login waits for the
  // download.
  params->onEnded();
  EXPECT_EQ(page->_rootCanvasGroup->alpha, 1.0f);
  EXPECT_EQ(historyBacks, 1);
  EXPECT_EQ(page->currentCharaId(), 1);
  ASSERT_TRUE(RunUntil([&] { return page->isDownloadFinished(); }));
  EXPECT_EQ(logins, 1) << "the uncovered page logs in itself";
}

TEST_F(DownloadPage, TheCarouselWrapsAroundTwelveMembersAndAdvancesByItself) {
  ServeAndPrepare(FlowStore(0, {}));
  DownloadController* page = OpenPage(nullptr);
  EXPECT_EQ(page->currentCharaId(), 1) << "the first member shown";
  // Member ids run from 1 to 12, so one step back from 1 gives 12 and one step on from 12 gives 1.
  page->OnClickedBack();
  EXPECT_EQ(page->currentCharaId(), 12);
  // Tapped through the layout, which also tests that the button is wired to the page. The step
  // back above calls the handler directly.
  ASSERT_TRUE(Engine::UIDriver::Tap(Engine::UIDriver::PathOf(page->gameObject()) + "/Carousel/Next"));
  EXPECT_EQ(page->currentCharaId(), 1);
  // The leading 1 comes from opening the page, which presents its first member and plays the voice
  // just as a step does.
  EXPECT_EQ(shownCharas, (std::vector<int>{1, 12, 1}));
  EXPECT_EQ(voices, (std::vector<int>{1, 12, 1}));
  page->OnClickedVoice();
  EXPECT_EQ(voices.back(), 1);

  // The layout advances every 5 seconds of game time.
  harness->StepSeconds(5.1);
  EXPECT_EQ(page->currentCharaId(), 2);
}

TEST_F(DownloadPage, ThePartialDownloadEndsInItsPopupWhoseButtonGoesBack) {
  ServeAndPrepare(FlowStore(0, {"title"}));
  auto param = std::make_shared<DownloadParam>();
  // Selects the partial group, here the story and one piece of music. Its end shows a popup and
  // does not log in.
  param->isInitial = false;
  DownloadController* page = OpenPage(param);
  ASSERT_TRUE(RunUntil([&] { return page->isDownloadFinished(); }));
  UI::MessagePopup* popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PopupText(popup), ::DTO::Accessor::MessageMasterAccessor::GetMessage(DownloadController::kPartialDoneText));
  EXPECT_EQ(logins, 0);
  ASSERT_TRUE(TapPopupButton("Positive"));
  StepFrames(15);
  EXPECT_EQ(historyBacks, 1);
}

TEST_F(DownloadPage, TheOfflineDownloadReturnsToTheTitle) {
  ServeAndPrepare(FlowStore(1, {"title"}));
  auto param = std::make_shared<DownloadParam>();
  param->isOfflineAssetDownload = true;
  // Also a partial download, but the offline flag changes its end: the return to the title is
  // already recorded when the page reports that it has finished, with no button to tap.
  param->isInitial = false;
  DownloadController* page = OpenPage(param);
  ASSERT_TRUE(RunUntil([&] { return page->isDownloadFinished(); }));
  EXPECT_EQ(backTopPages, 1);
  EXPECT_EQ(logins, 0);
}

TEST_F(DownloadPage, ADestroyedPageNoLongerHearsTheCounters) {
  ServeAndPrepare(FlowStore(0, {}));
  DownloadController* page = OpenPage(nullptr);
  // Counted while the page is open, so its own listener is included and exactly one must be gone
  // afterwards. The delegate belongs to the download manager, which outlives the page, and a
  // listener left behind would call into a destroyed object.
  const std::size_t before = downloads().UpdateDelegate.listenerCount();
  harness->runtime().Destroy(page->gameObject());
  // The frame lets the destruction take effect before the listeners are counted again.
  harness->Step();
  EXPECT_EQ(downloads().UpdateDelegate.listenerCount(), before - 1);
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
