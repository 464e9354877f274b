// The producer event's sums: the wheel's turn to the drawn slot, the gift
// panel's amounts, the boost a rehearsal starts at and the runs of the
// result page's level gauge, also over levels whose span is empty.
#include <gtest/gtest.h>

#include "pages/event/shared/event_prd_rules.h"

namespace Velmo::Pages::Event::PrdRules {
namespace {

TEST(EventPrdRouletteAngle, TurnsToTheDrawnSlotAfterTheFullTurns) {
  struct Case {
    int rows, order, turns;
    float angle;
  };
  const Case cases[] = {
      {8, 3, 0, 90.0f},  // two slots of 45 degrees
      {8, 1, 0, 0.0f},   // the first slot
      {8, 0, 0, 0.0f},   // a drawn row that is missing stops on the first slot
      {8, 8, 3, 315.0f - 1080.0f},
      {5, 2, 1, 72.0f - 360.0f},
      {0, 3, 1, -360.0f},  // no rows: whole turns only, no division by zero
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(RouletteAngle(c.rows, c.order, c.turns), c.angle) << c.rows << " rows, order " << c.order;
  }
}

TEST(EventPrdGiftPanel, TogglesOfferWhatIsHeldAndTheAllToggleGivesEverything) {
  EXPECT_TRUE(IsGiftToggleEnabled(50, 50));
  EXPECT_FALSE(IsGiftToggleEnabled(51, 50));
  EXPECT_FALSE(IsGiftToggleEnabled(0, 0)) << "giving all of nothing is no gift";
  EXPECT_TRUE(IsGiftToggleEnabled(0, 1));
  EXPECT_EQ(GiftRemaining(0, 120), 0);
  EXPECT_EQ(GiftRemaining(50, 120), 70);
  EXPECT_EQ(GiftRemaining(500, 120), 0);
  EXPECT_EQ(GiftAmount({{10, false}, {50, true}, {0, false}}, 120), 50);
  EXPECT_EQ(GiftAmount({{10, false}, {50, false}, {0, true}}, 120), 120);
  EXPECT_EQ(GiftAmount({{10, false}, {0, false}}, 120), 0);
}

TEST(EventPrdBoost, TheAskedBoostOrNoneWhenNoButtonOffersIt) {
  const std::vector<int> buttons = {1, 2, 3};
  EXPECT_EQ(BoostIndex(buttons, 3), 2u);
  EXPECT_EQ(BoostIndex(buttons, 1), 0u);
  // None matching: no button is chosen, so no boost is taken for the player.
  EXPECT_FALSE(BoostIndex(buttons, 5).has_value());
  EXPECT_FALSE(BoostIndex({}, 1).has_value());
  EXPECT_EQ(BoostIndex({2, 1, 2}, 2), 2u) << "the last button offering it";
}

// Level starts: level 1 at 0, 2 at 100, 3 at 250, 4 at 450.
const std::vector<std::int64_t> kLevels = {0, 100, 250, 450};

TEST(EventPrdGauge, WithinOneLevelOneRunFromBeforeToNow) {
  const auto steps = GaugeSteps({2, 150, 100, 250}, {2, 200, 100, 250}, kLevels);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].level, 2);
  EXPECT_DOUBLE_EQ(steps[0].from, 50.0 / 150.0);
  EXPECT_DOUBLE_EQ(steps[0].to, 100.0 / 150.0);
}

TEST(EventPrdGauge, TwoLevelsCrossedRunThreeTimes) {
  const auto steps = GaugeSteps({1, 50, 0, 100}, {3, 300, 250, 450}, kLevels);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].level, 1);
  EXPECT_DOUBLE_EQ(steps[0].from, 0.5);
  EXPECT_DOUBLE_EQ(steps[0].to, 1.0);
  EXPECT_EQ(steps[1].level, 2);
  EXPECT_DOUBLE_EQ(steps[1].from, 0.0);
  EXPECT_DOUBLE_EQ(steps[1].to, 1.0);
  EXPECT_EQ(steps[2].level, 3);
  EXPECT_DOUBLE_EQ(steps[2].from, 0.0);
  EXPECT_DOUBLE_EQ(steps[2].to, 0.25);
}

TEST(EventPrdGauge, AnEmptyLevelSpanCountsAsFullInsteadOfDividingByZero) {
  // n = t before and now (the top of the table, or a bad row).
  const auto steps = GaugeSteps({4, 450, 450, 450}, {4, 450, 450, 450}, kLevels);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_DOUBLE_EQ(steps[0].from, 1.0);
  EXPECT_DOUBLE_EQ(steps[0].to, 1.0);
  EXPECT_DOUBLE_EQ(LevelRatio(10, 20, 20), 1.0);
  EXPECT_DOUBLE_EQ(LevelRatio(500, 0, 100), 1.0) << "clamped";
}

TEST(EventPrdGauge, NextExperienceContinuesTheLastStepPastTheTable) {
  EXPECT_EQ(NextExperience(kLevels, 1), 100);
  EXPECT_EQ(NextExperience(kLevels, 3), 450);
  EXPECT_EQ(NextExperience(kLevels, 4), 650);
  EXPECT_EQ(NextExperience(kLevels, 5), 850);
  EXPECT_EQ(NextExperience({}, 2), 0);
}

}  // namespace
}  // namespace Velmo::Pages::Event::PrdRules
