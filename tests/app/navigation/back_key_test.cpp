// The device back key: the half-second throttle in real time, the states
// that swallow the key, the popups that answer it first, the pages it is
// ignored on, and the page's own handler, which returns to history back
// when the next change's out animation ends.
#include <gtest/gtest.h>

#include <functional>

#include "app/navigation/navigation_seams.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "server/fault_switches.h"
#include "tests/app/navigation/navigator_fixture.h"
#include "tests/app/tutorial/idle_stage.h"
#include "ui/indicator_manager.h"

namespace Velmo::AppTests {
namespace {

using Networking::DownloadAsset::DownloadAssetManager;

// Length of one test frame. PressBackAt counts on a step moving real time by exactly this much.
constexpr double kFrame = 1.0 / 30.0;

class BackKeyTest : public NavigatorTest {
 protected:
  void SetUp() override {
    NavigatorTest::SetUp();
    // Fixes the frame length to kFrame. With another length the key times below would drift, and
    // the 0.4 s and 0.6 s cases could land on the wrong side of the half second.
    harness->SetFrameTime(kFrame);
    // Well past the navigator's first half second.
    harness->runtime().AdvanceRealTime(2.0);
    harness->Step();
  }
  static double Now() { return Engine::Time::realtimeSinceStartup(); }
  // A back key looked at in the frame that runs at `at` seconds of real time.
  void PressBackAt(double at) {
    // The step adds the last kFrame itself, so the clock is moved one frame short. With Now() at
    // 10 and `at` at 11 it advances by 0.967 s and the step ends the wait at 11. `at` must
    // therefore lie at least one frame ahead of Now().
    harness->runtime().AdvanceRealTime(at - (Now() + kFrame));
    // Queued before the step, so that the frame run by that step is the one that sees the key.
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    harness->Step();
  }
  // A back key a second after the last frame, clear of any throttle.
  void PressBack() { PressBackAt(Now() + 1.0); }
  // Makes a history change and waits for its end, because a running transition would swallow the
  // next back key.
  void Open(const std::string& page) {
    nav().ChangePageSceneHistory(page, Param());
    ASSERT_TRUE(Settle());
  }
  // The page sets its own handler, as pages do while they are created.
  void CountBackKeys() {
    // Call this after Open: the out animation of a later change puts the default handler back, and
    // the counter would be gone.
    nav().SetOnNativeBackButton([this] { ++pageKeys; });
  }
  int pageKeys = 0;
};

// The key at t is accepted and opens a window up to t + 0.5. The one at t + 0.4 falls inside it.
// Had that key restarted the window, it would last until t + 0.9 and the key at t + 0.6 would be
// lost too, leaving the count at 1.
TEST_F(BackKeyTest, AKeyWithinHalfASecondIsIgnoredAndDoesNotMoveTheWindow) {
  Open("a");
  CountBackKeys();
  const double t = Now() + 1.0;
  PressBackAt(t);
  EXPECT_EQ(pageKeys, 1);
  PressBackAt(t + 0.4);
  EXPECT_EQ(pageKeys, 1);
  PressBackAt(t + 0.6);
  EXPECT_EQ(pageKeys, 2) << "0.6 s after the first key; the ignored one did not restart the window";
}

// The counterpart of the test above: a key that passes the throttle but is then held by the server
// request does start the half second. The mark is hidden before the key at t + 0.3, so the window
// from t is what stops that one, and t + 0.6 is clear of it.
TEST_F(BackKeyTest, AKeyIgnoredForAServerRequestStillStartsAWindow) {
  Open("a");
  CountBackKeys();
  UI::IndicatorManager::instance().ShowConnecting();
  const double t = Now() + 1.0;
  PressBackAt(t);
  EXPECT_EQ(pageKeys, 0);
  UI::IndicatorManager::instance().HideConnecting();
  PressBackAt(t + 0.3);
  EXPECT_EQ(pageKeys, 0) << "still inside the window the ignored key began";
  PressBackAt(t + 0.6);
  EXPECT_EQ(pageKeys, 1);
}

// One row of the state table: the page to open, what to set up on it, and whether the page's
// handler is expected to hear the key.
struct StateCase {
  const char* label;
  const char* page;
  // Takes the base fixture because BackKeyStateTest is declared further down. The rows cast back
  // to it, which holds as the parameterised test passes itself.
  std::function<void(BackKeyTest&)> arrange;
  bool handled;
};

class BackKeyStateTest : public BackKeyTest, public ::testing::WithParamInterface<StateCase> {
 public:
  using BackKeyTest::nav;
  using BackKeyTest::store;
  // Public way in for the table's lambdas, which are not members and cannot call the protected
  // helper. The using declarations above open `nav` and `store` for the same reason.
  void Fail() { FailADownload(); }
  // Leaves a request hanging at the store, so the download manager itself stays busy. Fail() gives
  // the other state: the transfer has ended, but the bundle still counts as downloading.
  void StallADownload() {
    const std::string name = "initial/image/card/1";
    // The fault has to be in place before the request goes out, or the bundle could arrive
    // normally.
    store->Faults().Add(Server::Fault::StallUntilReleased().ForPath(BundlePath("initial", name)));
    DownloadAssetManager::instance().LoadFromCacheOrDownload(
        name, [](const auto&) {}, Networking::DownloadAsset::TextErrorCallback());
    ASSERT_TRUE(RunUntil([] { return Game::DownloadManager::instance().isDownloading(); }));
  }
};

TEST_P(BackKeyStateTest, TheKeyReachesThePageOnlyWhenNothingElseHoldsIt) {
  const StateCase& c = GetParam();
  Open(c.page);
  CountBackKeys();
  c.arrange(*this);
  const std::vector<std::string> pagesBefore = Pages();
  PressBack();
  EXPECT_EQ(pageKeys, c.handled ? 1 : 0);
  // The label is compared as a std::string, by content and not by pointer. In that one row the
  // popup must still be open after the key.
  EXPECT_EQ(popups().OpenedPopupCount() > 0, c.label == std::string("request before popup"));
  // Lets the stalled download finish. The rows without a stall have nothing to release.
  store->Faults().ReleaseStalls();
  ASSERT_TRUE(Settle());
}

// The first row is the control: nothing is arranged and the key counts once. The two rows with a
// failed download differ just in the page, so "a" swallowing the key while "download/index" hears
// it comes from the page name.
const StateCase kStates[] = {
    {"plain page", "a", [](BackKeyTest&) {}, true},
    {"transition running", "a",
     [](BackKeyTest& t) { static_cast<BackKeyStateTest&>(t).nav().ChangePageSceneHistory("b", nullptr); }, false},
    {"server request", "a", [](BackKeyTest&) { UI::IndicatorManager::instance().ShowConnecting(); }, false},
    {"request before popup", "a",
     [](BackKeyTest&) {
       // Both holders of the key are present at once. The failing callbacks show that the request
       // is looked at first: if the popup were asked, one of them would end the test with an
       // error.
       UI::IndicatorManager::instance().ShowConnecting();
       UI::PopupManager::instance().OpenMessagePopup(
           "t", "m", [] { FAIL() << "the popup heard the key"; }, [] { FAIL() << "the popup heard the key"; });
     },
     false},
    {"active download", "a", [](BackKeyTest& t) { static_cast<BackKeyStateTest&>(t).StallADownload(); }, false},
    {"tutorial step", "a", [](BackKeyTest&) { TutorialTests::HoldIdleStage(); }, false},
    {"bundles downloading", "a", [](BackKeyTest& t) { static_cast<BackKeyStateTest&>(t).Fail(); }, false},
    {"download page while bundles download", "download/index",
     [](BackKeyTest& t) { static_cast<BackKeyStateTest&>(t).Fail(); }, true},
    {"work game page", "work/game/index", [](BackKeyTest&) {}, false},
    {"work detail page", "work/detail/index", [](BackKeyTest&) {}, true},
};

// GoogleTest takes letters, digits and underscores in a test name, so "plain page" becomes
// "plain_page". Labels must stay distinct, since duplicate names are refused.
std::string StateName(const ::testing::TestParamInfo<StateCase>& c) { return TestName(c.param.label); }
INSTANTIATE_TEST_SUITE_P(States, BackKeyStateTest, ::testing::ValuesIn(kStates), StateName);

TEST_F(BackKeyTest, ThePopupOnTopAnswersFirstNegativeThenPositive) {
  Open("a");
  CountBackKeys();
  std::vector<std::string> heard;
  popups().OpenMessagePopup(
      "t", "m", [&] { heard.push_back("negative"); }, [&] { heard.push_back("positive"); });
  ASSERT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 1; }));
  PressBack();
  EXPECT_EQ(heard, std::vector<std::string>{"negative"});
  EXPECT_EQ(pageKeys, 0);

  // Starts again without popups, so the count of 1 awaited below belongs to the new one.
  popups().Clear();
  UI::MessagePopup::Param onlyPositive;
  // No title is given for the negative button, which leaves the positive one to answer the key.
  onlyPositive.title = "t";
  onlyPositive.positiveButtonTitle = "OK";
  popups().OpenMessagePopup(onlyPositive, nullptr, [&] { heard.push_back("positive"); });
  ASSERT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 1; }));
  PressBack();
  EXPECT_EQ(heard, (std::vector<std::string>{"negative", "positive"}));
  EXPECT_EQ(pageKeys, 0);

  // A popup without any acting button lets the key through to the page.
  popups().Clear();
  popups().OpenMessagePopup(UI::MessagePopup::Size::Small, "t", "m");
  ASSERT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 1; }));
  auto* silent = dynamic_cast<UI::PopupBaseCore*>(popups().currentPopup());
  ASSERT_NE(silent, nullptr);
  // This popup was opened without callbacks. Hiding its positive button takes away the last thing
  // the key could press.
  silent->GetPositiveButton()->SetVisible(false);
  PressBack();
  EXPECT_EQ(pageKeys, 1);
}

TEST_F(BackKeyTest, ThePagesOwnHandlerLastsUntilTheNextOutAnimation) {
  int footerClears = 0;
  Game::NavigationSeams::SetFooterBackActionClear([&] { ++footerClears; });
  Open("a");
  Open("b");
  CountBackKeys();
  // The two page changes above may have run the seam already, so the count starts afresh here.
  footerClears = 0;
  PressBack();
  EXPECT_EQ(pageKeys, 1);
  EXPECT_EQ(Pages(), std::vector<std::string>{"b"});
  Open("c");
  // One callback means the default replaced the counter and was not added behind it. The unchanged
  // pageKeys after the next key shows which of the two is left.
  ASSERT_EQ(nav().onNativeBackButton().size(), 1u);
  EXPECT_EQ(footerClears, 1) << "the footer's own back action goes with it";
  PressBack();
  EXPECT_EQ(pageKeys, 1) << "the default handler is back";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"b"}) << "history back";
  EXPECT_EQ(nav().pageName(), "b");
}

TEST_F(BackKeyTest, AfterAnOutingThePreviousPagesHandlerStays) {
  Open("a");
  CountBackKeys();
  int footerClears = 0;
  Game::NavigationSeams::SetFooterBackActionClear([&] { ++footerClears; });
  // The third argument makes this an outing, which plays no out animation. That animation is what
  // restores the default handler and clears the footer's action, so neither happens here.
  nav().ChangePageScene("story", nullptr, true);
  ASSERT_TRUE(Settle());
  PressBack();
  EXPECT_EQ(pageKeys, 1);
  EXPECT_EQ(footerClears, 0);
}

TEST_F(BackKeyTest, TheDefaultHandlerRemovesAnAddedPage) {
  Open("a");
  nav().AddPageScene("b", Param());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Pages(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(nav().EnableToHistoryBack());
  // No own handler was set, so this key runs the default one: history back takes "b" off and
  // uncovers "a".
  PressBack();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"a"});
}

TEST_F(BackKeyTest, CallbacksRunInOrderAndDeleteTakesTheLastOccurrence) {
  Open("a");
  std::string heard;
  const Game::BackAction x([&] { heard += "x"; });
  const Game::BackAction y([&] { heard += "y"; });
  nav().SetOnNativeBackButton(x);
  nav().AddClickedCallback(y);
  nav().AddClickedCallback(x);
  nav().AddClickedCallback(y);
  // The list is x, y, x, y at this point. Removing the last x leaves x, y, y, heard as "xyy";
  // removing the first would give "yxy".
  nav().DeleteClickedCallback(x);
  PressBack();
  EXPECT_EQ(heard, "xyy");
  nav().DeleteClickedCallback(Game::BackAction([] {}));  // never added: nothing changes
  // Empties the handler altogether, the default included, so the next key adds nothing to `heard`.
  nav().DestroyOnNativeBackButton();
  PressBack();
  EXPECT_EQ(heard, "xyy");
  nav().DeleteClickedCallback(x);  // an empty handler: nothing to remove
  // Puts the default handler into the emptied list, which makes exactly one callback.
  nav().ResetNativeBackButton();
  EXPECT_EQ(nav().onNativeBackButton().size(), 1u);
}

}  // namespace
}  // namespace Velmo::AppTests
