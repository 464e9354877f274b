// Diamonds, owned items, tickets and friend points from the stored player
// record. Lookups over the player's lists take the first match in list
// order; where a caller needs a record in any case, nothing found gives a new
// empty record that the store does not hold.
#pragma once

#include <cstdint>

#include "player/records/user_tables.h"

namespace Velmo::Logic {

// The currency master id of diamonds. The currency list also carries other
// currencies, which the diamond sums leave out.
inline constexpr std::int32_t kDiamondCurrencyId = 1;

std::int32_t PaidDiamond();
std::int32_t FreeDiamond();
std::int32_t TotalDiamond();

// The owned item of an item master id (not a row id); an empty record
// (all 0) when the player holds none.
Player::UserItem GetItemById(std::int32_t referenceId);
// The number of the first owned item whose item row is of type "Enhance".
std::int32_t GetEnhanceItemQuantity();
// The number held of the first item row of type "Friend"; 0 when none.
std::int32_t GetFriendPoint();
// Ticket entries of that ticket id that have not expired: their `expireAt`
// does not read, or now is at or before it.
std::int32_t GetTicketNumBy(std::int32_t ticketMasterId);

}  // namespace Velmo::Logic
