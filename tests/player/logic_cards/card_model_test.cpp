// The card model's derived values over a small master package: level and
// experience, the cap of the limit breaks, parameters in single precision,
// potential bits, lock and team membership.
#include <gtest/gtest.h>

#include "player/records/card.h"
#include "tests/player/logic_cards/cards_fixture.h"

namespace Velmo::Logic::Testing {
namespace {

using Player::AttributeType;
using Player::Card;
using Player::PotentialPosition;

using CardModelTest = CardsTest;

TEST_F(CardModelTest, LevelAndExperienceFollowTheLevelTable) {
  struct Case {
    std::int32_t experience, level, total, next;
  };
  // The values sit on both sides of the thresholds: 99 stays at level 1, while 100 reaches level 2
  // and then waits for 250. The 350 in the last case is where level 4 begins.
  const Case cases[] = {{0, 1, 0, 100}, {99, 1, 0, 100}, {100, 2, 100, 250}, {249, 2, 100, 250}, {250, 3, 250, 350}};
  for (const Case& c : cases) {
    const Card card = MakeCard(1, 301, c.experience, 3);
    EXPECT_EQ(card.Level(), c.level) << c.experience;
    EXPECT_EQ(card.TotalExp(), c.total) << c.experience;
    EXPECT_EQ(card.NextLevelExp(), c.next) << c.experience;
  }
}

TEST_F(CardModelTest, NoExperienceIsLevelOneEvenWhenTheFirstRowNeedsMore) {
  // These rows take the place of the fixture's; were its row at 0 still there, 4 experience would
  // give level 1. Zero experience reaches no row either, but is a case of its own.
  master.Table("card/level", {"id", "totalExperience"}, {{1, 5}, {2, 100}}).Load();
  EXPECT_EQ(MakeCard(1, 301, 0).Level(), 1);
  EXPECT_EQ(MakeCard(1, 301, 4).Level(), 0);  // no row reached
}

TEST_F(CardModelTest, EachLimitBreakRaisesTheCap) {
  // Level 50 begins at 250 + 100 * 47.
  const std::int32_t level50 = 250 + 100 * 47;
  struct Case {
    std::int32_t exceed, cap;
  };
  // The cap is the rarity's 80 levels less 10 for each of the 3 limit breaks still missing: one
  // break leaves two missing, so 80 - 2 * 10 = 60.
  for (const Case c : {Case{0, 50}, Case{1, 60}, Case{2, 70}, Case{3, 80}}) {
    const Card card = MakeCard(1, 301, level50, c.exceed);
    EXPECT_EQ(card.MaxLevel(), 80);
    EXPECT_EQ(card.CurrentLevelMax(), c.cap) << c.exceed;
    EXPECT_EQ(card.IsLevelMax(), c.cap == 50) << c.exceed;
  }
  // At the cap the next level's experience is the cap's own.
  EXPECT_EQ(MakeCard(1, 301, level50, 0).NextLevelExp(), level50);
  // Above the cap is not at it.
  EXPECT_FALSE(MakeCard(1, 301, level50 + 100, 0).IsLevelMax());
}

TEST_F(CardModelTest, ParametersRoundTheLevelPartAndTruncateTheSum) {
  const std::int32_t level40 = 250 + 100 * 37;
  Card card = MakeCard(1, 301, level40, 3);
  ASSERT_EQ(card.Level(), 40);
  // round(39 / 79 * 400) = 197 on top of the base 100.
  EXPECT_FLOAT_EQ(card.LevelParam(AttributeType::Berry), 197);
  EXPECT_EQ(card.Mentality(), 297);
  card.extendParam1 = 12.7f;
  EXPECT_EQ(card.Mentality(), 309);  // truncated, not rounded
  EXPECT_FLOAT_EQ(card.PotentialParam(AttributeType::Berry), 12.7f);
  // Citrus: 39 / 79 * 5 = 2.468 gives 2; Mint: 39 / 79 * 200 = 98.7 gives 99.
  EXPECT_EQ(card.Vitality(), 12);
  EXPECT_EQ(card.Beauty(), 149);
  // The total adds the truncated parameters, 309 + 149 + 12 = 470; with the fraction of 12.7 kept
  // it would be 470.7.
  EXPECT_FLOAT_EQ(card.TotalPerformance(), 309 + 149 + 12);
  EXPECT_FLOAT_EQ(card.GetAttributeValue(AttributeType::Sub), 0);
  EXPECT_FLOAT_EQ(card.GetAttributeValue(AttributeType::Mint), 149);

  // At level 1 the fraction is 0 / 79 and at level 80 it is 79 / 79, so the level part runs from 0
  // to the whole span, 500 - 100.
  const Card first = MakeCard(2, 301, 0);
  EXPECT_FLOAT_EQ(first.LevelParam(AttributeType::Berry), 0);
  const Card top = MakeCard(3, 301, 250 + 100 * 77, 3);
  ASSERT_EQ(top.Level(), 80);
  EXPECT_FLOAT_EQ(top.LevelParam(AttributeType::Berry), 400);
}

TEST_F(CardModelTest, AHalfRoundsAwayFromZero) {
  // A rarity of three levels and a span of 5: level 2 is 1 / 2 * 5.
  master.Table("card/rarity", {"id", "maxLevel"}, {{3, 3}})
      .Table("card", {"id", "rarity", "charaId", "attribute", "baseParam1", "maxParam1"}, {{301, 3, 1, 1, 0, 5}})
      .Load();
  const Card card = MakeCard(1, 301, 100, 3);
  ASSERT_EQ(card.Level(), 2);
  // Rounding halves to even would give 2, so the 3 tells the two roundings apart.
  EXPECT_FLOAT_EQ(card.LevelParam(AttributeType::Berry), 3);  // 1 / 2 * 5 = 2.5
}

TEST_F(CardModelTest, ARarityOfOneLevelOrAnUnknownMasterGivesZeroNotADivisionByZero) {
  // Rarity 4 has one level, which makes the divisor, max level minus one, zero. The level part
  // must then be 0 and leave the base of 10.
  const Card single = MakeCard(1, 401, 0, 3);
  EXPECT_EQ(single.MaxLevel(), 1);
  EXPECT_FLOAT_EQ(single.LevelParam(AttributeType::Citrus), 0);
  EXPECT_EQ(single.Vitality(), 10);

  // No card row has id 999, so the master reads as id 0 with a max level of 0.
  const Card unknown = MakeCard(2, 999, 500);
  EXPECT_EQ(unknown.Master().id, 0);
  EXPECT_EQ(unknown.MaxLevel(), 0);
  EXPECT_EQ(unknown.Mentality(), 0);
  EXPECT_EQ(unknown.Name(), "") << "no member, no name";
  EXPECT_EQ(unknown.Series(), "");
}

TEST_F(CardModelTest, PotentialBitsUseFourBitsPerDepth) {
  Card card = MakeCard(1, 301);
  // 0x1F sets bits 0 to 4. A position's bit is (depth - 1) * 4 + position, with LEFT at 0, BOTTOM
  // at 3 and CENTER at 4, so the centre of one depth shares its bit with LEFT of the next.
  card.flagCharmBoard = 0x1F;
  for (PotentialPosition p :
       {PotentialPosition::LEFT, PotentialPosition::TOP, PotentialPosition::RIGHT, PotentialPosition::BOTTOM}) {
    EXPECT_TRUE(card.IsOpenedPotential(1, p));
  }
  EXPECT_TRUE(card.IsOpenedPotential(1, PotentialPosition::CENTER));  // bit 4
  EXPECT_TRUE(card.IsOpenedPotential(2, PotentialPosition::LEFT));    // the same bit
  EXPECT_FALSE(card.IsOpenedPotential(2, PotentialPosition::TOP));
  EXPECT_EQ(card.BoardMap().size(), 2u);
  // Four positions count per board: four at depth 1 and LEFT at depth 2 make 5 of 2 * 4. CENTER is
  // left out, or bit 4 would count twice.
  EXPECT_EQ(card.GetOpenedPotentialCount(), 5);
  EXPECT_EQ(card.GetMaxPotentialCount(), 8);
  EXPECT_FLOAT_EQ(card.GetPotentialOpenedRate(), 5.0f / 8.0f);

  // Depth 16 ends at bit 15 * 4 + 3 = 63, the sign bit, so the flag is negative here and the bit
  // must still read as set.
  card.flagCharmBoard = static_cast<std::int64_t>(1ULL << 63);
  EXPECT_TRUE(card.IsOpenedPotential(16, PotentialPosition::BOTTOM));  // the top bit
}

TEST_F(CardModelTest, ACardWithoutBoardsHasARateOfZero) {
  Card card = MakeCard(1, 302);  // Mint rarity 3 has no boards
  // Eight bits are set, but bits count only where a board exists, and a maximum of 0 must not turn
  // the rate into 0 / 0.
  card.flagCharmBoard = 0xFF;
  EXPECT_EQ(card.GetMaxPotentialCount(), 0);
  EXPECT_EQ(card.GetOpenedPotentialCount(), 0);
  EXPECT_FLOAT_EQ(card.GetPotentialOpenedRate(), 0);
}

TEST_F(CardModelTest, LocksAndFavouritesKeepACardOutOfSales) {
  Player::UserData::set_mypageFavoriteUserCardId(2);
  Player::UserData::set_profileFavoriteUserCardId(3);
  Card locked = MakeCard(1, 301);
  locked.flagProtection = 1;
  EXPECT_TRUE(locked.IsAnyLocked());
  EXPECT_TRUE(locked.IsProtected());
  // Either favourite locks a card without its protection flag: IsAnyLocked is the wider check,
  // IsProtected follows the flag alone.
  for (std::int32_t id : {2, 3}) {
    const Card favourite = MakeCard(id, 301);
    EXPECT_TRUE(favourite.IsAnyLocked()) << id;
    EXPECT_FALSE(favourite.IsProtected()) << id;
  }
  EXPECT_FALSE(MakeCard(4, 301).IsAnyLocked());
}

TEST_F(CardModelTest, MembershipComparesTheOwnedIdAndGivesSlotAndDeck) {
  Player::LessonDeck lesson;
  lesson.id = 7;
  // Slots count from zero and include the empty ones, held as 0, so card 11 is in slot 2.
  lesson.SetCardIdList({0, 0, 11});
  Player::WorkDeck work;
  work.id = 9;
  work.SetCardIdList({12});
  Player::UserDeck decks;
  decks.Lesson = {lesson};
  decks.Work = {work};
  Player::UserData::set_Deck(decks);

  const Card inLesson = MakeCard(11, 301);
  EXPECT_TRUE(inLesson.IsInDeck());
  EXPECT_EQ(inLesson.LessonDeckSlot(), 2);
  EXPECT_EQ(inLesson.LessonDeckId(), 7);
  EXPECT_EQ(inLesson.WorkDeckSlot(), -1);
  EXPECT_EQ(inLesson.WorkDeckId(), -1);
  const Card inWork = MakeCard(12, 301);
  EXPECT_TRUE(inWork.IsInDeck());
  EXPECT_EQ(inWork.WorkDeckSlot(), 0);
  EXPECT_EQ(inWork.WorkDeckId(), 9);
  // The ids are swapped on purpose: a comparison by master id would find 11 in the lesson deck.
  const Card none = MakeCard(301, 11);  // the master id of nothing in a deck
  EXPECT_FALSE(none.IsInDeck());
  EXPECT_FALSE(none.IsInLesson());
}

}  // namespace
}  // namespace Velmo::Logic::Testing
