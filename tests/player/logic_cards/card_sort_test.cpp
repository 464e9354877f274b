// The card list's order: one key, then the member, then the master card,
// all in one direction and stable; the filters after the order.
#include <gtest/gtest.h>

#include "player/logic/card_sort.h"
#include "tests/player/logic_cards/cards_fixture.h"

namespace Velmo::Logic::Testing {
namespace {

using Player::AttributeType;
using Player::Card;

const std::vector<AttributeType> kAll{AttributeType::Berry, AttributeType::Mint, AttributeType::Citrus};
const std::vector<std::int32_t> kMembers{1, 2, 3};

class CardSortTest : public CardsTest {
 protected:
  static std::vector<std::int32_t> Ids(const std::vector<const Card*>& cards) {
    std::vector<std::int32_t> ids;
    ids.reserve(cards.size());
    for (const Card* card : cards) ids.push_back(card->id);
    return ids;
  }
};

TEST_F(CardSortTest, ThreeKeysInOneDirectionAndTiesKeepStoredOrder) {
  // Stored order: two copies of 102 (chara 2) with equal keys, then the rest.
  const std::vector<Card> cards{MakeCard(1, 101), MakeCard(2, 102), MakeCard(3, 301), MakeCard(4, 102),
                                MakeCard(5, 201), MakeCard(6, 103), MakeCard(7, 302)};
  struct Case {
    EnumList::CardSortType key;
    bool ascending;
    std::vector<std::int32_t> ids;
  };
  const Case cases[] = {
      // rarity, then chara, then master, descending; 2 and 4 tie and keep order
      {EnumList::CardSortType::Rarity, false, {7, 3, 5, 6, 2, 4, 1}},
      {EnumList::CardSortType::Rarity, true, {1, 2, 4, 6, 5, 3, 7}},
      {EnumList::CardSortType::CreatedDate, false, {7, 6, 5, 4, 3, 2, 1}},
      {EnumList::CardSortType::None, false, {1, 2, 3, 4, 5, 6, 7}},
      {static_cast<EnumList::CardSortType>(12), true, {1, 2, 3, 4, 5, 6, 7}},
      // all level 1: chara then master decide
      {EnumList::CardSortType::Level, false, {6, 7, 2, 4, 3, 5, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ids(SortCards(cards, c.key, kAll, kMembers, c.ascending)), c.ids)
        << static_cast<int>(c.key) << (c.ascending ? " asc" : " desc");
  }
}

TEST_F(CardSortTest, ParameterKeysCompareTheDerivedValues) {
  Card strong = MakeCard(1, 101);
  strong.extendParam2 = 50;
  Card berry = MakeCard(2, 102);
  berry.extendParam1 = 20;
  const std::vector<Card> cards{MakeCard(3, 103), strong, berry};
  EXPECT_EQ(Ids(SortCards(cards, EnumList::CardSortType::Mint, kAll, kMembers, false)),
            (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_EQ(Ids(SortCards(cards, EnumList::CardSortType::Berry, kAll, kMembers, false)),
            (std::vector<std::int32_t>{2, 3, 1}));
  EXPECT_EQ(Ids(SortCards(cards, EnumList::CardSortType::TotalParam, kAll, kMembers, true)),
            (std::vector<std::int32_t>{3, 2, 1}));
}

TEST_F(CardSortTest, FiltersRunAfterTheOrderAndAnEmptyListHidesAll) {
  const std::vector<Card> cards{MakeCard(1, 101), MakeCard(2, 102), MakeCard(3, 103), MakeCard(4, 999)};
  EXPECT_EQ(Ids(SortCards(cards, EnumList::CardSortType::Rarity, {AttributeType::Mint, AttributeType::Berry}, kMembers,
                          false)),
            (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(Ids(SortCards(cards, EnumList::CardSortType::Rarity, kAll, {3}, false)), (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(SortCards(cards, EnumList::CardSortType::Rarity, {}, kMembers, false).empty());
  EXPECT_TRUE(SortCards(cards, EnumList::CardSortType::Rarity, kAll, {}, false).empty());
  // A card without master row has attribute 0 and chara 0.
  EXPECT_EQ(Ids(SortCards(cards, EnumList::CardSortType::Rarity, {AttributeType::Sub}, {0}, false)),
            (std::vector<std::int32_t>{4}));
}

}  // namespace
}  // namespace Velmo::Logic::Testing
