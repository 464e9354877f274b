// The content's point event played against the local game server on a
// player filled from the user-info fixture: the start's turns carry the
// row's event points and the tickets of its odds, the end counts the turns
// posted, a skip the whole row, and the point rewards passed are granted.
// (The client's merge of the event state needs the event schedule, which
// the lesson page tests have; here the server's stored state is read.)
#include "net/endpoints/event/event_play_requests.h"
#include "net/endpoints/lesson/lesson_requests.h"

#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using Player::UserData;

constexpr int kEvent = 101;
constexpr int kTicket = 10101;
constexpr int kEnhanceItem = 1;

class EventLessonExchangeTest : public NetTests::EndpointTest {
 protected:
  void LoginWithPoints() {
    LoginWithFixture();
    const auto ids = server->Players().PlayerIds();
    std::optional<Server::Player> player = server->Players().Find(ids.back());
    ASSERT_TRUE(player);
    player->state["User"].as_object()["lpStock"] = 100;
    server->Players().Put(*player);
    auto info = Create<UserInfoRequest>();
    ASSERT_TRUE(SendAndWait(*info));
  }

  std::int64_t Row(std::string_view table, std::int64_t id, std::string_view column) const {
    const boost::json::object* row = server->Masters().Find(std::string("event/pvr01/") + std::string(table), id);
    return row != nullptr ? row->at(column).to_number<std::int64_t>() : -1;
  }

  // The stored event state of the player on the server.
  boost::json::object ServerModule() const {
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    EXPECT_TRUE(player);
    const boost::json::value* events = player ? player->state.if_contains("Event") : nullptr;
    const boost::json::value* pvr = events && events->is_object() ? events->as_object().if_contains("Pvr") : nullptr;
    return pvr && pvr->is_object() ? pvr->as_object() : boost::json::object();
  }

  static std::int32_t ItemNumber(std::int32_t itemId) {
    for (const auto& item : UserData::Item()) {
      if (item.itemId == itemId) return item.number;
    }
    return 0;
  }

  std::shared_ptr<EventLessonStartRequest> Start(std::int32_t masterId) {
    auto start = Create<EventLessonStartRequest>();
    EventLessonStartPost post;
    post.eventId = kEvent;
    post.deckNo = 2;
    post.masterId = masterId;
    start->SetData(post);
    EXPECT_TRUE(SendAndWait(*start));
    return start;
  }
};

TEST_F(EventLessonExchangeTest, TheStartsTurnsCarryTheRowsPointsAndTicketsAndTheEndCountsThem) {
  LoginWithPoints();
  const std::int32_t lpBefore = UserData::lpStock();
  const std::int32_t enhanceBefore = ItemNumber(kEnhanceItem);
  auto start = Start(1);
  EXPECT_EQ(LastPost("event/lesson/start"), (boost::json::value{{"eventId", kEvent}, {"deckNo", 2}, {"masterId", 1}}));
  EXPECT_EQ(UserData::lpStock(), lpBefore - Row("lesson", 1, "cost"));
  const auto turns = start->Response()->Lesson.Turn;
  ASSERT_EQ(turns.size(), static_cast<std::size_t>(Row("lesson", 1, "turnLimit")));
  std::int64_t points = 0;
  for (const auto& turn : turns) {
    points += turn.eventPoint;
    ASSERT_EQ(turn.lotteryRewards.size(), 1u) << "the first stage's odds win a ticket every turn";
    EXPECT_EQ(turn.lotteryRewards[0].itemId, kTicket);
    EXPECT_FALSE(turn.choice.empty());
  }
  EXPECT_EQ(points, Row("lesson", 1, "rewardEventPoint")) << "the turns share the row's points";

  // The restart answers the same turns.
  auto restart = Create<LessonRestartRequest>();
  ASSERT_TRUE(SendAndWait(*restart));
  ASSERT_EQ(restart->Response()->Lesson.Turn.size(), turns.size());
  EXPECT_EQ(restart->Response()->Lesson.Turn[1].eventPoint, turns[1].eventPoint);

  // An end for another event is refused and the lesson keeps running.
  auto wrong = Create<EventLessonEndRequest>();
  EventLessonEndPost other;
  other.eventId = kEvent + 1;
  wrong->SetData(other);
  EXPECT_FALSE(SendAndWait(*wrong));

  // The stage's synchro gauge one point short of full: the first turn fills
  // it, so the second is played in colourful mode, whatever the client
  // flags.
  {
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(player);
    boost::json::value& stages =
        player->state["Event"].as_object()["Pvr"].as_object()["User"].as_object()["Lesson"].as_object()["Main"];
    if (!stages.is_array()) stages = boost::json::array{};
    boost::json::object* stage = nullptr;
    for (boost::json::value& row : stages.as_array()) {
      if (row.is_object() && row.as_object()["masterId"] == 1) stage = &row.as_object();
    }
    if (stage == nullptr)
      stage = &stages.as_array().emplace_back(boost::json::object{{"id", 1}, {"masterId", 1}}).as_object();
    (*stage)["colorPoint"] = Row("lesson", 1, "maxColorPoint") - 1;
    server->Players().Put(*player);
  }

  // Two of the three turns posted: their points and tickets count.
  auto end = Create<EventLessonEndRequest>();
  EventLessonEndPost played;
  played.eventId = kEvent;
  played.turn = {{1, turns[0].choice[0].userCardId, 0, 1}, {2, turns[1].choice[0].userCardId, 0, 1}};
  end->SetData(played);
  ASSERT_TRUE(SendAndWait(*end));
  const boost::json::value post = LastPost("event/lesson/end");
  EXPECT_EQ(post.at("eventId"), kEvent);
  ASSERT_EQ(post.at("turn").as_array().size(), 2u);
  EXPECT_EQ(post.at("turn").at(1).at("isColorful"), 1);
  EXPECT_EQ(post.at("turn").at(0).at("isColorful"), 1) << "a flag the server does not take on trust";

  const auto& extra = end->Response()->Extra;
  ASSERT_TRUE(extra);
  const std::int64_t added = turns[0].eventPoint + turns[1].eventPoint;
  EXPECT_EQ(extra->AddedEventPoint, added);
  EXPECT_EQ(extra->ExtendSpecialPoint, 0);
  EXPECT_EQ(extra->TotalEventPoint, added);
  const boost::json::object module = ServerModule();
  EXPECT_EQ(module.at("User").at("Item").at(0).at("itemId"), kTicket);
  EXPECT_EQ(module.at("User").at("Item").at(0).at("number"), 2) << "one ticket per turn played";
  bool ticketReward = false;
  bool pointReward = false;
  for (const auto& reward : *end->Response()->Reward) {
    ticketReward = ticketReward || (reward.masterId == kTicket && reward.relationId == kEvent);
    pointReward = pointReward || (reward.IsEventPointReason() && reward.masterId == kEnhanceItem);
  }
  EXPECT_TRUE(ticketReward);
  EXPECT_TRUE(pointReward) << "the reward at 100 points was passed";
  EXPECT_EQ(ItemNumber(kEnhanceItem), enhanceBefore + Row("point/reward", 1, "quantity"));
  const boost::json::value& stage = module.at("User").at("Lesson").at("Main").at(0);
  EXPECT_EQ(stage.at("isClear"), 1);
  // Mission 1 (a clear) and mission 2 (one colourful turn: the second, by
  // the gauge) are achieved.
  EXPECT_EQ(stage.at("missionCount1"), 1);
  EXPECT_EQ(stage.at("isAchievedMission1"), true);
  EXPECT_EQ(stage.at("missionCount2"), 1);
  EXPECT_EQ(stage.at("isAchievedMission2"), true);
  EXPECT_EQ(module.at("User").at("Point").at(0).at("point"), added);
}

TEST_F(EventLessonExchangeTest, ASkipCountsTheWholeRowAndAnEndWithoutALessonIsRefused) {
  LoginWithPoints();
  auto end = Create<EventLessonEndRequest>();
  EventLessonEndPost nothing;
  nothing.eventId = kEvent;
  end->SetData(nothing);
  EXPECT_FALSE(SendAndWait(*end));

  const std::int32_t lpBefore = UserData::lpStock();
  auto skip = Create<EventLessonSkipRequest>();
  EventLessonSkipPost post;
  post.eventId = kEvent;
  post.deckNo = 2;
  post.masterId = 2;
  skip->SetData(post);
  ASSERT_TRUE(SendAndWait(*skip));
  EXPECT_EQ(UserData::lpStock(), lpBefore - Row("lesson", 2, "cost"));
  ASSERT_TRUE(skip->Response()->Extra);
  EXPECT_EQ(skip->Response()->Extra->AddedEventPoint, Row("lesson", 2, "rewardEventPoint"));
  EXPECT_EQ(skip->Response()->Extra->TotalEventPoint, Row("lesson", 2, "rewardEventPoint"));
  const boost::json::object module = ServerModule();
  EXPECT_EQ(module.at("User").at("Lesson").at("Main").at(0).at("masterId"), 2);
  EXPECT_EQ(module.at("User").at("Lesson").at("Main").at(0).at("isClear"), 1);
  EXPECT_EQ(module.at("User").at("Lesson").at("Main").at(0).at("isAchievedMission1"), true);
  EXPECT_FALSE(module.at("User").at("Lesson").at("Main").at(0).as_object().contains("isAchievedMission2"))
      << "a skip plays no colourful turn";
}

}  // namespace
}  // namespace Velmo::API
