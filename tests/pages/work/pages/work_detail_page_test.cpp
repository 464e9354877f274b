// The work detail page over the app on the fixture player: its set-up for
// a plain work, the order of the start checks, a start against the local
// server with its post and saved play, the AP shortage that sends nothing,
// the gauge that never goes past its maximum, and the skip switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings/appli_save_data.h"
#include "pages/work/detail/work_start_checks.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "tests/pages/work/pages/work_session.h"

namespace Velmo::WorkTests {
namespace {

using Pages::Work::CheckStart;
using Pages::Work::StartCheck;
using Pages::Work::StartCheckInput;
using Pages::Work::WorkPowerGauge;

// An input that passes each check, so a case has to name just the fields it changes. The 10 points
// are well above the 1 selected, which leaves the shortage to the cases that lower them.
StartCheckInput Passing() {
  StartCheckInput in;
  in.workPoint = 10;
  in.selectedAp = 1;
  in.isStartDeck = true;
  in.isSetFirstDeck = true;
  return in;
}

// Pins the order of the checks as well as their results: where a case breaks several rules at
// once, the expected value is the one that must win. Moving a check in CheckStart changes which
// message the player gets, and shows here.
TEST(WorkStartChecks, TheFirstCheckThatAppliesEndsTheTap) {
  struct Case {
    const char* name;
    void (*change)(StartCheckInput&);
    StartCheck expected;
  };
  const Case cases[] = {
      {"all pass", [](StartCheckInput&) {}, StartCheck::Start},
      {"scrolling before all",
       [](StartCheckInput& in) {
         // The points are short too, so this fails if the shortage is looked at before the
         // scrolling.
         in.scrolling = true;
         in.workPoint = 0;
       },
       StartCheck::Scrolling},
      {"points before an empty team",
       [](StartCheckInput& in) {
         // Three rules are broken together: points, team rule and first slot. The shortage has to
         // win over both team checks.
         in.workPoint = 0;
         in.isStartDeck = false;
         in.isSetFirstDeck = false;
       },
       StartCheck::PointShortage},
      {"points equal to the boost start", [](StartCheckInput& in) { in.workPoint = 1; }, StartCheck::Start},
      {"team rule before first slot",
       [](StartCheckInput& in) {
         in.isStartDeck = false;
         in.isSetFirstDeck = false;
       },
       StartCheck::TeamRule},
      {"first slot empty", [](StartCheckInput& in) { in.isSetFirstDeck = false; }, StartCheck::FirstSlotEmpty},
      {"encore over",
       [](StartCheckInput& in) {
         in.isEncoreStage = true;
         in.encoreValid = false;
       },
       StartCheck::EncoreOver},
      {"valid encore starts", [](StartCheckInput& in) { in.isEncoreStage = true; }, StartCheck::Start},
      {"pass missing", [](StartCheckInput& in) { in.needsPass = true; }, StartCheck::PassShortage},
      {"pass not needed while the run goes on",
       [](StartCheckInput& in) {
         // No pass is held here, yet the start goes through, because a run in progress lifts the
         // need for one.
         in.needsPass = true;
         in.runProgressing = true;
       },
       StartCheck::Start},
      {"a pass held",
       [](StartCheckInput& in) {
         in.needsPass = true;
         in.passesHeld = 1;
       },
       StartCheck::Start},
      {"already starting", [](StartCheckInput& in) { in.isStarting = true; }, StartCheck::AlreadyStarting},
      {"tutorial last", [](StartCheckInput& in) { in.tutorial = true; }, StartCheck::Tutorial},
      {"starting before tutorial",
       [](StartCheckInput& in) {
         // Each flag alone would stop the tap; with both set, the answer must be the start already
         // under way.
         in.isStarting = true;
         in.tutorial = true;
       },
       StartCheck::AlreadyStarting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh input for each case, so the changes of one case never carry over into the next.
    StartCheckInput in = Passing();
    c.change(in);
    EXPECT_EQ(CheckStart(in), c.expected);
  }
}

TEST(WorkPowerGaugeFill, NeverPastFullAndNoDivisionWithoutAMaximum) {
  EXPECT_FLOAT_EQ(WorkPowerGauge::Fill(50, 100), 0.5f);
  // 250 of 100 would be 2.5 and is cut to a full gauge.
  EXPECT_FLOAT_EQ(WorkPowerGauge::Fill(250, 100), 1.0f);
  // Without a maximum the fill depends on the value alone: 0 gives an empty gauge and 10 a full
  // one, so no division by zero takes place.
  EXPECT_FLOAT_EQ(WorkPowerGauge::Fill(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(WorkPowerGauge::Fill(10, 0), 1.0f);
}

class WorkDetailPage : public WorkSession {};

TEST_F(WorkDetailPage, AStartSendsTheWorkStartAndKeepsTheNewPlay) {
  WorkDetailScene* page = OpenDetail(2);
  ASSERT_NE(page, nullptr);
  // Work 2's attribute picks the first team of that attribute.
  const std::shared_ptr<Player::WorkDeck> deck = page->_deckSelectScroller->CurrentDeck();
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->deckNo, Logic::GetBestWorkDeckNo(Player::AttributeType::Mint, 0));
  EXPECT_EQ(page->SelectedAp(), 1);
  ASSERT_EQ(page->RunStartChecks(), StartCheck::Start);
  // A stale play of another work must not survive the new start.
  auto stale = std::make_shared<App::WorkPlayData>();
  // These values differ from what a new start of work 2 must leave behind, so whatever survives of
  // the old play can be told apart. The play is stored after the page has opened and its checks
  // have passed, which leaves the tap on the start button as the step that must replace it.
  stale->workId = 4;
  stale->turnCount = 2;
  stale->workResponse.experience = 99;
  stale->reward.emplace_back();
  App::AppliSaveData::SetWorkPlayData(0, stale);

  // Opening the page sends requests of its own; counting from here leaves just those that follow
  // the tap.
  const std::size_t before = home.Paths().size();
  ASSERT_TRUE(TapIn(page, "StartButton"));
  ASSERT_TRUE(Idle());
  const std::vector<std::string> paths = home.Paths();
  ASSERT_GT(paths.size(), before);
  EXPECT_EQ(std::count(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end(), "work/start"), 1);
  const auto entries = home.server().Log().Entries();
  // Searches from the newest entry back, so the post examined is that of the latest start.
  const auto start =
      std::find_if(entries.rbegin(), entries.rend(), [](const auto& e) { return e.path == "work/start"; });
  ASSERT_NE(start, entries.rend());
  const boost::json::object& post = start->post.as_object();
  EXPECT_EQ(post.at("workId").to_number<int>(), 2);
  EXPECT_EQ(post.at("deckNo").to_number<int>(), deck->deckNo);
  EXPECT_EQ(post.at("usedAp").to_number<int>(), 1);

  const std::shared_ptr<App::WorkPlayData>& saved = App::AppliSaveData::GetWorkPlayData(0);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->workId, 2);
  EXPECT_EQ(saved->deckNo, deck->deckNo);
  EXPECT_EQ(saved->level, 2);
  EXPECT_FALSE(saved->skip);
  EXPECT_EQ(saved->turnCount, 0) << "nothing of the earlier play";
  // The start's own answer stays (the stale play's does not).
  EXPECT_EQ(saved->workResponse.experience, Player::UserData::experience());
  // The stale play's 99 is ruled out by itself, since the comparison above would also pass if the
  // player's experience happened to be 99.
  EXPECT_NE(saved->workResponse.experience, 99);
  EXPECT_TRUE(saved->reward.empty());
}

TEST_F(WorkDetailPage, TooFewPointsOpenTheRecoveryAndSendNothing) {
  WorkDetailScene* page = OpenDetail(2);
  ASSERT_NE(page, nullptr);
  // Changed after the page has opened, so the checks have to read the player's points at the time
  // of the tap and not keep those from the page's set-up.
  Player::UserData::set_apStock(0);
  Player::UserData::set_apRecoveryAt("2099-01-01 00:00:00");
  ASSERT_EQ(page->RunStartChecks(), StartCheck::PointShortage);
  const std::size_t before = home.Paths().size();
  ASSERT_TRUE(TapIn(page, "StartButton"));
  ASSERT_TRUE(Idle());
  const std::vector<std::string> paths = home.Paths();
  // The shortage must be caught in the app: a start that went out and was refused by the server
  // would fail here.
  EXPECT_EQ(std::count(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end(), "work/start"), 0);
  // The page must not count as started, and the player stays on it.
  EXPECT_FALSE(page->isStartedWork());
  EXPECT_EQ(home.session->CurrentPage(), WorkDetailScene::kPageName);
}

TEST_F(WorkDetailPage, TheGaugeStopsAtTheStageScoreAndTheSkipSwitchIsSaved) {
  WorkDetailScene* page = OpenDetail(2);
  ASSERT_NE(page, nullptr);
  WorkPowerGauge* gauge = page->_workPowerGauge.get();
  ASSERT_NE(gauge, nullptr);
  // The gauge counts up over several frames, so its values are compared once it has stopped.
  // Reading earlier could pass on a total still on its way past the maximum.
  ASSERT_TRUE(home.StepUntil([&] { return !gauge->isCounting(); }));
  EXPECT_LE(gauge->totalValue(), gauge->maxValue());
  // Without this, a gauge left at 0 of 0 would satisfy the comparison above and prove nothing.
  EXPECT_GT(gauge->maxValue(), 0);
  // The strongest boost: the gain of a full team passes the stage score.
  ASSERT_TRUE(TapIn(page, "BoostRow/Boost4"));
  // The new boost sets the gauge counting again, so a second wait is needed before its total is
  // read.
  ASSERT_TRUE(home.StepUntil([&] { return !gauge->isCounting(); }));
  EXPECT_EQ(page->SelectedAp(), 5);
  EXPECT_LE(gauge->totalValue(), gauge->maxValue());
  // The label has to show the limited total, not the larger gain behind it.
  EXPECT_EQ(TextOf(gauge->_totalValueText), std::to_string(gauge->totalValue()));

  // The switch is compared with its earlier value, so the test holds whichever way the setting
  // stood before.
  const bool skip = App::AppliSaveData::data().workAnimationSkip;
  ASSERT_TRUE(TapIn(page, "SkipButton"));
  EXPECT_EQ(App::AppliSaveData::data().workAnimationSkip, !skip);
  EXPECT_EQ(page->_skipImage->activeSelf(), !skip);
}

}  // namespace
}  // namespace Velmo::WorkTests
