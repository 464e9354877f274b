// The rules of the term contents on plain rows: which lottery each counter
// shows, which per-term key visual shows, how many rank blocks are filled,
// which ended terms owe the player a rank popup, and which term blocks say
// the ranking is being counted. Layouts with fewer entries than the tables
// have rows leave the extra rows out. The clock face's hands follow its
// stepped frames.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/testing/frame_harness.h"
#include "engine/ui/material.h"
#include "pages/event/shared/event_ccp_top_container.h"
#include "pages/event/shared/event_dvr_term_rules.h"

namespace Velmo::Pages::Event {
namespace {

::DTO::DTOEventDvrLottery Lottery(int id, int lotteryId) {
  ::DTO::DTOEventDvrLottery row;
  row.id = id;
  row.lotteryId = lotteryId;
  return row;
}

TEST(EventKindRules, EachLotteryCounterShowsTheRowOfItsNumber) {
  using Ids = std::vector<std::optional<std::int32_t>>;
  struct Case {
    std::vector<::DTO::DTOEventDvrLottery> rows;
    std::size_t counters;
    Ids expected;
  };
  const std::vector<Case> cases = {
      // Rows 1, 2 and 4 over four counters: the third hides.
      {{Lottery(1, 11), Lottery(2, 12), Lottery(4, 14)}, 4, Ids{11, 12, std::nullopt, 14}},
      // More rows than counters: the extra rows have nowhere to show.
      {{Lottery(1, 11), Lottery(2, 12), Lottery(3, 13)}, 2, Ids{11, 12}},
      // Rows out of order still go to the counter of their number.
      {{Lottery(2, 12), Lottery(1, 11)}, 3, Ids{11, 12, std::nullopt}},
      {{}, 2, Ids{std::nullopt, std::nullopt}},
      {{Lottery(1, 11)}, 0, Ids{}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(LotteryCounterLotteries(cases[i].rows, cases[i].counters), cases[i].expected) << "case " << i;
}

TEST(EventKindRules, TheKeyVisualOfTheTermShowsAndATermPastTheObjectsShowsNone) {
  struct Case {
    std::int32_t term;
    std::size_t objects;
    KeyVisualChoice choice;
    std::size_t index;
  };
  const Case cases[] = {
      {0, 3, KeyVisualChoice::Unchanged, 0},  // between terms, or no term at all
      {-1, 3, KeyVisualChoice::Unchanged, 0}, {1, 3, KeyVisualChoice::ShowOne, 0}, {2, 3, KeyVisualChoice::ShowOne, 1},
      {3, 3, KeyVisualChoice::ShowOne, 2},    {4, 3, KeyVisualChoice::HideAll, 0},  // past the last object
      {1, 0, KeyVisualChoice::HideAll, 0},
  };
  for (const Case& c : cases) {
    const KeyVisual kv = KeyVisualOf(c.term, c.objects);
    EXPECT_EQ(kv.choice, c.choice) << "term " << c.term << " of " << c.objects;
    if (c.choice == KeyVisualChoice::ShowOne) {
      EXPECT_EQ(kv.index, c.index) << "term " << c.term;
    }
  }
}

TEST(EventKindRules, RankBlocksAreFilledForTheTermsTheLayoutHasRoomFor) {
  EXPECT_EQ(RankBlocksFilled(3, 3), 3u);
  EXPECT_EQ(RankBlocksFilled(4, 3), 3u) << "a fourth term has no block";
  EXPECT_EQ(RankBlocksFilled(2, 3), 2u);
  EXPECT_EQ(RankBlocksFilled(3, 0), 0u);
}

Logic::EventRankingScore Score(std::int32_t term, bool joined, std::int32_t rank = 5) {
  Logic::EventRankingScore score;
  score.scheduleId = term;
  score.isJoin = joined;
  score.ranking = rank;
  return score;
}

TEST(EventKindRules, ARankPopupIsOwedForEachEndedTermThePlayerJoinedAndNotYetShown) {
  using Shown = std::vector<App::AppliEventRankingResultPopupSchedules>;
  constexpr std::int32_t kEvent = 501;
  struct Case {
    const char* what;
    std::vector<TermScore> terms;
    Shown shown;
    std::vector<std::int32_t> owing;
  };
  const std::vector<Case> cases = {
      {"terms 1 and 2 ended, joined only 2 (the first own score stands in for term 1)",
       {{1, true, Score(2, true)}, {2, true, Score(2, true)}, {3, false, Score(2, true)}},
       {},
       {2}},
      {"shown before for this event", {{1, true, Score(1, true)}, {2, true, Score(2, true)}}, {{kEvent, 2}}, {1}},
      {"a record of another event does not count", {{2, true, Score(2, true)}}, {{502, 2}}, {2}},
      {"a term still running owes nothing", {{1, false, Score(1, true)}}, {}, {}},
      {"a score without the join mark owes nothing", {{1, true, Score(1, false)}}, {}, {}},
      {"no terms", {}, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TermsOwingRankPopup(kEvent, c.terms, c.shown), c.owing) << c.what;
}

TEST(EventKindRules, WhileTheRankingIsCountedOnlyTheLastTermShowsTheProgressingText) {
  EXPECT_TRUE(TermRankIsProgressing(3, 3));
  EXPECT_FALSE(TermRankIsProgressing(3, 2)) << "an earlier term shows its rank";
  EXPECT_FALSE(TermRankIsProgressing(3, 0));
  EXPECT_TRUE(TermRankIsProgressing(0, 0)) << "an event whose terms have no ids";
}

}  // namespace
}  // namespace Velmo::Pages::Event

namespace Velmo::Pages::Event {
namespace {

// The clock at its default speed (5 clock seconds a second): the long hand
// moves one 6-degree step every 12 seconds, and each clock's picture has a
// material of its own.
TEST(ClockAnimationTest, TheLongHandStepsSixDegreesEveryTwelveSeconds) {
  Engine::Testing::FrameHarness frames(0.5);
  const auto clock = [](const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    auto* image = object->AddComponent<Engine::Image>();
    auto* hands = object->AddComponent<ClockAnimation>();
    hands->_clockMaterial = "clock_hands";
    hands->_image = Engine::Handle<Engine::Image>(image);
    return image;
  };
  Engine::Image* first = clock("first");
  Engine::Image* second = clock("second");
  frames.Step();
  ASSERT_NE(first->material, nullptr);
  EXPECT_NE(first->material, second->material);
  EXPECT_EQ(first->material->shader(), "clock_hands");
  constexpr float kStep = 6.0F * 3.14159265F / 180.0F;
  const auto longHand = [&] { return first->GetMaterialFloat(ClockAnimation::kLongHandAngle).value_or(-1); };
  EXPECT_FLOAT_EQ(longHand(), 0.0F);
  // 11.5 s after the start the hand has not moved; at 12 s it has.
  frames.Step(22);
  EXPECT_FLOAT_EQ(longHand(), 0.0F);
  frames.Step(1);
  EXPECT_NEAR(longHand(), kStep, 1e-4);
  frames.Step(24);
  EXPECT_NEAR(longHand(), 2 * kStep, 1e-4);
  EXPECT_TRUE(first->GetMaterialFloat(ClockAnimation::kShortHandAngle).has_value());
}

}  // namespace
}  // namespace Velmo::Pages::Event
