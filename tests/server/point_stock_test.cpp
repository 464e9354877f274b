/*
 * Checks how PointStock counts and spends points kept in a user's JSON object, with small master
 * tables and a fixed time passed in as text, so no server or clock is involved. A player's points
 * are a stock plus a part that regenerates up to the level's maximum. The object keeps only the
 * stock and the time at which that part is full; Current works out the sum from them, and Spend
 * changes both in place.
 */
#include "server/handlers/point_stock.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmo::Server {
namespace {

namespace json = boost::json;
using PointStock::Point;

// Level 1 holds 30 lesson points, level 2 (from 100 experience) 40; a
// lesson point comes back every 5 minutes, an activity point every 0.
MasterTables Tables() {
  MasterTables masters;
  std::string error;
  EXPECT_TRUE(masters.AddTable("level", "id,totalExperience,maxLp,maxAp\n1,0,30,20\n2,100,40,25\n", error)) << error;
  EXPECT_TRUE(masters.AddTable("point", "id,type,recoveryMinutes\n1,Lesson,5\n2,Activity,10\n", error)) << error;
  return masters;
}

constexpr const char* kNow = "2024-04-01 12:00:00";

// One spend and what it must leave behind; `pointsAfter` is the stock plus the regenerated part at
// kNow, also after a refusal.
struct SpendCase {
  const char* name;
  std::int64_t stock;
  const char* recoveryAt;
  std::int64_t cost;
  bool spent;
  std::int64_t stockAfter;
  const char* recoveryAfter;
  std::int64_t pointsAfter;
};

TEST(PointStockTest, LessonPointsCountTheRegeneratedPartAsTheClientDoes) {
  const MasterTables masters = Tables();
  // Level 2: 40 at most. 12 min 30 s to full is three started intervals: 37.
  const SpendCase cases[] = {
      {"stock pays alone", 5, "2024-04-01 11:00:00", 3, true, 2, "2024-04-01 11:00:00", 42},
      {"full part pays the rest", 2, "2024-04-01 11:00:00", 5, true, 0, "2024-04-01 12:15:00", 37},
      {"regenerating part moves on", 0, "2024-04-01 12:12:30", 4, true, 0, "2024-04-01 12:32:30", 33},
      {"an empty recovery time is full", 0, "", 40, true, 0, "2024-04-01 15:20:00", 0},
      {"short by one is refused", 0, "2024-04-01 12:12:30", 38, false, 0, "2024-04-01 12:12:30", 37},
      {"a negative cost is refused", 0, "", -1, false, 0, "", 40},
  };
  for (const SpendCase& c : cases) {
    json::object user{{"experience", 150}, {"lpStock", c.stock}, {"lpRecoveryAt", c.recoveryAt}};
    EXPECT_EQ(PointStock::Spend(masters, user, Point::kLesson, c.cost, kNow), c.spent) << c.name;
    EXPECT_EQ(user["lpStock"].as_int64(), c.stockAfter) << c.name;
    EXPECT_EQ(std::string(user["lpRecoveryAt"].as_string()), c.recoveryAfter) << c.name;
    EXPECT_EQ(PointStock::Current(masters, user, Point::kLesson, kNow), c.pointsAfter) << c.name;
  }
}

TEST(PointStockTest, ActivityPointsUseTheLevelsActivityMaximumAndInterval) {
  const MasterTables masters = Tables();
  json::object user{{"experience", 0}, {"apStock", 1}, {"apRecoveryAt", "2024-04-01 11:00:00"}};
  // Level 1 with a recovery time in the past: 20 regenerated points and 1 in stock.
  EXPECT_EQ(PointStock::Current(masters, user, Point::kActivity, kNow), 21);
  EXPECT_TRUE(PointStock::Spend(masters, user, Point::kActivity, 21, kNow));
  // The stock pays 1 and the regenerating part 20, which take 20 x 10 minutes to come back: 12:00
  // plus 3 h 20 min.
  EXPECT_EQ(std::string(user["apRecoveryAt"].as_string()), "2024-04-01 15:20:00");
  EXPECT_EQ(PointStock::Current(masters, user, Point::kActivity, kNow), 0);
  // Ten minutes later 190 minutes are left, so 19 of 20 points are missing.
  EXPECT_EQ(PointStock::Current(masters, user, Point::kActivity, "2024-04-01 12:10:00"), 1);
}

}  // namespace
}  // namespace Velmo::Server
