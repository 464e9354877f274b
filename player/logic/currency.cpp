/*
 * Answers what the player owns by walking the lists of the stored player record on each call, so a
 * change in the store shows at once. Diamond amounts are summed over the matching entries, item
 * lookups stop at the first match, and tickets are counted entry by entry. Where an item's type
 * matters, it comes from the item master table, joined through the item id.
 */
#include "player/logic/currency.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;

// `part` picks the amount taken from a diamond entry; the three public sums differ in that alone.
template <class Part>
std::int32_t DiamondSum(Part part) {
  std::int64_t sum = 0;
  for (const Player::UserCurrency& currency : Player::UserData::data().Currency)
    if (currency.masterId == kDiamondCurrencyId) sum += part(currency);
  // Summing in 64 bits and clamping last keeps big totals from wrapping: two entries of
  // 2,000,000,000 give 2,147,483,647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t PaidDiamond() {
  return DiamondSum([](const Player::UserCurrency& c) { return c.paid; });
}

std::int32_t FreeDiamond() {
  return DiamondSum([](const Player::UserCurrency& c) { return c.free; });
}

std::int32_t TotalDiamond() {
  // Widened before the addition, since paid plus free could overflow 32 bits before the clamp is
  // reached.
  return DiamondSum([](const Player::UserCurrency& c) { return static_cast<std::int64_t>(c.paid) + c.free; });
}

Player::UserItem GetItemById(std::int32_t referenceId) {
  for (const Player::UserItem& item : Player::UserData::data().Item)
    if (item.itemId == referenceId) return item;
  return {};
}

std::int32_t GetEnhanceItemQuantity() {
  auto& items = MasterDataAccessor::item();
  for (const Player::UserItem& owned : Player::UserData::data().Item)
    if (items.Find(owned.itemId).type == "Enhance") return owned.number;
  return 0;
}

std::int32_t GetFriendPoint() {
  static MasterData::FirstMatchIndex<::DTO::Accessor::ItemMasterAccessor, std::string> byType(
      [](const ::DTO::DTOItem& row) { return std::optional<std::string>(row.type); });
  const ::DTO::DTOItem* friendItem = byType.Find(MasterDataAccessor::item(), "Friend");
  // An item row the player does not own still ends in 0, through the empty record of GetItemById.
  return friendItem ? GetItemById(friendItem->id).number : 0;
}

std::int32_t GetTicketNumBy(std::int32_t ticketMasterId) {
  const Engine::DateTime now = MasterData::DateTimeUtil::Now();
  std::int32_t count = 0;
  for (const Player::UserTicket& ticket : Player::UserData::data().Ticket) {
    if (ticket.ticketId != ticketMasterId) continue;
    std::optional<Engine::DateTime> expireAt = MasterData::DateTimeUtil::ParseTime(ticket.expireAt);
    if (!expireAt || now <= *expireAt) ++count;
  }
  return count;
}

}  // namespace Velmo::Logic
