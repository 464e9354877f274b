// What a sale of cards yields, as the sale popup lists it before the server
// decides: per card the first "Flower" item of its attribute and rarity, in
// the sale table's number for its rarity and limit breaks, summed per item
// in the order of each item's first card.
#pragma once

#include <cstdint>
#include <vector>

#include "masterdata/records/item.h"
#include "player/records/card.h"

namespace Velmo::Logic {

struct CardSellResult {
  ::DTO::DTOItem item;  // all zero when no flower item matches
  std::int32_t quantity = 0;
};

std::vector<CardSellResult> AggregateCardSale(const std::vector<const Player::Card*>& cards);
// Whether the sale yields an item above the lowest rarity: the popup warns.
bool CardSaleNeedsWarning(const std::vector<CardSellResult>& results);
// The cards of rarity 3 and higher: the sale asks once more before it goes.
std::vector<const Player::Card*> RareCardsOfSale(const std::vector<const Player::Card*>& cards);

}  // namespace Velmo::Logic
