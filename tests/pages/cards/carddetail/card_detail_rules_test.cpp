// The card detail rules on the content set's tables: a card of rarity 1
// (highest level 40, five levels of cap per limit break, three breaks),
// levels costing 10 x (level - 1) x level experience.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/testing/frame_harness.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "pages/cards/carddetail/card_detail_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Cards {
namespace {

constexpr std::int32_t kCommon = 101;  // rarity 1, member 1
constexpr std::int32_t kTop = 301;     // rarity 3: a reward on its last board

class CardDetailRulesTest : public ::testing::Test {
 protected:
  // The store lives in a runtime.
  Engine::Testing::FrameHarness harness{0.1};

  void SetUp() override {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::instance().UseFolder(std::string(VELMO_SHARE_DIR) + "/master");
    Player::UserData::set_data(Player::User());
  }
  void TearDown() override {
    Player::UserData::set_data(Player::User());
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
  }
  static Player::Card Owned(std::int32_t id, std::int32_t masterId, std::int32_t exceed = 0, int experience = 0) {
    Player::Card card{id, masterId, experience, exceed};
    return card;
  }
};

// Every division of the gauges is guarded: an empty span (the next level's
// row missing, or the same experience as this level's) reads full, and the
// share never leaves 0..1.
TEST_F(CardDetailRulesTest, TheGaugeFractionIsGuardedAndClamped) {
  struct Case {
    int experience, base, next;
    float gauge;
  };
  for (const Case& c : {Case{15, 10, 20, 0.5f}, Case{10, 10, 20, 0.0f}, Case{20, 20, 20, 1.0f}, Case{5, 20, 0, 1.0f},
                        Case{30, 10, 20, 1.0f}, Case{0, 10, 20, 0.0f},
                        Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max(), 1.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.experience << " " << c.base << " " << c.next);
    const float gauge = GaugeFraction(c.experience, c.base, c.next);
    EXPECT_TRUE(std::isfinite(gauge));
    EXPECT_FLOAT_EQ(gauge, c.gauge);
  }
}

TEST_F(CardDetailRulesTest, TheLevelBlockIsFullAndWithoutRemainderAtTheCap) {
  // Cap 40 - 5 x 3 = 25 without limit breaks.
  const Player::Card capped = Owned(1, kCommon, 0, LevelExperience(25));
  const LevelBlock top = LevelBlockOf(capped);
  EXPECT_EQ(top.level, 25);
  EXPECT_EQ(top.cap, 25);
  EXPECT_TRUE(top.atCap);
  EXPECT_FLOAT_EQ(top.gauge, 1.0f);
  EXPECT_EQ(top.remaining, 0);

  // Level 2 (20 experience) with 30 of the 60 that level 3 takes.
  const LevelBlock midway = LevelBlockOf(Owned(1, kCommon, 0, 40));
  EXPECT_EQ(midway.level, 2);
  EXPECT_EQ(midway.levelExp, 20);
  EXPECT_EQ(midway.remaining, 20);
  EXPECT_FLOAT_EQ(midway.gauge, 0.5f);
}

TEST_F(CardDetailRulesTest, PointsForExactlyTwoLevelsMakeLevelThreeTheMost) {
  // Level 1 to 3 takes 60 points.
  EnhancePlan plan(Owned(1, kCommon), 60);
  EXPECT_EQ(plan.maxLevel(), 3);
  EXPECT_EQ(plan.target(), 2);
  EXPECT_EQ(plan.UsePoint(), 20);
  EXPECT_FALSE(plan.CanDecrease());
  EXPECT_TRUE(plan.CanIncrease());
  EXPECT_TRUE(plan.CanSend());
  plan.Max();
  EXPECT_EQ(plan.after().Level(), 3);
  EXPECT_EQ(plan.UsePoint(), 60);
  EXPECT_EQ(plan.PointsAfter(), 0);
  EXPECT_FALSE(plan.CanIncrease());
  EXPECT_TRUE(plan.CanDecrease());
  plan.Decrease();
  EXPECT_EQ(plan.after().Level(), 2);
  EXPECT_FALSE(plan.CanDecrease());
}

TEST_F(CardDetailRulesTest, TooFewPointsForOneLevelDisableSendingAndRaising) {
  EnhancePlan plan(Owned(1, kCommon), 19);
  EXPECT_EQ(plan.maxLevel(), 1);
  EXPECT_EQ(plan.target(), 2);
  EXPECT_FALSE(plan.CanSend());
  EXPECT_FALSE(plan.CanIncrease());
  EXPECT_EQ(plan.PointsAfter(), 0);
}

// A target the level table lacks, or one below the card, never asks for
// negative points.
TEST_F(CardDetailRulesTest, ATargetWithoutARowAsksForNothing) {
  EnhancePlan plan(Owned(1, kCommon, 0, 40), 1000);
  plan.SetTarget(0);
  EXPECT_EQ(plan.UsePoint(), 0);
  EXPECT_FALSE(plan.CanSend());
  plan.SetTarget(500);
  EXPECT_EQ(plan.UsePoint(), 0);
}

TEST_F(CardDetailRulesTest, ADuplicateIsLockedOnceItWouldPassTheMostLimitBreaks) {
  const Player::Card card = Owned(1, kCommon, 1);
  ExceedPlan plan(card, {card, Owned(2, kCommon, 0), Owned(3, kCommon, 1), Owned(4, kCommon, 0), Owned(5, 102, 0)});
  ASSERT_EQ(plan.candidates().size(), 3u);  // another master and the card itself are left out
  plan.Toggle(0);                           // exceed 0: next = 1
  EXPECT_EQ(plan.NextExceed(), 1);
  EXPECT_TRUE(plan.candidates()[1].locked);   // 1 + 1 + 1 + 1 > 3
  EXPECT_FALSE(plan.candidates()[2].locked);  // 1 + 0 + 1 + 1 = 3
  plan.Toggle(1);                             // locked: no choice
  EXPECT_EQ(plan.SelectedCardIds(), (std::vector<std::int32_t>{2}));
  plan.Toggle(2);
  EXPECT_EQ(plan.SelectedCardIds(), (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(plan.NextExceed(), 2);
  EXPECT_TRUE(plan.CanSend());

  // The item tab clears the choice; back on the cards nothing is chosen.
  plan.SelectTab(1);
  EXPECT_EQ(plan.NextExceed(), 1);
  plan.SelectTab(0);
  EXPECT_TRUE(plan.SelectedCardIds().empty());
  EXPECT_FALSE(plan.CanSend());
}

TEST_F(CardDetailRulesTest, LockedAndFavouriteDuplicatesAreNeverChosen) {
  Player::UserData::set_mypageFavoriteUserCardId(3);
  Player::UserData::set_profileFavoriteUserCardId(4);
  Player::Card locked = Owned(2, kCommon);
  locked.flagProtection = 1;
  ExceedPlan plan(Owned(1, kCommon), {locked, Owned(3, kCommon), Owned(4, kCommon)});
  for (std::size_t row = 0; row < plan.candidates().size(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(plan.candidates()[row].anyLocked);
    EXPECT_TRUE(plan.candidates()[row].locked);
    plan.Toggle(row);
  }
  EXPECT_TRUE(plan.SelectedCardIds().empty());
}

TEST_F(CardDetailRulesTest, TheItemWayNeedsTheFlowerCostOfTheNextBreak) {
  const Player::Card card = Owned(1, kCommon, 1);
  ExceedPlan without(card, {});
  EXPECT_EQ(without.cost(), 10);
  ASSERT_NE(without.item().id, 0);
  EXPECT_EQ(without.item().type, "Flower");
  EXPECT_FALSE(without.canExceedByItem());
  Player::UserData::set_Item({Player::UserItem{1, without.item().id, 10}});
  ExceedPlan with(card, {});
  EXPECT_TRUE(with.canExceedByItem());
  with.SelectTab(1);
  EXPECT_TRUE(with.CanSend());
  EXPECT_TRUE(with.SelectedCardIds().empty());
}

// Four boards, three limit breaks: the third board's reward opens at 2,
// the last board's at 3.
TEST_F(CardDetailRulesTest, RewardConditionsFollowTheBoardLockRule) {
  const std::vector<CharmReward> top = CharmRewardsOf(PreviewCard(kTop), 4);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].exceed, 2);
  EXPECT_EQ(top[1].exceed, 3);
  EXPECT_GT(top[0].rewardTypeId, 0);
  EXPECT_GT(top[1].rewardTypeId, 0);
  EXPECT_TRUE(CharmRewardsOf(PreviewCard(kTop), 0).empty());
  EXPECT_TRUE(CharmRewardsOf(PreviewCard(kCommon), 4).empty());
}

TEST_F(CardDetailRulesTest, APreviewStandsAtTheHighestLevelWithEveryPieceOpen) {
  const Player::Card preview = PreviewCard(kCommon);
  EXPECT_EQ(preview.id, 0);
  EXPECT_EQ(preview.Level(), 40);
  EXPECT_FLOAT_EQ(preview.GetPotentialOpenedRate(), 1.0f);
}

TEST_F(CardDetailRulesTest, PagingWrapsAtBothEnds) {
  struct Case {
    std::size_t index, count, next, back;
  };
  for (const Case& c : {Case{0, 1, 0, 0}, Case{2, 3, 0, 1}, Case{0, 3, 1, 2}, Case{0, 0, 0, 0}, Case{3, 4, 0, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.index << " of " << c.count);
    EXPECT_EQ(NextIndex(c.index, c.count), c.next);
    EXPECT_EQ(BackIndex(c.index, c.count), c.back);
  }
}

// Deck membership first, then the lock, then the two favourites.
TEST_F(CardDetailRulesTest, TheFirstSaleRuleThatHoldsGivesTheRefusal) {
  Player::Card card = Owned(7, kCommon);
  EXPECT_EQ(SaleRefusal(card), 0);
  Player::UserData::set_profileFavoriteUserCardId(7);
  EXPECT_EQ(SaleRefusal(card), 829);
  Player::UserData::set_mypageFavoriteUserCardId(7);
  EXPECT_EQ(SaleRefusal(card), 828);
  card.flagProtection = 1;
  EXPECT_EQ(SaleRefusal(card), 827);
}

}  // namespace
}  // namespace Velmo::Pages::Cards
