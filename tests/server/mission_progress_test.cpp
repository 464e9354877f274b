// The missions the local server counts: a lesson moves the lesson missions
// of the player's record and of the running event on; the first login of a
// game day moves the login missions once; the daily missions start again
// when the game day turns at the reset hour (the clock pinned a second
// either side of it), so a daily reward is paid once a game day.
#include <gtest/gtest.h>

#include "tests/server/rules_fixture.h"

#include <atomic>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// The daily login mission of the content set: its one step's detail id.
constexpr std::int64_t kDailyLoginDetail = 1;
constexpr std::int64_t kDailyLogin = 1;
constexpr std::int64_t kFriendPoints = 2;

class MissionProgressTest : public RulesTest {
 protected:
  // A new player past the tutorial on the content's tables, the server's
  // clock at `now_`, which the test moves.
  void StartAt(std::string_view now) {
    now_ = Moment(now);
    GameServerOptions options = GameServerOptions::PastTutorial();
    options.clock = [this] { return now_.load(); };
    StartServer(options);
    client = std::make_unique<TestClient>(*server);
    ASSERT_TRUE(client->Login());
  }
  void MoveTo(std::string_view now) { now_ = Moment(now); }

  // The player's record of a mission in a list of the plain missions, or
  // of the event module `module` when one is named.
  json::object Record(std::string_view list, std::string_view key, std::int64_t id, std::string_view module = "") {
    const json::object state = State();
    const json::value* achieve = nullptr;
    if (module.empty()) {
      achieve = state.at("User").as_object().if_contains("Challenge");
      if (achieve) achieve = achieve->as_object().if_contains("Achieve");
    } else if (const json::value* event = state.if_contains("Event")) {
      if (const json::value* held = event->as_object().if_contains(module))
        achieve = &held->at("User").at("Challenge").at("Achieve");
    }
    const json::value* rows = achieve ? achieve->as_object().if_contains(list) : nullptr;
    if (rows == nullptr) return {};
    for (const json::value& row : rows->as_array()) {
      if (row.at(key) == id) return row.as_object();
    }
    return {};
  }
  static std::int64_t Int(const json::object& record, std::string_view key) {
    const json::value* value = record.if_contains(key);
    return value ? value->to_number<std::int64_t>() : 0;
  }
  // The daily login mission's reward: friend points.
  std::int64_t FriendPoints() const { return ItemCount(kFriendPoints); }
  WireReply ClaimDailyLogin() {
    return Send("challenge/receive", json::object{{"challengeType", "Daily"},
                                                  {"challengeDetailIds", json::array{kDailyLoginDetail}},
                                                  {"eventId", 0}});
  }

  std::atomic<std::chrono::system_clock::time_point> now_{};
};

TEST_F(MissionProgressTest, ALessonMovesTheLessonMissionsOfThePlayerAndOfTheRunningEvent) {
  StartAt("2026-06-01 12:00:00");
  const WireReply skipped = Send("lesson/main/skip", json::object{{"masterId", 1}, {"deckNo", 1}});
  ASSERT_TRUE(skipped.Ok()) << skipped.ed;
  // Common mission 1 and event 101's common mission 1 count lessons.
  const json::object common = Record("Common", "challengeCommonId", 1);
  EXPECT_EQ(Int(common, "value"), 1);
  EXPECT_EQ(Int(common, "currentStep"), 0) << "the first step asks for 10";
  const json::object event = Record("Common", "challengeCommonId", 1, "Pvr");
  EXPECT_EQ(Int(event, "value"), 1);
  EXPECT_EQ(Int(event, "currentStep"), 1) << "the event's first step asks for 1";
  EXPECT_EQ(Int(Record("Common", "challengeCommonId", 2, "Pvr"), "value"), 0) << "the work mission stays";
  // A refused lesson counts nothing.
  EXPECT_FALSE(Send("lesson/main/skip", json::object{{"masterId", 999999}, {"deckNo", 1}}).Ok());
  EXPECT_EQ(Int(Record("Common", "challengeCommonId", 1), "value"), 1);
}

// The login of the day counts once; the game day turns at 5 o'clock, and
// with it the daily missions start again: the daily login reward is paid
// once a game day, however often it is claimed.
TEST_F(MissionProgressTest, TheDailyMissionsStartAgainWhenTheGameDayTurns) {
  StartAt("2026-06-01 12:00:00");
  ASSERT_TRUE(Send("user/login", json::object{}).Ok());
  ASSERT_TRUE(Send("user/login", json::object{}).Ok());
  EXPECT_EQ(Int(Record("Daily", "challengeDailyId", kDailyLogin), "value"), 1) << "one login counted a day";
  const std::int64_t before = FriendPoints();
  const WireReply first = ClaimDailyLogin();
  ASSERT_TRUE(first.Ok()) << first.ed;
  const std::int64_t paid = FriendPoints();
  EXPECT_GT(paid, before);
  EXPECT_FALSE(ClaimDailyLogin().Ok()) << "the step is received already";
  EXPECT_EQ(FriendPoints(), paid) << "paid once";

  struct Case {
    const char* now;
    bool turned;
  };
  const Case cases[] = {{"2026-06-02 04:59:59", false}, {"2026-06-02 05:00:00", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    MoveTo(c.now);
    const WireReply info = Send("challenge/info", json::object{});
    ASSERT_TRUE(info.Ok()) << info.ed;
    const json::object daily = Record("Daily", "challengeDailyId", kDailyLogin);
    EXPECT_EQ(Int(daily, "receivedStep"), c.turned ? 0 : 1);
    EXPECT_EQ(Int(daily, "value"), c.turned ? 0 : 1);
  }
  // The new game day's login counts again and its reward is paid once more.
  ASSERT_TRUE(Send("user/login", json::object{}).Ok());
  EXPECT_TRUE(ClaimDailyLogin().Ok());
  EXPECT_GT(FriendPoints(), paid);
  const std::int64_t twice = FriendPoints();
  EXPECT_FALSE(ClaimDailyLogin().Ok());
  EXPECT_EQ(FriendPoints(), twice);
}

// A daily record of an earlier game day cannot be claimed: it reads as
// not reached, even when the server was not asked for the info first.
TEST_F(MissionProgressTest, AClaimOfYesterdaysDailyMissionIsRefused) {
  StartAt("2026-06-01 12:00:00");
  ASSERT_TRUE(Send("user/login", json::object{}).Ok());
  MoveTo("2026-06-02 06:00:00");
  const std::int64_t before = FriendPoints();
  EXPECT_FALSE(ClaimDailyLogin().Ok());
  EXPECT_EQ(FriendPoints(), before);
}

}  // namespace
}  // namespace Velmo::Server::Testing
