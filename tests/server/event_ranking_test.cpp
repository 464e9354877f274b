// The event rankings against a server seeded with players: the players of
// other clients and the content's rivals ranked together by points, equal
// points sharing a rank, each ranking-reward range listing exactly its
// ranks, the stretch around the caller's own rank, a range the table
// lacks, kinds without a ranking, and a ranking of ten thousand players.
#include "server/handlers/event_ranking_guild_rewards.h"
#include "server/handlers/event_ranking_handlers.h"
#include "server/result_code.h"
#include "server/server_options.h"
#include "tests/server/rules_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// The content's point event, whose state is kept under "Pvr".
constexpr std::int64_t kEvent = 101;

// Seeds players straight into the server's store, asks for rankings through the endpoints and
// compares them with ranks worked out here from the raw points. The rivals are loaded on the
// test's side as well, so the expected ranks hold only while the server ranks the same rivals.
class EventRankingTest : public RulesTest {
 protected:
  void SetUp() override {
    Start();
    rivals = LoadEventRivals(FixturesDir() + "/event_rivals.json");
  }

  // A player of another client who earned `points` in the point event.
  void AddPlayer(const std::string& id, std::int64_t points) {
    Player player;
    player.playerId = id;
    // Gives the seeded player a nickname and a level; no client ever logs in as this player.
    player.state["User"] = json::object{{"nickName", "P" + id}, {"level", 5}};
    // The points sit in a row with scheduleId 0, as this event has no terms; the term event
    // further down uses 1 and 2.
    player.state["Event"] = json::object{
        {"Pvr",
         json::object{{"eventId", kEvent},
                      {"User", json::object{{"Point", json::array{json::object{
                                                          {"id", 1}, {"scheduleId", 0}, {"point", points}}}}}}}}};
    server->Players().Put(player);
  }
  // Replaces the caller's whole event state, not just the points. Find hands out a copy, so the
  // change reaches the server only through Put.
  void SetOwnPoints(std::int64_t points) {
    std::optional<Player> player = server->Players().Find(client->playerId);
    ASSERT_TRUE(player);
    player->state["Event"] = json::object{
        {"Pvr",
         json::object{{"eventId", kEvent},
                      {"User", json::object{{"Point", json::array{json::object{
                                                          {"id", 1}, {"scheduleId", 0}, {"point", points}}}}}}}}};
    server->Players().Put(*player);
  }

  // The ranking of an answer: the users (player id, rank) and the own score.
  struct Ranking {
    std::vector<std::pair<std::string, std::int64_t>> users;
    // Stays empty for a player who has no points in the event.
    json::array myself;
  };
  // Sends a ranking request and flattens the answer. A refusal is recorded as a failure and gives
  // an empty ranking, so tests that expect a refusal use Send instead.
  Ranking Ask(const std::string& path, json::object post) {
    post["eventId"] = kEvent;
    const WireReply reply = Send(path, post);
    EXPECT_TRUE(reply.Ok()) << path << ": " << reply.ed;
    Ranking ranking;
    if (!reply.Ok()) return ranking;
    const json::object& module = reply.record.at("Event").at("Pvr").as_object();
    EXPECT_EQ(module.at("eventId"), kEvent);
    const json::object& record = module.at("Ranking").as_object();
    for (const json::value& user : record.at("User").as_array()) {
      ranking.users.emplace_back(std::string(user.at("playerId").as_string()), user.at("ranking").as_int64());
    }
    ranking.myself = record.at("Myself").as_array();
    return ranking;
  }
  // Range names the event kind in its path while Mine leaves it out; both answers arrive under
  // "Pvr".
  Ranking Range(std::int64_t page) { return Ask("event/pvr/ranking/content/range", {{"page", page}}); }
  Ranking Mine() { return Ask("event/ranking/content/mine", {}); }

  // The competition rank of `points` among every ranked point total.
  static std::int64_t RankOf(const std::vector<std::int64_t>& all, std::int64_t points) {
    // One more than the number of strictly higher totals, so equal totals share a rank and the
    // next one skips: 90, 80, 80, 70 give 1, 2, 2, 4.
    return 1 + std::count_if(all.begin(), all.end(), [&](std::int64_t p) { return p > points; });
  }
  std::vector<std::int64_t> RivalPoints() const {
    std::vector<std::int64_t> points;
    for (const EventRival& rival : rivals) points.push_back(rival.point);
    return points;
  }

  std::vector<EventRival> rivals;
};

TEST_F(EventRankingTest, TheContentsRivalsFillSeveralRewardRanges) {
  // The four ranges below reach rank 100, and no other player has points yet, so the rivals alone
  // must fill them.
  ASSERT_GE(rivals.size(), 100u);
  std::vector<std::int64_t> all = RivalPoints();
  // Ranges 1 to 4 of the content (ranks 1-10, 11-30, 31-60, 61-100) are full.
  for (const auto& [page, start, end] : {std::tuple{1, 1, 10}, {2, 11, 30}, {3, 31, 60}, {4, 61, 100}}) {
    SCOPED_TRACE(page);
    const Ranking ranking = Range(page);
    // Checked before front(), which needs at least one user.
    ASSERT_FALSE(ranking.users.empty());
    // Holds as long as no tie among the rivals swallows the first rank of a range: two players
    // sharing rank 10 would leave no rank 11.
    EXPECT_EQ(ranking.users.front().second, start);
    for (const auto& [id, rank] : ranking.users) {
      EXPECT_GE(rank, start) << id;
      EXPECT_LE(rank, end) << id;
    }
    EXPECT_TRUE(ranking.myself.empty()) << "a player who never took part has no score";
  }
}

TEST_F(EventRankingTest, PlayersOfOtherClientsAndRivalsRankTogetherWithTheCallersOwnRank) {
  std::vector<std::int64_t> all = RivalPoints();
  for (int n = 0; n < 40; ++n) {
    // Runs from 70000 down to 11500 in steps of 1500. The caller's 55555 falls between 56500 and
    // 55000, so it ties with none of these players.
    const std::int64_t points = 70000 - n * 1500;
    AddPlayer(std::to_string(300000000 + n), points);
    all.push_back(points);
  }
  SetOwnPoints(55555);
  all.push_back(55555);
  // Worked out only after every total is in the list, since a later one could push the rank down.
  const std::int64_t own = RankOf(all, 55555);

  const Ranking mine = Mine();
  ASSERT_EQ(mine.myself.size(), 1u);
  EXPECT_EQ(mine.myself.front().at("ranking").as_int64(), own);
  EXPECT_EQ(mine.myself.front().at("point").as_int64(), 55555);
  EXPECT_TRUE(mine.myself.front().at("isJoin").as_bool());
  // The stretch: the caller with the ranks around it, in rank order.
  auto self = std::find_if(mine.users.begin(), mine.users.end(),
                           [&](const auto& user) { return user.first == client->playerId; });
  ASSERT_NE(self, mine.users.end());
  EXPECT_EQ(self->second, own);
  // The number of users listed before the caller is the stretch, or fewer near the top: a caller
  // at rank 3 has just two above.
  EXPECT_EQ(self - mine.users.begin(), std::min<std::int64_t>(own - 1, kRankingStretch));
  // Compares ranks only, so users who share a rank may stand in either order.
  EXPECT_TRUE(std::is_sorted(mine.users.begin(), mine.users.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; }));

  // Each range lists exactly the players whose rank lies in it.
  for (std::int64_t page = 1; page <= 4; ++page) {
    SCOPED_TRACE(page);
    const std::int64_t start = page == 1 ? 1 : page == 2 ? 11 : page == 3 ? 31 : 61;
    const std::int64_t end = page == 1 ? 10 : page == 2 ? 30 : page == 3 ? 60 : 100;
    // Goes through totals and not ranks, so players who share a rank are each counted.
    const std::int64_t expected = std::count_if(all.begin(), all.end(), [&](std::int64_t p) {
      const std::int64_t rank = RankOf(all, p);
      return rank >= start && rank <= end;
    });
    const Ranking range = Range(page);
    EXPECT_EQ(static_cast<std::int64_t>(range.users.size()), expected);
    for (const auto& [id, rank] : range.users) EXPECT_TRUE(rank >= start && rank <= end) << id << " " << rank;
    // The other client's first player leads the whole ranking.
    if (page == 1) {
      // This player holds 70000, the highest seeded total; the check also needs each rival to stay
      // below that.
      EXPECT_EQ(range.users.front(), (std::pair<std::string, std::int64_t>{"300000000", 1}));
    }
  }
}

TEST_F(EventRankingTest, EqualPointsShareARankAndTheNextRankSkips) {
  // Above every rival: ranks 1, 2, 2, 4, listed by player id within a rank.
  AddPlayer("400000003", 90000);
  // Added before the player with the lower id, so a listing in order of arrival would fail the
  // comparison below.
  AddPlayer("400000002", 80000);
  AddPlayer("400000001", 80000);
  SetOwnPoints(70000);
  const Ranking top = Range(1);
  // Guards the begin() + 4 below.
  ASSERT_GE(top.users.size(), 4u);
  const std::vector<std::pair<std::string, std::int64_t>> expected = {
      {"400000003", 1}, {"400000001", 2}, {"400000002", 2}, {client->playerId, 4}};
  // The parentheses matter: with braces this would become a vector of two iterators.
  EXPECT_EQ(std::vector(top.users.begin(), top.users.begin() + 4), expected);
  // The content's own ties: rivals of equal points share their rank too.
  std::vector<std::int64_t> points = RivalPoints();
  // Looks at neighbours only, so rivals with equal points must stand next to each other in the
  // fixture.
  const bool tied = std::adjacent_find(points.begin(), points.end()) != points.end();
  EXPECT_TRUE(tied) << "the rivals hold a tie";
}

TEST_F(EventRankingTest, ARangeTheTableLacksListsNobodyAndKindsWithoutARankingAreRefused) {
  // Ask expects an accepted answer, so a page outside the table is an empty list and not a
  // refusal.
  EXPECT_TRUE(Range(99).users.empty());
  EXPECT_TRUE(Range(0).users.empty());
  EXPECT_EQ(Send("event/mcp/ranking/content/mine", json::object{{"eventId", kEvent}}).r, ResultCode::kShowMessage);
  EXPECT_EQ(Send("event/ranking/content/range", json::object{{"eventId", 999}, {"page", 1}}).r,
            ResultCode::kShowMessage);
  // The ranking is answered, never stored.
  EXPECT_FALSE(State().contains("Event") && State().at("Event").as_object().contains("Pvr") &&
               State().at("Event").at("Pvr").as_object().contains("Ranking"));
}

TEST_F(EventRankingTest, TenThousandPlayersPageByRange) {
  // Player n holds 110000 - n points and therefore rank n + 1, as long as the rivals stay below
  // 100001.
  for (int n = 0; n < 10000; ++n) AddPlayer(std::to_string(500000000 + n), 100000 + 10000 - n);
  SetOwnPoints(100000 + 10000 - 4999);  // ties with player 4999: rank 5000
  const Ranking mine = Mine();
  ASSERT_EQ(mine.myself.size(), 1u);
  EXPECT_EQ(mine.myself.front().at("ranking").as_int64(), 5000);
  // Deep inside the ranking the stretch is full on both sides, and the caller adds one.
  EXPECT_EQ(mine.users.size(), static_cast<std::size_t>(2 * kRankingStretch + 1));
  // Range 6 of the content covers ranks 1001 to 10000: 9,000 players and
  // the caller, whose tie pushes the last player past the range.
  const Ranking last = Range(6);
  // Players 1000 to 9998 hold ranks in the range, which is 8,999, and the caller makes 9,000.
  // Player 9999 would have been rank 10000 but is moved to 10001 by the caller's tie.
  EXPECT_EQ(last.users.size(), 9000u);
  EXPECT_EQ(last.users.front().second, 1001);
  EXPECT_EQ(last.users.back().second, 10000);
}

}  // namespace
}  // namespace Velmo::Server::Testing

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// Not a row of the content: SetUp below appends it to the event table.
constexpr std::int64_t kGuildEvent = 102;

// Reads a content table as text so that rows can be added to it. Binary mode leaves the line ends
// alone, and a file that cannot be opened gives an empty string.
std::string ContentTable(const std::string& key) {
  std::ifstream in(MasterDir() + "/" + key + ".csv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A guild event beside the content's point event, its guild term closed
// a month before the server's clock, with three team point rewards.
class GuildPointRewardTest : public RulesTest {
 protected:
  void SetUp() override {
    // The new row is joined directly to the content's text, so that text has to end with a line
    // break. The reward table is written out whole: 100, 500 and 5000 points pay 10, 20 and 30.
    Start({{"event/manager", ContentTable("event/manager") +
                                 "102,tvr,0,tvr01,event_title,,2026-01-01 00:00:00,2030-12-31 23:59:59,,"
                                 "2031-01-01 12:00:00,,,2031-01-07 23:59:59,2026-01-01 00:00:00,2026-05-01 00:00:00\n"},
           {"event/tvr01/team/point/reward",
            "id,point,rewardTypeId,masterId,reasonId,quantity,isPickup\n1,100,1,1,27,10,0\n2,500,1,1,27,20,0\n"
            "3,5000,1,1,27,30,1\n"}});
    // Starts the balance at zero, so Diamonds() later equals the sum of the rewards paid.
    SetDiamonds(0);
  }
  // The event state of one guild member: the guild's row and the points this member earned. The
  // guild's total is the sum over players whose state names the same guild id.
  static json::object Member(std::int64_t guildId, std::int64_t points) {
    return json::object{
        {"eventId", kGuildEvent},
        {"Guild", json::object{{"Info", json::array{json::object{{"id", guildId}, {"guildName", "G"}}}}}},
        {"User", json::object{{"Point", json::array{json::object{{"id", 1}, {"scheduleId", 0}, {"point", points}}}}}}};
  }
  // The player and one more member of guild 7: 600 points together,
  // which unlock rewards 1 and 2.
  void JoinGuild() {
    // Find returns a copy, so Put is needed to store the change. The event state must be in place
    // before the first reward request.
    std::optional<Player> player = server->Players().Find(client->playerId);
    player->state["Event"] = json::object{{"Tvr", Member(7, 300)}};
    server->Players().Put(*player);
    Player other;
    other.playerId = "800000001";
    other.state["Event"] = json::object{{"Tvr", Member(7, 300)}};
    server->Players().Put(other);
  }
  // Reads the free amount in the first currency row. A missing or empty table gives -1, so that it
  // cannot pass for a balance of zero.
  std::int64_t Diamonds() const {
    const json::object user = User();
    const json::value* rows = user.if_contains("Currency");
    return rows != nullptr && rows->is_array() && !rows->get_array().empty()
               ? rows->get_array().front().at("free").to_number<std::int64_t>()
               : -1;
  }
  WireReply Receive(std::int64_t id) {
    return Send("event/tvr/guild/point/reward/receive",
                json::object{{"eventId", kGuildEvent}, {"teamPointRewardId", id}});
  }
  WireReply Lump() { return Send("event/tvr/guild/point/reward/lump", json::object{{"eventId", kGuildEvent}}); }
};

// The cases fit group (id - 1) / 60 + 1 and bit (id - 1) % 60: id 60 is still bit 59 of group 1,
// while id 61 opens group 2 at bit 0.
TEST(GuildRewardBits, SixtyIdsAGroup) {
  for (const auto& [id, group, bit] :
       {std::tuple{1, 1, 0}, {59, 1, 58}, {60, 1, 59}, {61, 2, 0}, {120, 2, 59}, {121, 3, 0}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(GuildRewardBit(id), (std::pair<std::int64_t, std::int64_t>{group, bit}));
  }
}

TEST_F(GuildPointRewardTest, TheGuildsPointsUnlockRewardsEachPaidOnce) {
  JoinGuild();
  const WireReply content = Send("event/tvr/guild/point/reward/content", json::object{{"eventId", kGuildEvent}});
  ASSERT_TRUE(content.Ok()) << content.ed;
  // This is the highest reward reached, not a mask: 600 points pass the marks of 100 and 500 but
  // not 5000.
  EXPECT_EQ(
      content.record.at("Event").at("Tvr").at("Misc").at("Guild").at("Point").at("Reward").at(0).at("unlockedMasterId"),
      2);

  const WireReply first = Receive(1);
  ASSERT_TRUE(first.Ok()) << first.ed;
  EXPECT_EQ(first.record.at("Reward").as_array().size(), 1u);
  EXPECT_EQ(Diamonds(), 10);
  // A resend after a lost answer: answered, not paid again.
  const WireReply again = Receive(1);
  ASSERT_TRUE(again.Ok()) << again.ed;
  EXPECT_TRUE(again.record.at("Reward").as_array().empty());
  EXPECT_EQ(Diamonds(), 10);
  // A reward the guild has not reached is refused and changes nothing.
  const json::object before = State();
  // Reward 3 needs 5000 points, and 99 is not in the table; both get the same refusal.
  EXPECT_EQ(Receive(3).r, ResultCode::kShowMessage);
  EXPECT_EQ(Receive(99).r, ResultCode::kShowMessage);
  // Compares the player's whole state, so a stray mark as well as a payment would show.
  EXPECT_EQ(State(), before);

  // All at once: the one unlocked reward still to receive.
  const WireReply lump = Lump();
  ASSERT_TRUE(lump.Ok()) << lump.ed;
  EXPECT_EQ(lump.record.at("Reward").as_array().size(), 1u);
  // The 10 from reward 1 and now the 20 from reward 2.
  EXPECT_EQ(Diamonds(), 30);
  EXPECT_TRUE(Lump().record.at("Reward").as_array().empty());
  EXPECT_EQ(Diamonds(), 30);
  // Received: bits 0 and 1 of group 1.
  const json::object state = State();
  const json::value& received = state.at("Event").at("Tvr").at("User").at("Guild").at("Point").at("Reward");
  // Ids 1 and 2 belong to the same group, so a second receipt extends the existing row and adds
  // none.
  ASSERT_EQ(received.as_array().size(), 1u);
  EXPECT_EQ(received.at(0).at("groupNo"), 1);
  // Bit 0 is worth 1 and bit 1 is worth 2, together 3.
  EXPECT_EQ(received.at(0).at("receivedMasterIds"), 3);
}

TEST_F(GuildPointRewardTest, APlayerWithoutAGuildOrAnEventWithoutGuildsIsRefused) {
  // JoinGuild was not called, so the player has no guild here although the event itself is
  // running.
  EXPECT_EQ(Receive(1).r, ResultCode::kShowMessage);
  EXPECT_EQ(Lump().r, ResultCode::kShowMessage);
  // Event 101 is the point event, which has no guilds.
  EXPECT_EQ(Send("event/guild/point/reward/receive", json::object{{"eventId", 101}, {"teamPointRewardId", 1}}).r,
            ResultCode::kShowMessage);
  EXPECT_EQ(Diamonds(), 0);
}

// A term event: two terms, each ranked by the points earned in it.
class TermRankingTest : public RulesTest {
 protected:
  void SetUp() override {
    // Adds event 108 with a term on each side of 2026-04-01. The number at the end of the ranking
    // reward table's key is the term, so the ranges given here (ranks 1-2 and 3-10) belong to term
    // 2.
    Start({{"event/manager", ContentTable("event/manager") +
                                 "108,ssp,0,ssp01,event_title,,2026-01-01 00:00:00,2030-12-31 23:59:59,,"
                                 "2031-01-01 12:00:00,,,2031-01-07 23:59:59,,\n"},
           {"event/ssp01/schedule",
            "id,name,startAt,endAt,displayEndAt\n1,term1,2026-01-01 00:00:00,"
            "2026-03-31 23:59:59,2026-03-31 23:59:59\n2,term2,2026-04-01 00:00:00,"
            "2026-12-31 23:59:59,2026-12-31 23:59:59\n"},
           {"event/ssp01/ranking/reward/2", "id,startRank,endRank,rewardGroupId\n1,1,2,1\n2,3,10,1\n"}});
  }
  // Builds the state of one player from the points of both terms. A value of 0 leaves the row out,
  // so the player did not take part in that term, which differs from taking part with no points.
  static json::object Terms(std::int64_t first, std::int64_t second) {
    json::array points;
    if (first > 0) points.push_back(json::object{{"id", 1}, {"scheduleId", 1}, {"point", first}});
    if (second > 0) points.push_back(json::object{{"id", 2}, {"scheduleId", 2}, {"point", second}});
    return json::object{{"Ssp", json::object{{"eventId", 108}, {"User", json::object{{"Point", std::move(points)}}}}}};
  }
  void Put(const std::string& id, std::int64_t first, std::int64_t second) {
    std::optional<Player> player = server->Players().Find(id);
    Player fresh;
    fresh.playerId = id;
    // Changes the stored player if there is one, so the logged-in client keeps the rest of its
    // record; an unknown id starts from a fresh player.
    Player& target = player ? *player : fresh;
    target.state["Event"] = Terms(first, second);
    server->Players().Put(target);
  }
};

TEST_F(TermRankingTest, TheMineAnswerHoldsEveryTermAndARangeOneTerm) {
  // Term 1: A 500, the player 300. Term 2: B 900, A 100, the player 400.
  Put("810000001", 500, 100);
  Put("810000002", 0, 900);
  Put(client->playerId, 300, 400);
  const WireReply mine = Send("event/ssp/ranking/content/mine", json::object{{"eventId", 108}});
  ASSERT_TRUE(mine.Ok()) << mine.ed;
  const json::object& ranking = mine.record.at("Event").at("Ssp").at("Ranking").as_object();
  // The answer mixes the terms in one list, so users are sorted by term here and keep their order
  // within it.
  std::map<std::int64_t, std::vector<std::pair<std::string, std::int64_t>>> users;
  for (const json::value& user : ranking.at("User").as_array()) {
    users[user.at("scheduleId").as_int64()].emplace_back(std::string(user.at("playerId").as_string()),
                                                         user.at("ranking").as_int64());
  }
  using Rows = std::vector<std::pair<std::string, std::int64_t>>;
  // The player with 0 points in term 1 has no row for it and is missing here, but leads term 2
  // below.
  EXPECT_EQ(users[1], (Rows{{"810000001", 1}, {client->playerId, 2}}));
  EXPECT_EQ(users[2], (Rows{{"810000002", 1}, {client->playerId, 2}, {"810000001", 3}}));
  std::map<std::int64_t, std::int64_t> own;
  for (const json::value& score : ranking.at("Myself").as_array()) {
    own[score.at("scheduleId").as_int64()] = score.at("ranking").as_int64();
  }
  // Second in both terms: 300 behind 500, and 400 behind 900.
  EXPECT_EQ(own, (std::map<std::int64_t, std::int64_t>{{1, 2}, {2, 2}}));

  // Range 2 of term 2's table: ranks 3 to 10.
  const WireReply range =
      Send("event/ssp/ranking/content/range", json::object{{"eventId", 108}, {"page", 2}, {"scheduleId", 2}});
  ASSERT_TRUE(range.Ok()) << range.ed;
  const json::array& rows = range.record.at("Event").at("Ssp").at("Ranking").at("User").as_array();
  // Term 2 has three ranked players, and only the one with 100 points, at rank 3, falls into this
  // range.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().at("playerId"), "810000001");
  EXPECT_EQ(rows.front().at("scheduleId"), 2);
}

}  // namespace
}  // namespace Velmo::Server::Testing
