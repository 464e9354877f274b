// The content's point event's works and encore played against the local
// game server on a player filled from the user-info fixture: a play scores
// by the event's own part skills and the team, pays the level's event
// points, opens the encore by the work's odds, and an end sent again is
// paid once. (The client's merge of the event state needs the event
// schedule, which the page tests have; here the server's stored state is
// read.)
#include <algorithm>

#include "net/endpoints/event/event_play_requests.h"
#include "server/handlers/work_scores.h"

#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

constexpr int kEvent = 101;
constexpr int kDeck = 1;

class EventWorkExchangeTest : public NetTests::EndpointTest {
 protected:
  void LoginWithPoints() {
    LoginWithFixture();
    EditPlayer([](boost::json::object& state) { state["User"].as_object()["apStock"] = 100; });
  }

  template <class F>
  void EditPlayer(F edit) {
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(player);
    edit(player->state);
    server->Players().Put(*player);
  }

  boost::json::object State() const {
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    EXPECT_TRUE(player);
    return player ? player->state : boost::json::object();
  }

  boost::json::object Module() const {
    const boost::json::object state = State();
    const boost::json::value* events = state.if_contains("Event");
    const boost::json::value* pvr = events && events->is_object() ? events->as_object().if_contains("Pvr") : nullptr;
    return pvr && pvr->is_object() ? pvr->as_object() : boost::json::object();
  }

  std::int64_t Row(const std::string& table, std::int64_t id, std::string_view column) const {
    const boost::json::object* row = server->Masters().Find("event/pvr01/" + table, id);
    return row != nullptr ? row->at(column).to_number<std::int64_t>() : -1;
  }

  std::int64_t Points() const {
    const boost::json::object module = Module();
    const boost::json::value* user = module.if_contains("User");
    const boost::json::value* point = user ? user->as_object().if_contains("Point") : nullptr;
    return point && !point->as_array().empty() ? point->as_array()[0].at("point").to_number<std::int64_t>() : 0;
  }

  std::int64_t NextLevel(std::int64_t workId) const {
    const boost::json::object module = Module();
    for (const boost::json::value& stage : module.at("User").at("Work").at("Stage").as_array()) {
      if (stage.at("workId") == workId) return stage.at("nextLevel").to_number<std::int64_t>();
    }
    return 1;
  }

  // The score the server's rules give a play without turns: the event's
  // part skills of the work plus three turns of the top line.
  std::int64_t ExpectedScore(const std::string& kind, std::int64_t id, std::int64_t usedAp) {
    boost::json::object user = State().at("User").as_object();
    const Server::MasterTables& masters = server->Masters();
    const std::int64_t attribute = Row(kind, id, "attribute");
    const std::int64_t boost = Server::WorkScores::Boost(masters, usedAp);
    const std::string skills = "event/pvr01/" + kind + "/skill/passive/" + std::to_string(id);
    return Server::WorkScores::Whole(Server::WorkScores::PassiveScore(masters, user, skills, kDeck, attribute, boost) +
                                     Server::WorkScores::SkipScore(masters, user, kDeck, attribute, boost));
  }

  void StartWork(std::int32_t workId, bool ok = true) {
    EventWorkStartPost post;
    post.eventId = kEvent;
    post.deckNo = kDeck;
    post.workId = workId;
    post.usedAp = 1;
    Send<EventWorkStartRequest>(post, ok);
  }

  std::shared_ptr<EventWorkEndRequest> EndWork(std::int32_t workId, bool ok = true) {
    WorkEndPostObject post;
    post.eventId = kEvent;
    post.workId = workId;
    return Send<EventWorkEndRequest>(post, ok);
  }
};

TEST_F(EventWorkExchangeTest, AnEndPlaysTheLevelByTheEventsTablesAndOpensTheEncoreByItsOdds) {
  LoginWithPoints();
  StartWork(1);
  EXPECT_EQ(State().at("User").at("apStock"), 99);
  const std::int64_t expected = ExpectedScore("work", 1, 1);
  EXPECT_GT(expected, 0);
  auto end = EndWork(1);
  EXPECT_EQ(LastPost("event/work/end"),
            (boost::json::value{{"eventId", kEvent}, {"workId", 1}, {"turns", boost::json::array{}}}));
  ASSERT_TRUE(end->Response() && end->Response()->Extra);
  const Extra& extra = *end->Response()->Extra;
  EXPECT_EQ(extra.CurrentWorkScore, expected);
  EXPECT_EQ(extra.BeforeWorkScore, 0);
  EXPECT_EQ(extra.AddedEventPoint, Row("work/stage/1", 1, "rewardEventPoint"));
  EXPECT_EQ(extra.TotalEventPoint, extra.AddedEventPoint);
  EXPECT_EQ(Points(), extra.TotalEventPoint);
  bool pointReward = false;
  for (const auto& reward : *end->Response()->Reward) pointReward = pointReward || reward.IsEventPointReason();
  EXPECT_TRUE(pointReward) << "the reward at 100 points was passed";

  const boost::json::object module = Module();
  const boost::json::value& work = module.at("User").at("Work");
  const bool cleared = expected >= Row("work/stage/1", 1, "score");
  EXPECT_EQ(work.at("Stage").at(0).at("nextLevel"), cleared ? 2 : 1);
  EXPECT_EQ(work.at("Score").at(0).at("score"), cleared ? 0 : expected);
  EXPECT_EQ(work.at("Status").at(0).at("status"), 0);
  // Work 1's odds open the encore every time, for the encore's minutes.
  const boost::json::value& encore = module.at("User").at("Encore").at("Stage").at(0);
  EXPECT_EQ(encore.at("encoreId"), 1);
  EXPECT_GT(std::string(encore.at("endAt").as_string()), std::string(State().at("User").at("loginAt").as_string()));

  // The encore plays by its own tables.
  EventEncoreStartPost start;
  start.eventId = kEvent;
  start.deckNo = kDeck;
  start.encoreId = 1;
  start.usedAp = 1;
  Send<EventEncoreStartRequest>(start);
  const std::int64_t encoreScore = ExpectedScore("encore", 1, 1);
  WorkEndPostObject post;
  post.eventId = kEvent;
  post.workId = 1;
  auto encoreEnd = Send<EventEncoreEndRequest>(post);
  ASSERT_TRUE(encoreEnd->Response() && encoreEnd->Response()->Extra);
  EXPECT_EQ(encoreEnd->Response()->Extra->CurrentEncoreScore, encoreScore);
  EXPECT_EQ(encoreEnd->Response()->Extra->AddedEventPoint, Row("encore/stage/1", 1, "rewardEventPoint"));
  EXPECT_EQ(Points(), extra.TotalEventPoint + Row("encore/stage/1", 1, "rewardEventPoint"));

  // Given up, the encore closes: its start is refused.
  EventBarePost retire;
  retire.eventId = kEvent;
  Send<EventEncoreRetireRequest>(retire);
  EXPECT_EQ(Module().at("User").at("Encore").at("Stage").at(0).at("endAt"), "");
  Send<EventEncoreStartRequest>(start, false);

  // Work 2's odds open none.
  StartWork(2);
  EndWork(2);
  EXPECT_EQ(Module().at("User").at("Encore").at("Stage").at(0).at("endAt"), "");
}

// An end is paid once per run. The same end sent again gets its first
// answer back and pays nothing twice; an end of a work that does not run
// is refused; a new run is paid again.
TEST_F(EventWorkExchangeTest, AnEndSentTwiceIsPaidOnceAndAnEndWithoutARunIsRefused) {
  LoginWithPoints();
  EndWork(1, false);
  StartWork(1);
  auto first = EndWork(1);
  ASSERT_TRUE(first->Response() && first->Response()->Extra);
  const boost::json::object after = State();

  auto again = EndWork(1);
  ASSERT_TRUE(again->Response() && again->Response()->Extra);
  EXPECT_EQ(LogFor("event/work/end").size(), 3u);
  EXPECT_EQ(again->Response()->Extra->AddedEventPoint, first->Response()->Extra->AddedEventPoint);
  EXPECT_EQ(again->Response()->Extra->TotalEventPoint, first->Response()->Extra->TotalEventPoint);
  EXPECT_EQ(again->Response()->Extra->CurrentWorkScore, first->Response()->Extra->CurrentWorkScore);
  EXPECT_EQ(again->Response()->Reward->size(), first->Response()->Reward->size());
  EXPECT_EQ(State(), after) << "nothing is paid twice";

  EndWork(2, false);
  EXPECT_EQ(State(), after);

  const std::int64_t level = NextLevel(1);
  StartWork(1);
  EndWork(1);
  EXPECT_EQ(Points(), first->Response()->Extra->TotalEventPoint + Row("work/stage/1", level, "rewardEventPoint"));
}

TEST_F(EventWorkExchangeTest, ASkipSpendsThePointsAndPaysTheLevelAndAStartNeedsThePoints) {
  LoginWithPoints();
  EventWorkSkipPost skip;
  skip.eventId = kEvent;
  skip.deckNo = kDeck;
  skip.workId = 2;
  skip.usedAp = 3;
  // Scored on the cards as they stood before the play.
  boost::json::object before = State().at("User").as_object();
  const Server::MasterTables& masters = server->Masters();
  const std::int64_t expected = Server::WorkScores::Whole(Server::WorkScores::SkipScore(
      masters, before, kDeck, Row("work", 2, "attribute"), Server::WorkScores::Boost(masters, 3)));
  auto skipped = Send<EventWorkSkipRequest>(skip);
  ASSERT_TRUE(skipped->Response() && skipped->Response()->Extra);
  EXPECT_EQ(State().at("User").at("apStock"), 97);
  EXPECT_EQ(skipped->Response()->Extra->AddedEventPoint, Row("work/stage/2", 1, "rewardEventPoint"));
  EXPECT_EQ(skipped->Response()->Extra->CurrentWorkScore, expected);

  EditPlayer([](boost::json::object& state) {
    boost::json::object& stored = state["User"].as_object();
    stored["apStock"] = 0;
    stored["apRecoveryAt"] = "2099-01-01 00:00:00";
  });
  const std::int64_t points = Points();
  StartWork(1, false);
  Send<EventWorkSkipRequest>(skip, false);
  EXPECT_EQ(Points(), points);
}

// A play's player experience raises the stored level once it passes a
// level's total, as a plain work's does.
TEST_F(EventWorkExchangeTest, AnEndThatPassesALevelsTotalRaisesThePlayersLevel) {
  LoginWithPoints();
  const std::int64_t gained = Row("work/stage/1", 1, "userExperience");
  ASSERT_GT(gained, 0);
  const boost::json::object* second = server->Masters().Find("level", 2);
  ASSERT_NE(second, nullptr);
  const std::int64_t total = second->at("totalExperience").to_number<std::int64_t>();
  EditPlayer([&](boost::json::object& state) {
    boost::json::object& user = state["User"].as_object();
    user["level"] = 1;
    user["experience"] = std::max<std::int64_t>(0, total - gained);
  });
  StartWork(1);
  EndWork(1);
  const boost::json::object user = State().at("User").as_object();
  EXPECT_GE(user.at("experience").to_number<std::int64_t>(), total);
  EXPECT_GE(user.at("level").to_number<std::int64_t>(), 2);
}

// An event the content set does not hold keeps the fixture's answers.
TEST_F(EventWorkExchangeTest, AnEventWithoutTablesKeepsTheFixturesAnswers) {
  LoginWithPoints();
  EventWorkStartPost post;
  post.eventId = 104;
  post.deckNo = kDeck;
  post.workId = 1;
  Send<EventWorkStartRequest>(post);
  WorkEndPostObject end;
  end.eventId = 104;
  end.workId = 1;
  auto answered = Send<EventWorkEndRequest>(end);
  ASSERT_TRUE(answered->Response() && answered->Response()->Extra);
  EXPECT_GT(answered->Response()->Extra->CurrentWorkScore, 0);
}

}  // namespace
}  // namespace Velmo::API
