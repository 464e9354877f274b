// The arithmetic of a purchase, in whole numbers: how many pieces the
// player can take at once, and what the counts cost. A price below 1 (a
// faulty row) or a negative holding allow no purchase at all, so no
// division by zero and no request for a row the shop cannot price.
#pragma once

#include <cstdint>

namespace Velmo::Pages::Shop {

// min(remaining, diamonds / price), never below 0.
std::int32_t PurchaseLimit(std::int64_t remaining, std::int64_t totalDiamonds, std::int64_t price);

// What `count` pieces cost, each factor bounded by the int32 range.
std::int64_t PurchaseCost(std::int64_t count, std::int64_t price);

}  // namespace Velmo::Pages::Shop
