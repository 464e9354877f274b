// The local server's terms of the content's term events, over HTTPS from a
// client written apart from the server: points a work earns while a term
// runs count for the event and for that term, and pass that term's point
// rewards (the duel event's first pays a lottery ticket); a later term
// keeps the earlier term's points apart; the event info carries the
// player's own score of each term played, and none for a term not played.
#include <gtest/gtest.h>

#include "server/result_code.h"
#include "server/server_options.h"
#include "tests/server/rules_fixture.h"

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

constexpr std::int64_t kDuel = 301;
constexpr std::int64_t kLotteryTicket = 30101;

class EventKindTermsServer : public RulesTest {
 protected:
  // The server at `now` over the content's tables, keeping the stored
  // players of the server before it.
  void StartAt(std::string_view now) {
    std::optional<Player> kept;
    std::string playerId, commonKey, deviceId;
    if (server && client) {
      kept = server->Players().Find(client->playerId);
      playerId = client->playerId;
      commonKey = client->commonKey;
      deviceId = client->deviceId;
    }
    client.reset();  // it holds the server it was made for
    GameServerOptions options = GameServerOptions::WithFixturePlayer();
    const auto moment = Moment(now);
    options.clock = [moment] { return moment; };
    StartServer(options);
    client = std::make_unique<TestClient>(*server);
    if (!kept) {
      ASSERT_TRUE(client->Login());
      return;
    }
    server->Players().Put(*kept);
    client->playerId = playerId;
    client->commonKey = commonKey;
    client->deviceId = deviceId;
    ASSERT_TRUE(client->CreateSession().Ok());
  }
  WireReply Post(const std::string& name, json::object post = {}) {
    post["eventId"] = kDuel;
    return client->Send("event/dvr/" + name, json::value(post));
  }
  json::object Module() const { return State().at("Event").at("Dvr").as_object(); }
  // The points of the term (0: the event's total); -1 without a row.
  std::int64_t PointsOf(std::int64_t term) const {
    const json::object module = Module();
    for (const json::value& row : module.at("User").at("Point").as_array()) {
      if (row.at("scheduleId") == term) return row.at("point").to_number<std::int64_t>();
    }
    return -1;
  }
  std::int64_t Tickets() const {
    const json::object module = Module();
    const json::value* items = module.at("User").as_object().if_contains("Item");
    if (items == nullptr) return 0;
    for (const json::value& item : items->as_array()) {
      if (item.at("itemId") == kLotteryTicket) return item.at("number").to_number<std::int64_t>();
    }
    return 0;
  }
  std::int64_t PlayWork() {
    const WireReply played = Post("work/skip", json::object{{"workId", 1}, {"deckNo", 1}, {"usedAp", 1}});
    EXPECT_TRUE(played.Ok()) << played.body;
    return played.Ok() ? played.record.at("Extra").at("AddedEventPoint").to_number<std::int64_t>() : 0;
  }
};

TEST_F(EventKindTermsServer, PointsCountForTheRunningTermAndPayThatTermsRewards) {
  StartAt("2041-01-05 12:00:00");  // the first term
  ASSERT_TRUE(Post("start").Ok());
  const std::int64_t first = PlayWork();
  ASSERT_GE(first, 100) << "a play passes the term's first reward";
  EXPECT_EQ(PointsOf(0), first);
  EXPECT_EQ(PointsOf(1), first);
  EXPECT_EQ(PointsOf(2), -1);
  EXPECT_EQ(Tickets(), 1) << "the first term's reward at 100 points";

  StartAt("2041-01-15 12:00:00");  // the second term
  const std::int64_t second = PlayWork();
  EXPECT_EQ(PointsOf(0), first + second);
  EXPECT_EQ(PointsOf(1), first) << "the first term keeps its points";
  EXPECT_EQ(PointsOf(2), second);
  EXPECT_EQ(Tickets(), 2) << "the second term's own reward at 100 points";
  EXPECT_EQ(Module().at("User").at("Point").at(0).at("scheduleId"), 0) << "the total stays the first row";
}

TEST_F(EventKindTermsServer, TheInfoCarriesTheOwnScoreOfEachTermPlayed) {
  StartAt("2041-01-05 12:00:00");
  ASSERT_TRUE(Post("start").Ok());
  const std::int64_t first = PlayWork();
  const WireReply info = Post("info");
  ASSERT_TRUE(info.Ok()) << info.body;
  const json::array& myself = info.record.at("Event").at("Dvr").at("Ranking").at("Myself").as_array();
  ASSERT_EQ(myself.size(), 2u) << "the event's and the first term's; none for the terms not played";
  EXPECT_EQ(myself.at(0).at("scheduleId"), 0);
  EXPECT_EQ(myself.at(1).at("scheduleId"), 1);
  EXPECT_EQ(myself.at(1).at("point"), first);
  EXPECT_EQ(myself.at(1).at("ranking"), 1) << "the only player of the term";
  EXPECT_EQ(myself.at(1).at("isJoin"), true);
}

TEST_F(EventKindTermsServer, APlayCountsForTheTermWhoseDaysHoldItBothEndsIncluded) {
  struct Case {
    const char* now;
    std::int64_t term;
  };
  const Case cases[] = {
      {"2041-01-01 00:00:00", 1}, {"2041-01-10 23:59:59", 1}, {"2041-01-11 00:00:00", 2}, {"2041-01-31 23:59:59", 3}};
  StartAt(cases[0].now);
  ASSERT_TRUE(Post("start").Ok());
  std::map<std::int64_t, std::int64_t> earned;
  for (const Case& c : cases) {
    StartAt(c.now);
    earned[c.term] += PlayWork();
    for (std::int64_t term = 1; term <= 3; ++term)
      EXPECT_EQ(PointsOf(term), earned.contains(term) ? earned[term] : -1) << c.now << " term " << term;
  }
}

}  // namespace
}  // namespace Velmo::Server::Testing
