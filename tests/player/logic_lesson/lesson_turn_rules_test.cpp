// The rules of one lesson turn: the automatic choice, colour points,
// experience, drops and the synchro gauge, as tables over plain facts.
#include "player/logic/lesson_turn_rules.h"

#include <gtest/gtest.h>

namespace Velmo::PlayerTests {
namespace {

namespace LT = Logic::LessonTurn;
using LT::DeckCardFacts;

constexpr int kBerry = 1;
constexpr int kMint = 2;
constexpr int kCitrus = 3;

LT::Constants Shipped() {
  LT::Constants c;
  c.colorPoint = {6, 8, 10};
  c.charaExpFactor = {1.0F, 1.2F, 1.5F};
  c.colorfulCountMax = 3;
  c.bonusColorFactor = 1.5F;
  c.bonusCardExpFactor = 1.5F;
  c.colorfulDropBonus = 1;
  return c;
}

TEST(LessonTurnRulesTest, AutomaticChoice) {
  // Slot 0 holds card 100 in every deck below.
  const std::vector<DeckCardFacts> berryDeck = {
      {0, 100, 7, kBerry, 3}, {1, 101, 3, kBerry, 2}, {2, 102, 4, kMint, 3},
      {3, 103, 5, kBerry, 3}, {4, 104, 6, kBerry, 3},
  };
  const std::vector<DeckCardFacts> oneOfPartner = {
      {0, 100, 1, kMint, 1},  {1, 101, 2, kCitrus, 1}, {2, 102, 7, kMint, 1},
      {3, 103, 3, kBerry, 3}, {4, 104, 4, kBerry, 3},
  };
  const std::vector<DeckCardFacts> noMatch = {
      {0, 100, 1, kMint, 1}, {1, 101, 2, kMint, 2}, {2, 102, 3, kMint, 1}, {3, 103, 4, kMint, 2}, {4, 104, 5, kMint, 1},
  };
  const struct {
    const char* name;
    const std::vector<DeckCardFacts>* deck;
    int resting;
    int partnerChara;
    int partnerAttribute;
    int slot;
  } cases[] = {
      // No card of chara 7 left, three Berry cards, two of them rarity 3.
      {"attribute then rarity then slot", &berryDeck, 100, 7, kBerry, 3},
      // The resting card is the only one of the partner's character.
      {"resting card never chosen", &berryDeck, 100, 7, kMint, 2},
      {"the partner's character wins", &oneOfPartner, 0, 7, kBerry, 2},
      {"nothing matches: highest rarity, lowest slot", &noMatch, 0, 9, kBerry, 1},
      {"no card left: slot 0", nullptr, 0, 7, kBerry, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<DeckCardFacts> empty;
    EXPECT_EQ(LT::DecidePrioritizeDeckCardIndex(c.deck != nullptr ? *c.deck : empty, c.resting, c.partnerChara,
                                                c.partnerAttribute),
              c.slot);
  }
}

TEST(LessonTurnRulesTest, ColourPoints) {
  LT::Constants c = Shipped();
  const struct {
    float bonusFactor;
    int rarity;
    bool bonus;
    int points;
  } cases[] = {
      {1.5F, 3, true, 15},  {1.25F, 3, true, 13},  // 12.5 rounds away from zero
      {1.5F, 3, false, 10}, {1.5F, 1, false, 6},  {1.5F, 2, true, 12},
      {1.5F, 0, true, 0},   {1.5F, 4, false, 0},  // no such rarity
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.bonusFactor << " r" << k.rarity << " bonus " << k.bonus);
    c.bonusColorFactor = k.bonusFactor;
    EXPECT_EQ(LT::ColorAddPoint(c, k.rarity, k.bonus), k.points);
  }
}

TEST(LessonTurnRulesTest, Experience) {
  const LT::Constants c = Shipped();
  EXPECT_EQ(LT::CardExp(c, 100, 3, true), 50);  // 100 / 3 x 1.5
  EXPECT_EQ(LT::CardExp(c, 100, 3, false), 33);
  EXPECT_EQ(LT::CardExp(c, 100, 0, false), 0);  // no turns: nothing, not a division by zero
  EXPECT_EQ(LT::CharaExp(c, 90, 3, 1), 30);
  EXPECT_EQ(LT::CharaExp(c, 90, 3, 2), 36);
  EXPECT_EQ(LT::CharaExp(c, 90, 3, 3), 45);
  EXPECT_EQ(LT::CharaExp(c, 90, 3, 5), 30);  // no factor for another rarity
  EXPECT_EQ(LT::RoundToInt(-2.5F), -3);
}

TEST(LessonTurnRulesTest, Drops) {
  const LT::Constants c = Shipped();
  // The jewel of (rarity, attribute) is 1000 + 10 x rarity + attribute; a
  // drop's rarity is its item id's last digit.
  const LT::JewelOf jewel = [](int rarity, int attribute) { return 1000 + (10 * rarity) + attribute; };
  const LT::RarityOf rarity = [](const Logic::LessonDropItem& d) { return d.itemId % 10; };
  Logic::LessonChoiceInfo choice;
  choice.userCardId = 5;
  Logic::LessonDropItemSet set;
  set.normals = {{21, 2}, {33, 1}};
  set.skills = {{42, 4}};
  choice.dropItems = {set, Logic::LessonDropItemSet{{{51, 9}}, {}}};  // the second set is never used
  Logic::LessonChoiceInfo empty;
  empty.userCardId = 6;
  using D = std::vector<LT::Drop>;
  const struct {
    const char* name;
    const Logic::LessonChoiceInfo* choice;
    LT::DropFacts facts;
    D drops;
  } cases[] = {
      {"normal turn: partner's attribute", &choice, {false, false, kMint, kBerry}, D{{1011, 2}, {1031, 1}}},
      {"colourful skill turn: skills first, normals raised",
       &choice,
       {true, true, kMint, kBerry},
       D{{1022, 4}, {1011, 3}, {1031, 2}}},
      {"no choice record", nullptr, {true, true, kMint, kBerry}, D{}},
      {"choice without drop sets", &empty, {false, false, kMint, kBerry}, D{}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(LT::DropItems(c, k.choice, k.facts, jewel, rarity), k.drops);
  }
  // A missing turn record gives an empty turn: partner 0, no choices.
  Logic::Lesson lesson;
  const Logic::LessonTurnInfo missing = lesson.GetTurnData(4);
  EXPECT_EQ(missing.partnerIndex, 0);
  EXPECT_EQ(lesson.GetChoice(4, 5), nullptr);
}

TEST(LessonTurnRulesTest, GaugeFillsThenRunsAColourfulPeriod) {
  LT::SynchroGauge gauge{0, 20, 0, 3};
  EXPECT_FALSE(gauge.IsColorfulMode());
  gauge.AddPoint(15);
  EXPECT_FALSE(gauge.IsColorfulMode());
  gauge.AddPoint(15);  // capped at the most
  EXPECT_EQ(gauge.colorPoint, 20);
  EXPECT_TRUE(gauge.IsColorfulMode());
  EXPECT_EQ(gauge.colorfulCount, 0);  // just filled: the synchro animation follows
  for (int turn = 1; turn <= 2; ++turn) {
    gauge.UsePoint();
    EXPECT_TRUE(gauge.IsColorfulMode());
    EXPECT_EQ(gauge.colorfulCount, turn);
  }
  gauge.UsePoint();  // the last colourful turn empties the gauge
  EXPECT_EQ(gauge.colorPoint, 0);
  EXPECT_EQ(gauge.colorfulCount, 0);
  EXPECT_FALSE(gauge.IsColorfulMode());
}

}  // namespace
}  // namespace Velmo::PlayerTests
