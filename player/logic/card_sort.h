// The card list's order and filters: the player's cards ranked by one sort
// key, then the member, then the master card, all in one direction, with
// ties kept in stored order; then only the chosen attributes and members.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

#include "player/records/card.h"

namespace EnumList {

// The sort keys of the card list, as the saved setting numbers them;
// anything outside 1..8 keeps the stored order.
enum class CardSortType : std::int32_t {
  None = 0,
  Rarity = 1,
  Level = 2,
  TotalParam = 3,
  CreatedDate = 4,
  Berry = 5,
  Mint = 6,
  Citrus = 7,
  Abc = 8,
};
BOOST_DESCRIBE_ENUM(CardSortType, None, Rarity, Level, TotalParam, CreatedDate, Berry, Mint, Citrus, Abc)

}  // namespace EnumList

namespace Velmo::Logic {

// Pointers into `cards`, valid while it is unchanged. An empty filter list
// hides every card.
std::vector<const Player::Card*> SortCards(const std::vector<Player::Card>& cards, ::EnumList::CardSortType key,
                                           const std::vector<Player::AttributeType>& attributes,
                                           const std::vector<std::int32_t>& charaIds, bool ascending);

// The same, for a saved setting record with `type`, `attributeFilterList`
// and `charaIdFilterList`.
template <class Sort>
std::vector<const Player::Card*> SortCards(const std::vector<Player::Card>& cards, const Sort& sort, bool ascending) {
  return SortCards(cards, sort.type, sort.attributeFilterList, sort.charaIdFilterList, ascending);
}

}  // namespace Velmo::Logic
