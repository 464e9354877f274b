// The draws of every gacha of the content set against the odds its detail
// popup shows: 10,000 draws of each bundle a draw option names, with the
// server's dice on a fixed seed, compared card by card with a chi-square
// test. The shown odds of a card are its rarity's rate shared among the
// rarity's cards in proportion to their pickup multipliers.
#include "server/handlers/gacha_handlers.h"
#include "server/master_tables.h"
#include "server/server_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace Velmo::Server {
namespace {

namespace json = boost::json;

constexpr int kDraws = 10000;

double Number(const json::object& row, std::string_view key) {
  const json::value* v = row.if_contains(key);
  return v != nullptr && v->is_number() ? v->to_number<double>() : 0.0;
}

// The chance of each reward row (by its id) as the detail popup shows it.
std::map<std::int64_t, double> ShownOdds(const MasterTables& masters, std::int64_t bundle) {
  const std::string id = std::to_string(bundle);
  std::map<std::int64_t, double> weights;  // rarity -> sum of multipliers
  for (const json::object& row : masters.Rows("gacha/odds/reward/" + id)) {
    weights[static_cast<std::int64_t>(Number(row, "rarity"))] += Number(row, "pickupMultiplier");
  }
  std::map<std::int64_t, double> rates;
  double total = 0;
  for (const json::object& row : masters.Rows("gacha/odds/rarity/" + id)) {
    const auto rarity = static_cast<std::int64_t>(Number(row, "rarity"));
    if (weights[rarity] <= 0) continue;
    rates[rarity] = Number(row, "rate");
    total += Number(row, "rate");
  }
  std::map<std::int64_t, double> odds;
  for (const json::object& row : masters.Rows("gacha/odds/reward/" + id)) {
    const auto rarity = static_cast<std::int64_t>(Number(row, "rarity"));
    if (!rates.contains(rarity) || weights[rarity] <= 0) continue;
    odds[static_cast<std::int64_t>(Number(row, "id"))] =
        rates[rarity] / total * Number(row, "pickupMultiplier") / weights[rarity];
  }
  return odds;
}

// The chi-square value the statistic stays below with probability 0.999
// for `df` degrees of freedom (Wilson and Hilferty's approximation).
double ChiSquareLimit(int df) {
  constexpr double kZ = 3.090232;  // the normal quantile of 0.999
  const double k = df;
  const double t = 1 - 2 / (9 * k) + kZ * std::sqrt(2 / (9 * k));
  return k * t * t * t;
}

// The bundles the draw options of the content's gachas draw from.
std::set<std::int64_t> DrawnBundles(const MasterTables& masters) {
  std::set<std::int64_t> bundles;
  for (const json::object& gacha : masters.Rows("gacha")) {
    const std::string table = "gacha/" + GachaKind(gacha) + "/" + std::to_string(static_cast<int>(Number(gacha, "id")));
    for (const json::object& option : masters.Rows(table)) {
      for (const char* column : {"bundleId", "specialBundleId"}) {
        if (Number(option, column) > 0) bundles.insert(static_cast<std::int64_t>(Number(option, column)));
      }
    }
  }
  return bundles;
}

TEST(GachaOddsTest, TenThousandDrawsOfEveryBundleFollowItsShownOdds) {
  MasterTables masters;
  std::string error;
  ASSERT_TRUE(masters.LoadFolder(MasterDir(), error)) << error;
  const std::set<std::int64_t> bundles = DrawnBundles(masters);
  ASSERT_GE(bundles.size(), 4u) << "every gacha kind of the content draws from a bundle";
  OutcomeRandom dice(20240401);
  for (std::int64_t bundle : bundles) {
    SCOPED_TRACE("bundle " + std::to_string(bundle));
    const std::map<std::int64_t, double> odds = ShownOdds(masters, bundle);
    ASSERT_GE(odds.size(), 2u);
    double sum = 0;
    for (const auto& [id, chance] : odds) sum += chance;
    EXPECT_NEAR(sum, 1.0, 1e-9) << "the shown odds add up";

    std::map<std::int64_t, int> drawn;
    for (int i = 0; i < kDraws; ++i) {
      const json::object* reward = DrawFromBundle(masters, dice, bundle);
      ASSERT_NE(reward, nullptr);
      ++drawn[static_cast<std::int64_t>(Number(*reward, "id"))];
    }
    double chi = 0;
    for (const auto& [id, chance] : odds) {
      const double expected = chance * kDraws;
      const double diff = drawn[id] - expected;
      chi += diff * diff / expected;
    }
    EXPECT_EQ(drawn.size(), odds.size()) << "no card is drawn that the odds do not list";
    EXPECT_LT(chi, ChiSquareLimit(static_cast<int>(odds.size()) - 1));
  }
}

// The friend gacha's rates are decimals (90 / 9.5 / 0.5): each rarity comes
// about as often as its rate says, the rarest included.
TEST(GachaOddsTest, DecimalRatesDrawEveryRarity) {
  MasterTables masters;
  std::string error;
  ASSERT_TRUE(masters.AddTable("gacha/odds/rarity/1", "id,rarity,rate\n1,1,90\n2,2,9.5\n3,3,0.5\n", error)) << error;
  ASSERT_TRUE(masters.AddTable("gacha/odds/reward/1",
                               "id,rarity,rewardTypeId,masterId,rewardNumber,pickupMultiplier\n"
                               "1,1,2,101,1,1\n2,2,2,201,1,1\n3,3,2,301,1,0.5\n4,3,2,302,1,1.5\n",
                               error))
      << error;
  OutcomeRandom dice(7);
  std::map<std::int64_t, int> byCard;
  for (int i = 0; i < kDraws; ++i) ++byCard[static_cast<std::int64_t>(Number(*DrawFromBundle(masters, dice, 1), "id"))];
  EXPECT_NEAR(byCard[1], 9000, 150);
  EXPECT_NEAR(byCard[2], 950, 100);
  EXPECT_NEAR(byCard[3] + byCard[4], 50, 25);
  EXPECT_GT(byCard[4], byCard[3]) << "a larger pickup multiplier draws more often";
}

}  // namespace
}  // namespace Velmo::Server
