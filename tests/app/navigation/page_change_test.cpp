// The navigator's page changes: the mask each parameter installs, what each
// of the six changes does to the history list, the page names, the
// releases and the popups, which of them a running transition drops, going
// back in the history, and the way back to the title page.
#include <gtest/gtest.h>

#include "app/navigation/navigation_seams.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/device.h"
#include "engine/ui/layout_reader.h"
#include "framework/scene/masks/change_scene_masks.h"
#include "framework/scene/transition_scene_animation_manager.h"
#include "server/fault_switches.h"
#include "tests/app/navigation/navigator_fixture.h"
#include "tests/app/tutorial/idle_stage.h"
#include "ui/indicator_manager.h"

namespace Velmo::AppTests {
namespace {

using Game::AnimaterPtr;
using Networking::DownloadAsset::DownloadAssetManager;

// Refers to the live slot, which a page change can refill. A test that wants to compare before and
// after has to copy the pointer.
const AnimaterPtr& PageAnimater() {
  return Game::TransitionSceneAnimationManager::instance().pageSceneTransitionAnimater();
}

// Names the animater by its class. White and normal masks share ChangeSceneBasicMask, so they are
// told apart by the image colour: red, green and blue all at 1 means "white". A basic mask without
// an image counts as "basic", and an empty slot gives "none".
std::string KindOf(const AnimaterPtr& animater) {
  if (auto* basic = dynamic_cast<Game::ChangeSceneBasicMask*>(animater.get())) {
    const Game::BasicMask* mask = basic->mask();
    const Engine::Image* image = mask ? mask->_image.get() : nullptr;
    const bool white = image && image->color.r == 1 && image->color.g == 1 && image->color.b == 1;
    return white ? "white" : "basic";
  }
  if (dynamic_cast<Game::ChangeSceneTransparentMask*>(animater.get())) return "transparent";
  if (dynamic_cast<Game::ChangeSceneCaptureMask*>(animater.get())) return "capture";
  if (dynamic_cast<Game::ChangeSceneCardMask*>(animater.get())) return "card";
  return animater ? "other" : "none";
}

// A page template built in the test, as feature code hands one over.
Engine::Prototype PageTemplate(const std::string& name) {
  Engine::LayoutReadResult read =
      Engine::LayoutReader::Read(R"({"name": ")" + name + R"(", "components": [{"type": "PageSceneRoot"}]})");
  // Puts the reader's message in the test output if the layout text does not parse. The read root
  // then moves into the prototype.
  EXPECT_TRUE(read) << read.error;
  return Engine::Prototype(std::move(read.root));
}

// Notes whether a change released downloads and bundles.
struct ReleaseProbe : Game::IPageChangeReleaser {
  // Rises by one for each forced release, so a test can tell one release from none or two.
  int clears = 0;
  void ClearDownloadRequest() override { ++clears; }
};

using PageChangeTest = NavigatorTest;

TEST_F(PageChangeTest, EachMaskNameInstallsItsAnimater) {
  struct Case {
    const char* mask;  // nullptr: no parameter
    const char* kind;
  };
  // Names are matched with their case, so "Normal" and "NONE" are unknown names and fall back to
  // the basic mask, as does a missing parameter. "work" is a second name for the card mask.
  const Case cases[] = {
      {nullptr, "basic"},  {"normal", "basic"},     {"", "basic"},          {"unknown", "basic"},
      {"Normal", "basic"}, {"none", "transparent"}, {"capture", "capture"}, {"card", "card"},
      {"work", "card"},    {"white", "white"},      {"NONE", "basic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask ? c.mask : "(no parameter)");
    nav().ChangePageScene("a", c.mask ? Param(c.mask) : nullptr);
    // Checked before Settle, since the animater is installed during the call and not when the
    // transition gets to it.
    EXPECT_EQ(KindOf(PageAnimater()), c.kind);
    ASSERT_TRUE(Settle());
  }
}

TEST_F(PageChangeTest, NotChangeKeepsThePreviousAnimaterWhiteAndCardIncluded) {
  for (const char* previous : {"white", "card", "none"}) {
    SCOPED_TRACE(previous);
    nav().ChangePageScene("a", Param(previous));
    ASSERT_TRUE(Settle());
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the slot may change; the test keeps what it held
    const AnimaterPtr before = PageAnimater();
    // Read before the second change, because the same object could have its image recoloured.
    // Equal pointers alone would not show that a white mask is still white.
    const std::string kind = KindOf(before);
    nav().ChangePageSceneHistory("b", Param("not_change"));
    // Compares the objects, not their kinds: a fresh animater of the same class would fail here.
    EXPECT_EQ(PageAnimater(), before);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PageAnimater(), before);
    EXPECT_EQ(KindOf(PageAnimater()), kind) << "the mask it played with is the same one";
  }
}

// --- The six changes ------------------------------------------------------

enum class Op { ChangePath, ChangeTemplate, HistoryPath, HistoryTemplate, AddPath, AddTemplate };

// The expected outcome of one change, counted from the state PageChangeMatrixTest::SetUp leaves:
// one history entry, page "b", previous page "a".
struct OpCase {
  Op op;
  const char* label;
  size_t listAfter;      // history list size, starting from one entry
  const char* pageName;  // starting from "b" after "a"
  const char* prevName;
  bool releases;          // force-clear
  bool droppedInTransit;  // ignored while a transition runs
  std::vector<std::string> pagesAfter;
};

// A plain change empties the history list and releases; a history change or an add makes the one
// entry two and releases nothing. The names move on just for a change by path, from "b" after "a"
// to "c" after "b". A template has no path to give, so those rows keep "b" after "a" although the
// page shown is "T". An added page leaves the names alone as well.
const OpCase kOps[] = {
    {Op::ChangePath, "change by path", 0, "c", "b", true, true, {"c"}},
    {Op::ChangeTemplate, "change by template", 0, "b", "a", true, true, {"T"}},
    {Op::HistoryPath, "history by path", 2, "c", "b", false, true, {"c"}},
    {Op::HistoryTemplate, "history by template", 2, "b", "a", false, true, {"T"}},
    {Op::AddPath, "add by path", 2, "b", "a", false, true, {"b", "c"}},
    {Op::AddTemplate, "add by template", 2, "b", "a", false, false, {"b", "T"}},
};

class PageChangeMatrixTest : public NavigatorTest, public ::testing::WithParamInterface<OpCase> {
 protected:
  void SetUp() override {
    NavigatorTest::SetUp();
    releases = std::make_shared<ReleaseProbe>();
    sm().AddPageChangeReleaser(releases);
    // A plain change first, which leaves the list empty; the history change to "b" then adds the
    // single entry the table starts from.
    nav().ChangePageScene("a");
    ASSERT_TRUE(Settle());
    nav().ChangePageSceneHistory("b", Param());
    ASSERT_TRUE(Settle());
    // The plain change to "a" has released once already, so the count is cleared for the change
    // under test.
    releases->clears = 0;
  }
  // Makes the row's change. The template forms are handed "ignored" as their name, and the
  // expected page names show that this text does not turn up there.
  void Run(const std::shared_ptr<UI::SceneChangeParam>& param) {
    switch (GetParam().op) {
      case Op::ChangePath: nav().ChangePageScene("c", param); break;
      case Op::ChangeTemplate: nav().ChangePageScene(PageTemplate("T"), "ignored", param); break;
      case Op::HistoryPath: nav().ChangePageSceneHistory("c", param); break;
      case Op::HistoryTemplate: nav().ChangePageSceneHistory(PageTemplate("T"), "ignored", param); break;
      case Op::AddPath: nav().AddPageScene("c", param); break;
      case Op::AddTemplate: nav().AddPageScene(PageTemplate("T"), "ignored", param); break;
    }
  }
  std::shared_ptr<ReleaseProbe> releases;
};

TEST_P(PageChangeMatrixTest, ListNamesReleasesAndPopups) {
  const OpCase& c = GetParam();
  OpenPopup();
  ASSERT_EQ(popups().OpenedPopupCount(), 1);
  auto param = Param();
  // List, names and popups are checked right after this call, before any further frame, because
  // the navigator updates them at once. The page list and the releases are looked at when the
  // transition has ended.
  Run(param);
  EXPECT_EQ(popups().OpenedPopupCount(), 0) << "every change clears the popups";
  ASSERT_EQ(nav().SceneParamList().size(), c.listAfter);
  if (c.listAfter == 2) {
    // The list keeps the very parameter object passed in, not a copy. History back relies on that
    // when it edits a remembered mask.
    EXPECT_EQ(nav().SceneParamList().back(), param);
  }
  EXPECT_EQ(nav().pageName(), c.pageName);
  EXPECT_EQ(nav().prevPageName(), c.prevName);
  // Only the added page by path carries its path in its parameter.
  EXPECT_EQ(param->pageName, c.op == Op::AddPath ? "c" : "");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), c.pagesAfter);
  EXPECT_EQ(releases->clears, c.releases ? 1 : 0);
}

TEST_P(PageChangeMatrixTest, ARunningTransitionDropsAllButTheTemplateAdd) {
  const OpCase& c = GetParam();
  // The change to "d" takes the list from one entry to two and the names to "d" after "b". Those
  // are the values a dropped change must leave.
  nav().ChangePageSceneHistory("d", Param());
  ASSERT_TRUE(sm().isProgressing());
  // Opened after the change to "d" has started, as that change would have cleared it.
  OpenPopup();
  const size_t listBefore = nav().SceneParamList().size();
  Run(Param());
  EXPECT_EQ(nav().pageName(), "d");
  EXPECT_EQ(nav().prevPageName(), "b");
  if (c.droppedInTransit) {
    EXPECT_EQ(nav().SceneParamList().size(), listBefore);
    EXPECT_EQ(popups().OpenedPopupCount(), 1) << "a dropped change changes nothing at all";
  } else {
    // The template add has no check for a running transition in the navigator, so its entry is
    // recorded (two become three) and the popup goes. The page itself does not appear, as the page
    // list below shows.
    EXPECT_EQ(nav().SceneParamList().size(), listBefore + 1);
    EXPECT_EQ(popups().OpenedPopupCount(), 0);
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"d"}) << "the framework drops a busy add itself";
}

// Turns the label into the test's name, so "add by path" runs as "add_by_path".
std::string OpName(const ::testing::TestParamInfo<OpCase>& c) { return TestName(c.param.label); }
INSTANTIATE_TEST_SUITE_P(SixChanges, PageChangeMatrixTest, ::testing::ValuesIn(kOps), OpName);

TEST_F(PageChangeTest, AnOutingProceedsDuringATransition) {
  nav().ChangePageScene("a");
  ASSERT_TRUE(sm().isProgressing());
  // Sent while "a" is still on its way in. Since it is dropped, it leaves no trace in the names,
  // and the outing below finds "a" as its previous page.
  nav().ChangePageScene("b");
  EXPECT_EQ(nav().pageName(), "a") << "dropped";
  // The third argument marks an outing, which is let through where the plain change just above was
  // not.
  nav().ChangePageScene("story", nullptr, true);
  EXPECT_EQ(nav().pageName(), "story");
  EXPECT_EQ(nav().prevPageName(), "a");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"story"});
}

// --- History back ---------------------------------------------------------

TEST_F(PageChangeTest, HistoryBackWithAnEmptyListFadesAndSwapsTheNames) {
  // Plain changes leave the history list empty, so the way back has just the two names to go by.
  nav().ChangePageScene("a");
  ASSERT_TRUE(Settle());
  nav().ChangePageScene("b", Param("card"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(nav().SceneParamList().empty());
  nav().HistoryPopBackScene();
  // "b" came in with the card mask, but with no entry in the list that mask is not remembered and
  // the basic one is used.
  EXPECT_EQ(KindOf(PageAnimater()), "basic");
  // Before the call the names were "b" after "a"; they change places, so a second way back would
  // head for "b" again.
  EXPECT_EQ(nav().pageName(), "a");
  EXPECT_EQ(nav().prevPageName(), "b");
  ASSERT_TRUE(Settle());
}

TEST_F(PageChangeTest, HistoryBackReturnsWithTheMaskOfThePageLeft) {
  nav().ChangePageSceneHistory("a", Param());
  ASSERT_TRUE(Settle());
  nav().ChangePageSceneHistory("b", Param("capture"));
  ASSERT_TRUE(Settle());
  OpenPopup();
  // The list holds "a" with "normal" and "b" with "capture". Going back plays the mask of the
  // entry being left, "capture", then drops that entry, so one remains.
  nav().HistoryPopBackScene();
  EXPECT_EQ(KindOf(PageAnimater()), "capture");
  EXPECT_EQ(popups().OpenedPopupCount(), 0);
  EXPECT_EQ(nav().SceneParamList().size(), 1u);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"a"});
  EXPECT_EQ(nav().pageName(), "a");
}

TEST_F(PageChangeTest, AnIgnoredMaskIsEmptiedOnTheWayBackAndStaysEmpty) {
  // Kept in a variable because the same object is used for two changes, and the second shows what
  // the way back did to it.
  auto remembered = Param("card");
  remembered->ignoreChangeSceneMaskInCaseOfBackScene = true;
  nav().ChangePageSceneHistory("a", Param());
  ASSERT_TRUE(Settle());
  nav().ChangePageSceneHistory("b", remembered);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(KindOf(PageAnimater()), "card");
  nav().HistoryPopBackScene();
  EXPECT_EQ(KindOf(PageAnimater()), "basic");
  // The way back clears the text in the caller's own object. An empty name selects the basic mask,
  // so the second visit to "b" with this parameter no longer plays the card.
  EXPECT_EQ(remembered->changeSceneMask, "");
  ASSERT_TRUE(Settle());
  nav().ChangePageSceneHistory("b", remembered);
  EXPECT_EQ(KindOf(PageAnimater()), "basic");
  ASSERT_TRUE(Settle());
}

TEST_F(PageChangeTest, SixHistoryPagesGiveSixEntriesOverAStackOfFive) {
  for (const char* page : {"a", "b", "c", "d", "e", "f"}) {
    nav().ChangePageSceneHistory(page, nullptr);
    ASSERT_TRUE(Settle());
  }
  // The navigator's list and the framework's scene stack are separate records. The list gains an
  // entry with each of the six changes, while the stack stands at five, so one size cannot be
  // worked out from the other.
  EXPECT_EQ(nav().SceneParamList().size(), 6u);
  EXPECT_EQ(sm().pageSceneController().sceneStack().count(), 5);
  nav().ChangePageScene("g");
  EXPECT_TRUE(nav().SceneParamList().empty()) << "a plain change forgets the list";
  ASSERT_TRUE(Settle());
}

// --- Back to the title ----------------------------------------------------

TEST_F(PageChangeTest, BackTopPageTearsDownAndShowsTheBuiltInTitle) {
  int storyReleases = 0;
  Game::NavigationSeams::SetStoryPlayerRelease([&] { ++storyReleases; });
  nav().ChangePageSceneHistory("a", Param());
  ASSERT_TRUE(Settle());
  nav().ChangePageSceneHistory("b", Param());
  ASSERT_TRUE(Settle());
  auto& assets = DownloadAssetManager::instance();
  // Shows that the bundle is loaded beforehand. Without this the nullptr check after the way back
  // could pass for a bundle that was not there in the first place.
  ASSERT_NE(assets.initial().FindLoadedBundle("initial/page/b/index"), nullptr);
  // Leaves a bundle counted as downloading in a paused queue, which would stay that way unless
  // something drops it.
  FailADownload();
  UI::IndicatorManager& indicators = UI::IndicatorManager::instance();
  indicators.ShowLoading();
  indicators.ShowConnectingExplicitly();
  auto& tutorial = Tutorial::TutorialManager::instance();
  // Gives the tutorial a step to stand on. It is also the stage that HasAnyStep must no longer
  // find afterwards.
  TutorialTests::HoldIdleStage();
  tutorial.StartTutorial();
  tutorial.ShowTalk(1, 0);
  // A change still running: the way back aborts it.
  nav().ChangePageSceneHistory("c", Param());
  ASSERT_TRUE(sm().isProgressing());

  // The checks that follow run without a frame in between, so the whole teardown has to happen
  // inside this call. Only the title's own transition is waited for.
  nav().BackTopPage();

  EXPECT_FALSE(assets.IsDownloading()) << "the queued bundle downloads are dropped";
  EXPECT_EQ(assets.initial().FindLoadedBundle("initial/page/b/index"), nullptr);
  EXPECT_FALSE(indicators.indicator()->_loading->IsShow());
  EXPECT_FALSE(indicators.indicator()->_connecting->gameObject()->activeSelf());
  EXPECT_FALSE(indicators.isApiConnecting);
  EXPECT_EQ(storyReleases, 1);
  EXPECT_FALSE(tutorial.isTalkShown());
  EXPECT_FALSE(tutorial.isRunning());
  EXPECT_FALSE(Tutorial::TutorialManager::HasAnyStep()) << "no stage is left behind on the title";
  EXPECT_TRUE(nav().SceneParamList().empty());
  ASSERT_TRUE(Settle());
  // The title is listed by its root object's name, since its template was not built from a page
  // path.
  EXPECT_EQ(Pages(), std::vector<std::string>{"MainContent"});
  EXPECT_FALSE(nav().EnableToHistoryBack()) << "both stacks were emptied";
  // The title is opened from its template, so the names stay those of the
  // last path changes.
  EXPECT_EQ(nav().pageName(), "c");
  EXPECT_EQ(nav().prevPageName(), "b");
}

TEST_F(PageChangeTest, TheTemplateChangeHidesTheTutorialTalk) {
  auto& tutorial = Tutorial::TutorialManager::instance();
  TutorialTests::HoldIdleStage();
  tutorial.StartTutorial();
  tutorial.ShowTalk(1, 0);
  // The talk is checked before Settle: it is hidden during the call, not when the new page
  // appears.
  nav().ChangePageScene(PageTemplate("T"), "", nullptr);
  EXPECT_FALSE(tutorial.isTalkShown());
  ASSERT_TRUE(Settle());
}

// --- Sleep timeout and popups ---------------------------------------------

TEST_F(PageChangeTest, ATemporarySleepTimeoutLastsUntilTheNextOutAnimation) {
  nav().SetDefaultSleepTimeout(30);
  EXPECT_EQ(Engine::Device::sleepTimeout(), 30);
  // Visits both pages once so that the later changes need no download. A running download keeps
  // the screen awake and then restores the default, which would overwrite the timeouts this test
  // watches.
  for (const char* page : {"story", "a"}) {  // both bundles in the cache
    nav().ChangePageScene(page);
    ASSERT_TRUE(Settle());
  }
  // The second argument marks the timeout as temporary, to be undone by the next out animation.
  nav().SetSleepTimeout(Engine::kSleepNever, true);
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepNever);
  nav().ChangePageScene("story", nullptr, true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepNever) << "an outing plays no out animation";
  nav().ChangePageScene("a");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Engine::Device::sleepTimeout(), 30);
  // The mark goes together with the timeout, so later changes have nothing left to undo.
  EXPECT_FALSE(nav().dirtySleepTimeout());

  // Without the mark the timeout stays until reset.
  nav().SetSleepTimeout(Engine::kSleepNever, false);
  nav().ChangePageScene("story");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepNever);
  // Goes back to the 30 set through SetDefaultSleepTimeout, by request this time and not through a
  // page change.
  nav().ResetSleepTimeout();
  EXPECT_EQ(Engine::Device::sleepTimeout(), 30);
}

TEST_F(PageChangeTest, ARunningDownloadKeepsTheScreenAwakeThenRestoresTheDefault) {
  nav().SetDefaultSleepTimeout(30);
  // Holds the bundle of "b" at the store, so the download lasts until the test ends it and the
  // state in between can be looked at.
  store->Faults().Add(Server::Fault::StallUntilReleased().ForPath(BundlePath("initial", "initial/page/b/index")));
  nav().ChangePageScene("b");
  // Waits until the store is really holding the request; before that the download might not have
  // begun.
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  EXPECT_TRUE(Game::DownloadManager::instance().isDownloading());
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepNever);
  store->Faults().ReleaseStalls();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pages(), std::vector<std::string>{"b"});
  EXPECT_EQ(Engine::Device::sleepTimeout(), 30) << "not the system setting: the app's own default";
}

TEST_F(PageChangeTest, TheBundleErrorHandlerIsReArmedWhenThePopupsAreGone) {
  int resets = 0;
  Game::NavigationSeams::SetBundleErrorHandlerReset([&] { ++resets; });
  OpenPopup();
  ASSERT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 1; }));
  // Closes the popup without any page change, so the first reset can come from nothing but the
  // popups being gone.
  popups().Pop();
  ASSERT_TRUE(RunUntil([&] { return resets == 1; })) << "the last popup closed";
  OpenPopup();
  ASSERT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 1; }));
  nav().ChangePageScene("a");
  ASSERT_TRUE(Settle());
  // The count adds up as one for the popup closed above, one for the popup cleared by the change
  // and one for its out animation. An exact 3 also catches a reset that runs twice.
  EXPECT_EQ(resets, 3) << "the popup the change cleared, then the out animation";
}

}  // namespace
}  // namespace Velmo::AppTests
