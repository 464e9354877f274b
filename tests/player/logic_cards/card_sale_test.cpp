// What the sale popup lists: one row per flower item, summed in the order of
// each item's first card; the warning and the second confirmation.
#include <gtest/gtest.h>

#include "player/logic/card_sale.h"
#include "tests/player/logic_cards/cards_fixture.h"

namespace Velmo::Logic::Testing {
namespace {

using Player::Card;

using CardSaleTest = CardsTest;

TEST_F(CardSaleTest, ItemsAreSummedPerItemInTheOrderOfTheirFirstCard) {
  const std::vector<Card> owned{MakeCard(1, 101), MakeCard(2, 102),       MakeCard(3, 101, 0, 1),
                                MakeCard(4, 201), MakeCard(5, 301, 0, 2), MakeCard(6, 301, 0, 3),
                                MakeCard(7, 999)};
  struct Case {
    std::vector<int> picked;                // indexes into owned
    std::vector<std::pair<int, int>> rows;  // item id, quantity
    bool warning;
    std::vector<std::int32_t> rare;
  };
  const Case cases[] = {
      // two Berry rarity 1 (numbers 1 and 2 for 0 and 1 limit breaks), one Mint
      {{0, 1, 2}, {{61, 3}, {62, 1}}, false, {}},
      {{3}, {{71, 3}}, true, {}},
      {{0, 4}, {{61, 1}, {91, 30}}, true, {5}},
      // no sale row for 3 limit breaks: nothing; no master: item 0
      {{5, 6}, {{91, 0}, {0, 0}}, true, {6}},
  };
  for (const Case& c : cases) {
    std::vector<const Card*> cards;
    for (int i : c.picked) cards.push_back(&owned[static_cast<std::size_t>(i)]);
    const std::vector<CardSellResult> results = AggregateCardSale(cards);
    std::vector<std::pair<int, int>> rows;
    rows.reserve(results.size());
    for (const CardSellResult& r : results) rows.emplace_back(r.item.id, r.quantity);
    EXPECT_EQ(rows, c.rows) << c.picked.size();
    EXPECT_EQ(CardSaleNeedsWarning(results), c.warning) << c.picked.size();
    std::vector<std::int32_t> rare;
    for (const Card* card : RareCardsOfSale(cards)) rare.push_back(card->id);
    EXPECT_EQ(rare, c.rare);
  }
}

}  // namespace
}  // namespace Velmo::Logic::Testing
