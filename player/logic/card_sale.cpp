/*
 * Works out what a sale of cards would yield and whether it deserves a warning. AggregateCardSale
 * looks up an item and a quantity for each card and merges equal items; CardSaleNeedsWarning then
 * judges that result, while RareCardsOfSale looks at the cards themselves.
 */
#include "player/logic/card_sale.h"

#include <algorithm>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;

::DTO::DTOItem FlowerOf(const ::DTO::DTOCard& master) {
  for (const auto& item : MasterDataAccessor::item().All()) {
    if (item.type == "Flower" && item.attribute == master.attribute && item.rarity == master.rarity) return item;
  }
  return {};
}

std::int32_t NumberOf(const ::DTO::DTOCard& master, std::int32_t exceed) {
  for (const auto& row : MasterDataAccessor::cardSell().All()) {
    if (row.rarity == master.rarity && row.exceed == exceed) return row.number;
  }
  // A card without a sale row still gets an entry in the result, with quantity 0.
  return 0;
}

}  // namespace

std::vector<CardSellResult> AggregateCardSale(const std::vector<const Player::Card*>& cards) {
  std::vector<CardSellResult> results;
  for (const Player::Card* card : cards) {
    if (card == nullptr) continue;
    const ::DTO::DTOCard master = card->Master();
    const ::DTO::DTOItem item = FlowerOf(master);
    const std::int32_t quantity = NumberOf(master, card->exceed);
    // Merges by item id: cards giving 5 and 10 of the same item make one entry of 15. Cards
    // without a matching item share the entry of the blank item.
    auto entry = std::find_if(results.begin(), results.end(),
                              [&](const CardSellResult& result) { return result.item.id == item.id; });
    if (entry == results.end()) {
      results.push_back({item, quantity});
    } else {
      entry->quantity += quantity;
    }
  }
  return results;
}

// False for an empty result.
bool CardSaleNeedsWarning(const std::vector<CardSellResult>& results) {
  return std::any_of(results.begin(), results.end(), [](const CardSellResult& r) { return r.item.rarity > 1; });
}

std::vector<const Player::Card*> RareCardsOfSale(const std::vector<const Player::Card*>& cards) {
  std::vector<const Player::Card*> rare;
  for (const Player::Card* card : cards) {
    // Null pointers are skipped, as in AggregateCardSale.
    if (card != nullptr && card->Master().rarity > 2) rare.push_back(card);
  }
  return rare;
}

}  // namespace Velmo::Logic
