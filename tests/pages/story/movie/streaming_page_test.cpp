// The streaming video page over the home page, with a stream served by the
// local asset store as the movie site: it plays, its panel pauses, seeks,
// hides and shows, the seek bar follows playback unless dragged, the quit
// asks first, and the end of the stream goes back. An address off the
// movie site is never requested and the page goes back at once.
#include "pages/story/streaming_movie/streaming_movie_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/settings/appli_save_data.h"
#include "cli/play/local_services.h"
#include "framework/game/velmo_save_data.h"
#include "server/asset_store.h"
#include "tests/pages/story/movie/movie_session.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Story {
namespace {

// Used both to store the stream and to build the addresses, so the two cannot drift apart.
constexpr const char* kStreamPath = "campaign/spring.mp4";

// Adds a movie site to the played session: SetUp() puts the clip into the session's own store and
// makes that store's origin the movie URL. A test then calls OpenStream(), waits with
// RunUntilStreaming() and only then works the panel, as the UI and player objects exist only while
// the page does.
class StreamingPageTest : public Testing::MovieSessionTest {
 protected:
  void SetUp() override {
    MovieSessionTest::SetUp();
    // A failed ASSERT in the base leaves only the base's function. Without this check the code
    // below would go on with a session that may not be usable.
    if (HasFatalFailure()) return;
    std::ifstream file(VELMO_CONTENT_DIR "/movie/opening.mp4", std::ios::binary);
    ASSERT_TRUE(file);
    store().ServeText(kStreamPath, std::string(std::istreambuf_iterator<char>(file), {}));
    // Read, change one field, write back: the other addresses in the settings keep their values.
    auto url = App::AppliSaveData::Url();
    url.movieUrl = store().Origin() + "/";
    App::AppliSaveData::set_Url(url);
    // Cleared last, so that the log holds only what the test itself causes to be requested.
    store().Log().Clear();
  }
  // The store belongs to the session, so the reference must not be used after TearDown.
  Server::AssetStore& store() const { return session->services()->store(); }
  void OpenStream(const std::string& address) {
    auto param = std::make_shared<StreamingParam>();
    param->moviePath = address;
    Open(StreamingMovieController::kPageName, param);
  }
  // Null once the page is gone. PanelAlpha() and the tests read through it unchecked, so they may
  // do so only while the page is open.
  static StreamingMovieUI* Ui() { return Find<StreamingMovieUI>(); }
  static StreamingMoviePlayer* Player() { return Find<StreamingMoviePlayer>(); }
  static bool Playing() { return Player() && Player()->isPlaying(); }
  static float PanelAlpha() { return Ui()->_funcPanelCanvasGrp->alpha; }
  // A tap after the buttons' double-tap guard has passed.
  bool Tap(const Engine::Handle<UI::ButtonBase>& button) {
    // These are stepped frames, so a playing stream also moves on by 0.3 s with each tap. In a 3 s
    // clip a few taps use up a good part of it.
    StepSeconds(0.3);
    return button && Engine::UIDriver::Tap(button->gameObject());
  }
  // The stream comes over a real socket: the frames wait for it a little.
  bool RunUntilStreaming() {
    // Stepped frames can run much faster than real time. The 5 ms sleep per check lets the socket
    // deliver; without it the 600 frames could be used up before any data arrives.
    return RunUntil(
        [] {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return Playing();
        },
        600);
  }
  bool WentHome() {
    return RunUntil([&] { return session->CurrentPage() == "mypage" && !session->IsBusy(); });
  }
};

TEST_F(StreamingPageTest, TheStreamPlaysWithItsPanelAndGoesBackAtItsEnd) {
  OpenStream(store().UrlOf(kStreamPath));
  ASSERT_TRUE(RunUntilStreaming());
  EXPECT_EQ(session->CurrentPage(), StreamingMovieController::kPageName);
  EXPECT_EQ(Player()->durationMs(), 3000);
  StepSeconds(1.0);
  EXPECT_EQ(Ui()->_totalTimeTxt->text, "00:03");
  EXPECT_EQ(Ui()->_currentTimeTxt->text, "00:01");
  // 1 s of 3 s is a third; the tolerance of 0.05 allows about 0.15 s of playback either way.
  EXPECT_NEAR(Ui()->_seekBar->value(), 1.0 / 3.0, 0.05) << "the bar follows playback";
  EXPECT_EQ(Ui()->_playBtnImg->sprite, Ui()->_pauseBtnSpr);

  // Pause: the panel shows at once with the play picture; play again.
  ASSERT_TRUE(Tap(Ui()->_playPauseButton));
  session->Step();
  EXPECT_TRUE(Player()->isPaused());
  EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
  EXPECT_EQ(Ui()->_playBtnImg->sprite, Ui()->_playBtnSpr);
  ASSERT_TRUE(Tap(Ui()->_playPauseButton));
  // Exactly 0 is awaited, so the fade has to finish and not merely come close.
  ASSERT_TRUE(RunUntil([] { return Playing() && PanelAlpha() == 0.0f; })) << "the panel fades out on play";

  // Seek back by 10 s from about 1 s lands at the start.
  ASSERT_TRUE(Tap(Ui()->_displayButton));
  ASSERT_TRUE(RunUntil([] { return PanelAlpha() == 1.0f; })) << "a tap on the video fades the panel in";
  ASSERT_TRUE(Tap(Ui()->_seekBackwardButton));
  // Going back 10 s from anywhere in a 3 s clip would be negative and is held at 0. The 100 ms
  // leave room for a little playback.
  EXPECT_LT(Player()->currentTimeMs(), 100);

  // A tap while it is fully shown hides it at once.
  ASSERT_TRUE(Tap(Ui()->_displayButton));
  // No step between the tap and this check, so a fade over several frames would fail it.
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);

  ASSERT_TRUE(WentHome()) << "the end of the stream goes back";
  EXPECT_TRUE(Ui() == nullptr);
}

TEST_F(StreamingPageTest, ThePlayerIdIsPrintedOverThePictureAndTheBackgroundClosesEveryPopup) {
  OpenStream(store().UrlOf(kStreamPath));
  ASSERT_TRUE(RunUntilStreaming());
  auto* page = Find<StreamingMovieController>();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_playerId1) << "the layout prints the id once";
  EXPECT_FALSE(page->_playerId2);
  // Guards the next comparison, which two empty strings would also pass.
  EXPECT_FALSE(Game::VelmoSaveData::playerID().empty());
  EXPECT_EQ(page->_playerId1->text, Game::VelmoSaveData::playerID());

  UI::PopupManager::instance().OpenMessagePopup("", "");
  session->Step();
  ASSERT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1);
  // The resume is sent first, to show that only the pause closes popups. The last call sets the
  // runtime back to running.
  Engine::Runtime::Current().NotifyPause(false);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1) << "coming back does nothing";
  Engine::Runtime::Current().NotifyPause(true);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0);
  Engine::Runtime::Current().NotifyPause(false);
}

TEST_F(StreamingPageTest, TheShownPanelHidesByItselfAndTheSeekBarSeeksWhereItIsLet) {
  OpenStream(store().UrlOf(kStreamPath));
  ASSERT_TRUE(RunUntilStreaming());
  ASSERT_TRUE(Tap(Ui()->_playPauseButton));  // paused, so the end does not come first
  session->Step();
  ASSERT_TRUE(Player()->isPaused());

  const std::string bar = Engine::UIDriver::PathOf(Ui()->_seekBar->gameObject());
  // Starts the handle at the left end, so the drag distance alone sets the target: 400 of 800 is
  // half, and half of 3000 ms is 1500.
  Ui()->_seekBar->SetValue(0, false);
  ASSERT_TRUE(Engine::UIDriver::Drag(bar, {400, 0}, 4));
  EXPECT_FALSE(Ui()->isDraggingSeekBar());
  EXPECT_NEAR(Player()->currentTimeMs(), 1500, 20) << "half-way along an 800-wide bar";
  EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
  // Waits for the display time plus the fade, with 0.2 s to spare. Both are read from the UI, so
  // the test follows when those settings change.
  StepSeconds(Ui()->_displayFunctionPanelTime + Ui()->_fadeOutDuration + 0.2);
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f) << "the countdown hides the panel";
}

TEST_F(StreamingPageTest, QuitAsksFirst) {
  OpenStream(store().UrlOf(kStreamPath));
  ASSERT_TRUE(RunUntilStreaming());
  ASSERT_TRUE(Tap(Ui()->_quitButton));
  ASSERT_TRUE(RunUntil([&] { return PopupReady(); }));
  EXPECT_TRUE(Player()->isPaused());
  ASSERT_TRUE(TapTop("Negative"));
  ASSERT_TRUE(RunUntil([] { return Playing(); })) << "cancelled: it plays on";
  // Asks a second time, which also shows that a cancelled question leaves the quit button working.
  ASSERT_TRUE(Tap(Ui()->_quitButton));
  ASSERT_TRUE(RunUntil([&] { return PopupReady(); }));
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(WentHome());
}

TEST_F(StreamingPageTest, AnAddressOffTheMovieSiteIsNotRequested) {
  // The third address begins with the store's own origin, but the @ turns that into user
  // information and the host is evil.test.
  const std::string offSite[] = {
      "https://evil.test/" + std::string(kStreamPath),
      "http://127.0.0.2:" + std::to_string(store().Port()) + "/" + kStreamPath,
      store().Origin() + "@evil.test/" + kStreamPath,
      "",
  };
  for (const std::string& address : offSite) {
    SCOPED_TRACE(address);
    ASSERT_TRUE(BackHome());
    OpenStream(address);
    // The streaming page must be seen first: the round starts at home, so WentHome() alone would
    // be true at once.
    ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == StreamingMovieController::kPageName; }));
    ASSERT_TRUE(WentHome());
  }
  EXPECT_EQ(store().Log().Size(), 0u);
}

// This address is on the movie site and passes the address check; the failure comes from the
// store, which was given no such file.
TEST_F(StreamingPageTest, AStreamThatFailsGoesBack) {
  OpenStream(store().UrlOf("campaign/none.mp4"));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == StreamingMovieController::kPageName; }));
  ASSERT_TRUE(WentHome());
}

// A plain TEST, as TimeLabels() is static and needs no page or session.
TEST(StreamingLabelsTest, TheTimeLabelsAtTheirBounds) {
  struct Case {
    int64_t current;
    int64_t duration;
    const char* currentText;
    const char* totalText;
  };
  // The duration picks the format for both labels: 3599000 ms is under an hour and gives 59:59,
  // while 3605000 ms adds hours, so 5000 becomes 00:00:05. A duration of 0 or less gives 00:00
  // twice, whatever the current time. 3725000 ms is 3600 + 120 + 5 s, hence 01:02:05.
  const Case cases[] = {
      {5000, 0, "00:00", "00:00"},
      {0, -1, "00:00", "00:00"},
      {61000, 3599000, "01:01", "59:59"},
      {5000, 3605000, "00:00:05", "01:00:05"},
      {3725000, 36000000, "01:02:05", "10:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.duration));
    const auto [current, total] = StreamingMovieUI::TimeLabels(c.current, c.duration);
    EXPECT_EQ(current, c.currentText);
    EXPECT_EQ(total, c.totalText);
  }
}

}  // namespace
}  // namespace Velmo::Pages::Story
