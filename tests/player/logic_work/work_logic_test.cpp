// The work rules: part skills of the top line, the passive score, the boost,
// the deal of the appeal cards, the appeal sets and the combos.
#include <algorithm>
#include <map>
#include <set>

#include "tests/player/logic_work/work_fixture.h"

namespace Velmo::PlayerTests {
namespace {

using Player::AttributeType;

// Keeps the order of the deal, so callers can compare sequences as well as contents.
std::vector<int> Ids(const std::vector<Player::Card>& cards) {
  std::vector<int> ids;
  ids.reserve(cards.size());
  for (const auto& card : cards) ids.push_back(card.id);
  return ids;
}

// Slot 0 is part 1 and slots 1 and 2 are part 2, so member 5 in slot 2 gets x1.5 through the row's
// second member column. Part 3 has no row here, and slots outside the line, such as -1 and 6, give
// the neutral 1.0 and no active skill.
TEST_F(WorkLogicTest, SlotsMapToPartsAndTheFirstRowOfAPartDecides) {
  const struct {
    int slot, chara;
    bool active;
    float value;
  } cases[] = {
      {0, 1, true, 2.0f},  {0, 2, false, 1.0f}, {1, 2, true, 1.5f},  {2, 5, true, 1.5f},
      {2, 3, false, 1.0f},  // part 2's second row lists member 3: only the first row counts
      {3, 1, false, 1.0f}, {5, 1, false, 1.0f}, {6, 1, false, 1.0f}, {-1, 1, false, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " member " + std::to_string(c.chara));
    EXPECT_EQ(Logic::IsActivePartSkill(1, 0, false, c.slot, c.chara), c.active);
    EXPECT_FLOAT_EQ(Logic::CalcPartSkillValue(1, 0, false, c.slot, c.chara), c.value);
  }
  EXPECT_EQ(Logic::GetDeckPartType(4), 3);
  EXPECT_FLOAT_EQ(Logic::GetPartSkillValue(2, 0, false, 1, 1), 1.0f);  // a work without a file
}

TEST_F(WorkLogicTest, EventWorksReadTheEventsPartSkills) {
  // One event row: part 3, member 4, x3.0. Slots 3 and 4 both belong to part 3, so the two checks
  // below hit the same row from different slots.
  workEvents->eventSkills = {{1, 3, 4, 0, 0, 0, 3.0f}};
  EXPECT_TRUE(Logic::IsActivePartSkill(1, 8, false, 3, 4));
  EXPECT_FLOAT_EQ(Logic::CalcPartSkillValue(1, 8, true, 4, 4), 3.0f);
  // With event id 0 this pair would be active at x2.0, so a false answer shows that a nonzero
  // event id replaces the normal rows and does not add to them.
  EXPECT_FALSE(Logic::IsActivePartSkill(1, 8, false, 0, 1));  // the normal file is not read
}

TEST_F(WorkLogicTest, ThePassiveScoreMultipliesInSlotOrderAndListsEachMemberOnce) {
  // Slots: member 1 (part 1, x2), member 2 (part 2, x1.5), member 1's second
  // card (part 2: no skill), member 5 (part 3: none), empty, member 3.
  Deck({1001, 1002, 1007, 1005, 0, 1003});
  // Starts with a stale entry to show that the call clears the list before filling it.
  std::vector<std::int32_t> members = {99};
  const float score = Logic::GetPassiveSkillScoreAndMember(1, 0, false, 1, AttributeType::Berry, 2, members);
  // By slot: 10x2x2.0 = 40, 20x2x1.5 = 60, 70x2 = 140, 50x2 = 100, nothing for the empty slot and
  // 30x2 = 60, together 400.
  EXPECT_FLOAT_EQ(score, 10 * 2 * 2.0f + 20 * 2 * 1.5f + 70 * 2 + 50 * 2 + 30 * 2);
  // The list holds members, not cards: 1 for card 1001 and 2 for card 1002. Members who add only
  // their plain value are left out.
  EXPECT_EQ(members, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(Logic::IsPassiveSkill(1, 0, false, 1));

  Deck({1003, 1001, 1004});  // nobody in a part of their skill
  EXPECT_FALSE(Logic::IsPassiveSkill(1, 0, false, 1));
  // Three cards of Mint 1 at x3 give 9 without any skill, and the members left from the call
  // before must be gone.
  EXPECT_FLOAT_EQ(Logic::GetPassiveSkillScoreAndMember(1, 0, false, 1, AttributeType::Mint, 3, members), 9.0f);
  EXPECT_TRUE(members.empty());
  // A card in slot 7 is not on the top line.
  Deck({0, 0, 0, 0, 0, 0, 1001});
  EXPECT_FALSE(Logic::IsPassiveSkill(1, 0, false, 1));
  // Total power, unlike the passive score, does count the card beyond the top line: 10 Berry, and
  // 30 once boosted by 3.
  EXPECT_FLOAT_EQ(Logic::GetDeckTotalPower(1, AttributeType::Berry, 0), 10.0f);
  EXPECT_FLOAT_EQ(Logic::CalcBoostPower(1, AttributeType::Berry, 3, 0), 30.0f);
}

TEST_F(WorkLogicTest, TheBoostComesFromTheConstantOfTheSpentPoints) {
  // Points 1 to 5 read their constant's value, so 5 points give 6. Points outside that range fall
  // back to 1, while a value that is not a number gives 0 and not the fallback.
  const std::map<int, int> cases = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 0} /* "x" */, {5, 6}, {6, 1}};
  for (auto [ap, boost] : cases) EXPECT_EQ(Logic::GetApBoostValue(ap), boost) << ap;
}

TEST_F(WorkLogicTest, AThreeCardTopLineAlwaysDealsItsThreeCardsShuffled) {
  // Empty slots are skipped, so these gaps still leave three cards to deal.
  Deck({1001, 0, 1002, 0, 1003});
  std::set<std::vector<int>> orders;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    Logic::SeedRandom(seed);
    std::vector<int> dealt = Ids(Logic::GetRandomAppealCardsFromDeck(1, 0));
    // Stored before the sort below, which would make all orders equal.
    orders.insert(dealt);
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<int>{1001, 1002, 1003}));
  }
  // Three cards have six possible orders; more than three of them must turn up over the 40 seeds.
  EXPECT_GT(orders.size(), 3u);  // the order varies
}

TEST_F(WorkLogicTest, ASixCardTopLineDealsThreeDifferentCardsOfIt) {
  Deck({1001, 1002, 1003, 1004, 1005, 1006, 1007});
  std::set<int> seen;
  // The fixture seeds the generator once and the rounds continue that sequence, so each round can
  // deal other cards while the whole run stays repeatable.
  for (int round = 0; round < 50; ++round) {
    const std::vector<int> dealt = Ids(Logic::GetRandomAppealCardsFromDeck(1, 0));
    ASSERT_EQ(dealt.size(), 3u);
    // A set drops duplicates, so size 3 means three different owned cards.
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 3u);
    seen.insert(dealt.begin(), dealt.end());
  }
  EXPECT_EQ(seen, (std::set<int>{1001, 1002, 1003, 1004, 1005, 1006}));  // never slot 7
}

TEST_F(WorkLogicTest, AShortTopLineDealsWhatItHas) {
  const struct {
    std::vector<int> slots;
    size_t dealt;
  } cases[] = {{{}, 0}, {{0, 0, 0, 0, 0, 0, 1001}, 0}, {{1001}, 1}, {{0, 1002, 1001}, 2}};
  // A short line is not padded: no cards deal none, one deals one and two deal two. A card in the
  // seventh slot alone also deals none.
  for (const auto& c : cases) {
    Player::WorkDeck deck;
    deck.deckNo = 1;
    deck.SetCardIdList(c.slots);
    user().Deck.Work = {deck};
    EXPECT_EQ(Logic::GetRandomAppealCardsFromDeck(1, 0).size(), c.dealt);
  }
}

TEST_F(WorkLogicTest, TheTutorialDealsItsDecksFirstCardFirst) {
  master.Table("tutorial/deck/work", {"id", "tutorialCardId", "tutorialViewCardId"},
               {{1, 1, 103}, {2, 2, 101}, {3, 3, 102}, {4, 4, 104}});
  // No work deck is filled in this test; the cards dealt come from the tutorial table.
  InTutorial(true);
  int firstAgain = 0;
  for (std::uint32_t seed = 0; seed < 30; ++seed) {
    Logic::SeedRandom(seed);
    const std::vector<int> dealt = Ids(Logic::GetRandomAppealCardsFromDeck(1, 0));
    ASSERT_EQ(dealt.size(), 3u);
    // The dealt card carries tutorialCardId 1 of the first row as its id, not the 103 of the view
    // column.
    EXPECT_EQ(dealt[0], 1);
    // Counts a seed at most once, even if both later cards repeat the first. Repeats are allowed
    // here, unlike in the normal deal.
    firstAgain += std::count(dealt.begin() + 1, dealt.end(), 1) > 0 ? 1 : 0;
  }
  EXPECT_GT(firstAgain, 0);  // the shuffled second or third card can be the first again
}

TEST_F(WorkLogicTest, TheSameSeedDealsAndDrawsTheSame) {
  Deck({1001, 1002, 1003, 1004, 1005, 1006});
  // Deal and draw run together, so one seed must fix both. The drawn sets are compared by card and
  // type; their ids are left out.
  auto play = [] {
    const auto cards = Logic::GetRandomAppealCardsFromDeck(1, 0);
    std::vector<std::pair<int, int>> drawn;
    for (const Set& set : Logic::GetAppealCardSet(1, cards, {})) drawn.emplace_back(set.card.id, int(set.type));
    return std::make_pair(Ids(cards), drawn);
  };
  Logic::SeedRandom(123);
  const auto first = play();
  // The first play has advanced the generator, so it must be seeded again before the second.
  Logic::SeedRandom(123);
  EXPECT_EQ(play(), first);
}

TEST_F(WorkLogicTest, SetsTakeNineNumbersAndKeepTheCarriedInFront) {
  const std::vector<Player::Card> cards = {CardOf(1001), CardOf(1002), CardOf(1003)};
  // Without cards there is nothing to draw from, so the result is empty and not five blank sets.
  EXPECT_TRUE(Logic::GetAppealCardSet(1, {}, {}).empty());
  // The counter is static and may already have moved, so the ids below are checked relative to
  // this start.
  const std::int32_t start = Logic::cardSetId();
  const std::vector<Set> fresh = Logic::GetAppealCardSet(1, cards, {});
  ASSERT_EQ(fresh.size(), 5u);
  // Nine numbers are taken although five sets come back; the sets use the first five.
  EXPECT_EQ(Logic::cardSetId(), start + 9);
  for (size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(fresh[i].id, start + static_cast<int>(i));

  // Negative ids cannot be mistaken for fresh ones from the counter, so finding them in front
  // proves that the carried sets were kept as they were.
  const std::vector<Set> carried = {SetOf(1001, Type::Cool, -5), SetOf(1003, Type::Heart, -6)};
  const std::vector<Set> next = Logic::GetAppealCardSet(1, cards, carried);
  ASSERT_EQ(next.size(), 5u);
  EXPECT_EQ(next[0].id, -5);
  EXPECT_EQ(next[1].id, -6);
  // With two carried, the three new sets take start + 9 to start + 11. The counter still moves by
  // the full nine, to start + 18.
  EXPECT_EQ(next[2].id, start + 9);
  EXPECT_EQ(next[4].id, start + 11);
  EXPECT_EQ(Logic::cardSetId(), start + 18);
}

TEST_F(WorkLogicTest, TypesAndCardsAreDrawnUniformlyAndApart) {
  const std::vector<Player::Card> cards = {CardOf(1001), CardOf(1002), CardOf(1003)};
  std::map<int, int> types, owned;
  std::map<std::pair<int, int>, int> pairs;
  const int rounds = 3000;
  for (int i = 0; i < rounds; ++i) {
    for (const Set& set : Logic::GetAppealCardSet(1, cards, {})) {
      ++types[int(set.type)];
      ++owned[set.card.id];
      ++pairs[{int(set.type), set.card.id}];
    }
  }
  // 3000 rounds of five sets make 15000 samples. For a share of 1/3 the standard deviation is
  // about 0.004, so the 0.02 tolerance leaves about five of them.
  const double sets = rounds * 5.0;
  for (auto [type, n] : types) EXPECT_NEAR(n / sets, 1.0 / 3, 0.02) << "type " << type;
  for (auto [id, n] : owned) EXPECT_NEAR(n / sets, 1.0 / 3, 0.02) << "card " << id;
  // Three types by three cards make nine pairs. If type and card are drawn independently, each
  // pair has 1/3 x 1/3 = 1/9; a link between them would shift these shares even with both single
  // counts even.
  EXPECT_EQ(pairs.size(), 9u);
  for (auto [pair, n] : pairs) EXPECT_NEAR(n / sets, 1.0 / 9, 0.015);
}

TEST_F(WorkLogicTest, TheTutorialFixesItsFirstThreeSets) {
  InTutorial(true);
  // Card 1002 stands first on purpose: the fixed sets must take the first card handed in, not the
  // lowest id.
  const std::vector<Player::Card> cards = {CardOf(1002), CardOf(1001), CardOf(1003)};
  const std::vector<Set> sets = Logic::GetAppealCardSet(1, cards, {});
  // Only the first three sets are fixed; the last two are not checked for type or card.
  ASSERT_EQ(sets.size(), 5u);
  const Type fixed[] = {Type::Heart, Type::Star, Type::Cool};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sets[i].type, fixed[i]);
    EXPECT_EQ(sets[i].card.id, 1002);
  }
}

TEST_F(WorkLogicTest, ThreePicksMakeTheirCombo) {
  // Slot index 6 holds 1004, so that card is owned and in the deck but off the top line.
  Deck({1001, 1002, 1003, 0, 0, 0, 1004});
  // One card in three types is a Straight, one type on three cards a Flush, and both at once a
  // StraightFlush. Two alike out of three stay Normal. The last row would be a Flush, but 1005 is
  // not in the deck.
  const struct {
    Set a, b, c;
    Chance combo;
  } cases[] = {
      {SetOf(1001, Type::Heart), SetOf(1002, Type::Star), SetOf(1003, Type::Cool), Chance::Normal},
      {SetOf(1001, Type::Heart), SetOf(1001, Type::Star), SetOf(1001, Type::Cool), Chance::Straight},
      {SetOf(1001, Type::Star), SetOf(1002, Type::Star), SetOf(1003, Type::Star), Chance::Flush},
      {SetOf(1002, Type::Cool), SetOf(1002, Type::Cool), SetOf(1002, Type::Cool), Chance::StraightFlush},
      {SetOf(1001, Type::Heart), SetOf(1001, Type::Heart), SetOf(1002, Type::Star), Chance::Normal},
      // A card no longer on the top line (slot 7 is not) spoils the combo.
      {SetOf(1004, Type::Star), SetOf(1004, Type::Star), SetOf(1004, Type::Star), Chance::Normal},
      {SetOf(1001, Type::Star), SetOf(1002, Type::Star), SetOf(1005, Type::Star), Chance::Normal},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Logic::CalcActiveSkill(1, c.a, c.b, c.c, 0), c.combo)
        << c.a.card.id << "/" << int(c.a.type) << " " << c.b.card.id << "/" << int(c.b.type) << " " << c.c.card.id
        << "/" << int(c.c.type);
  }
}

TEST_F(WorkLogicTest, TheSkipScoreIsThreeTurnsOfTheAppealCardsTimesTheBoost) {
  EXPECT_FLOAT_EQ(Logic::CalcSkipScore(AttributeType::Berry, {}, 3), 0.0f);
  // The Berry values sum to 60; three turns make 180 and the boost of 2 makes 360.
  EXPECT_FLOAT_EQ(Logic::CalcSkipScore(AttributeType::Berry, {CardOf(1001), CardOf(1002), CardOf(1003)}, 2),
                  (10 + 20 + 30) * 3 * 2.0f);
  // Card 1001 has Berry 10, yet asking for Sub gives 0 whatever the boost.
  EXPECT_FLOAT_EQ(Logic::CalcSkipScore(AttributeType::Sub, {CardOf(1001)}, 2), 0.0f);
}

}  // namespace
}  // namespace Velmo::PlayerTests
