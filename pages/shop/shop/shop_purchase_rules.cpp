/*
 * Computes the piece limit and the cost of a purchase from its arguments alone, in 64 bits.
 */
#include "pages/shop/shop/shop_purchase_rules.h"

#include <algorithm>
#include <limits>

namespace Velmo::Pages::Shop {

std::int32_t PurchaseLimit(std::int64_t remaining, std::int64_t totalDiamonds, std::int64_t price) {
  if (price < 1 || remaining < 1 || totalDiamonds < 1) return 0;
  // Rounds down: 299 diamonds at 100 pay for 2.
  const std::int64_t affordable = totalDiamonds / price;
  const std::int64_t limit = std::min(remaining, affordable);
  // Bounded before the cast, which would otherwise turn a larger value into a different number.
  return static_cast<std::int32_t>(std::min<std::int64_t>(limit, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t PurchaseCost(std::int64_t count, std::int64_t price) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (count < 1 || price < 1) return 0;
  // Both bounded by the int32 range, so the product fits.
  return std::min(count, kMax) * std::min(price, kMax);
}

}  // namespace Velmo::Pages::Shop
