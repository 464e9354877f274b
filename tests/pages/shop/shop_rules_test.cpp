/*
 * Checks the purchase arithmetic of the shop and the texts of its purchase history. The limit and
 * cost tests feed plain numbers to functions and share no state. The date test swaps the zone of
 * the shared wall clock, so it has to put it back before the next test runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/date_time.h"
#include "pages/shop/shop/currency_history_rules.h"
#include "pages/shop/shop/shop_purchase_rules.h"

namespace Velmo::Pages::Shop {
namespace {

// The limit is the smaller of the stock and diamonds / price rounded down: 250 / 100 gives 2
// although 5 remain. A price of 0 or less must give 0, never a division by it.
TEST(PurchaseLimit, IsTheSmallerOfStockAndWhatTheDiamondsPayInWholeNumbers) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* name;
    std::int64_t remaining, diamonds, price;
    std::int32_t limit;
  };
  const Case cases[] = {
      {"stock bounds", 5, 250, 100, 2},
      {"diamonds short", 5, 99, 100, 0},
      {"stock out", 0, 10000, 100, 0},
      {"price of 0 sells nothing", 5, 250, 0, 0},
      {"negative price sells nothing", 5, 250, -3, 0},
      {"negative holding", 5, -1, 100, 0},
      // In single precision 16777217 / 1 floors to 16777216.
      {"above 2^24 stays exact", kMax, 16777217, 1, 16777217},
      {"unlimited event stock", kMax, kMax, 1, static_cast<std::int32_t>(kMax)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PurchaseLimit(c.remaining, c.diamonds, c.price), c.limit);
  }
}

// big * big is about 4.6e18 and still fits 64 bits, so the expected value does not overflow
// either.
TEST(PurchaseCost, MultipliesWithoutOverflowAndCountsNothingBelowOne) {
  EXPECT_EQ(PurchaseCost(2, 100), 200);
  EXPECT_EQ(PurchaseCost(0, 100), 0);
  EXPECT_EQ(PurchaseCost(3, 0), 0);
  const std::int64_t big = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(PurchaseCost(big, big), big * big);
}

// Only a JSON object fills placeholders; with any other input listed here the text comes back
// unchanged.
TEST(HistoryTexts, FillJsonMembersInOrderAndLeaveAnythingElse) {
  struct Case {
    const char* name;
    const char* json;
    const char* filled;
  };
  const Case cases[] = {
      {"object", R"({"count":3,"name":"box"})", "3 of box [:none:]"},
      {"array", R"([1,2])", "[:count:] of [:name:] [:none:]"},
      {"empty", "", "[:count:] of [:name:] [:none:]"},
      {"unreadable", "{count:", "[:count:] of [:name:] [:none:]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FillJsonPlaceholders("[:count:] of [:name:] [:none:]", c.json), c.filled);
  }
  // A repeated placeholder is filled at both places.
  EXPECT_EQ(FillJsonPlaceholders("[:a:][:a:]", R"({"a":"x"})"), "xx");
}

// These are EXPECT checks, so a mismatch still reaches the Reset at the end.
TEST(HistoryTexts, WriteTheDateInTheDeviceZone) {
  Engine::WallClock::SetZone([](Engine::DateTime) { return Engine::TimeSpan(); });
  EXPECT_EQ(HistoryDateText(0), "1970/01/01 00:00:00");
  Engine::WallClock::SetZone([](Engine::DateTime) { return Engine::TimeSpan::FromHours(9); });
  EXPECT_EQ(HistoryDateText(0), "1970/01/01 09:00:00");
  Engine::WallClock::Reset();
}

}  // namespace
}  // namespace Velmo::Pages::Shop
