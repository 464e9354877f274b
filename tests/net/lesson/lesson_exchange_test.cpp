// A lesson played against the local game server: start, restart, end;
// skip; retire; and a failed answer that must leave the saved progress.
#include "net/endpoints/lesson/lesson_requests.h"

#include "server/result_code.h"
#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using Player::UserData;

class LessonExchangeTest : public NetTests::EndpointTest {
 protected:
  void SetUp() override {
    EndpointTest::SetUp();
    SavedLessonProgress::SetClearAndSave([this] { ++progressCleared; });
  }
  void TearDown() override {
    SavedLessonProgress::SetClearAndSave(nullptr);
    EndpointTest::TearDown();
  }

  template <class R>
  std::shared_ptr<R> StartOn(std::int32_t masterId) {
    auto start = Create<R>();
    Lesson::StagePost post;
    post.deckNo = 2;
    post.masterId = masterId;
    start->SetData(post);
    EXPECT_TRUE(SendAndWait(*start));
    return start;
  }

  static const Player::UserLessonStatus* Running(std::int32_t lessonType) {
    for (const auto& status : UserData::Lesson().Status) {
      if (status.lessonType == lessonType) return &status;
    }
    return nullptr;
  }

  static std::int32_t ItemNumber(std::int32_t itemId) {
    for (const auto& item : UserData::Item()) {
      if (item.itemId == itemId) return item.number;
    }
    return 0;
  }

  // The fixture player with lesson points for a few stages, the client's
  // store taking them through user info.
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

  // A number of the stage's row in the server's master tables.
  std::int32_t Stage(std::string_view table, std::int64_t id, std::string_view column) const {
    const boost::json::object* row = server->Masters().Find(table, id);
    return row != nullptr ? static_cast<std::int32_t>(row->at(column).to_number<std::int64_t>()) : -1;
  }

  static std::int32_t Diamonds() {
    std::int32_t total = 0;
    for (const auto& currency : UserData::Currency()) {
      if (currency.masterId == 1) total += currency.free + currency.paid;
    }
    return total;
  }

  int progressCleared = 0;
};

// Stage 12's row says what it costs, how many turns it has and what it
// gives.
TEST_F(LessonExchangeTest, AMainLessonStartsResumesAndEnds) {
  LoginWithPoints();
  const std::int32_t lpBefore = UserData::lpStock();
  const std::int32_t experienceBefore = UserData::experience();
  const std::int32_t diamondsBefore = Diamonds();
  const std::size_t stagesBefore = UserData::Lesson().Main.size();
  constexpr std::int32_t kStage = 12;

  auto start = StartOn<LessonMainStartRequest>(kStage);
  EXPECT_EQ(LastPost("lesson/main/start"), (boost::json::value{{"deckNo", 2}, {"masterId", kStage}}));
  ASSERT_NE(Running(1), nullptr);
  EXPECT_EQ(Running(1)->status, 1);
  EXPECT_EQ(Running(1)->lessonId, kStage);
  EXPECT_EQ(UserData::lpStock(), lpBefore - Stage("lesson/main", kStage, "cost"));
  EXPECT_EQ(UserData::Lesson().Main.size(), stagesBefore);
  const auto turns = start->Response()->Lesson.Turn;
  ASSERT_EQ(turns.size(), static_cast<std::size_t>(Stage("lesson/main", kStage, "turnLimit")));
  ASSERT_FALSE(turns[0].choice.empty()) << "every deck card has its choice";

  auto restart = Create<LessonRestartRequest>();
  ASSERT_TRUE(SendAndWait(*restart));
  ASSERT_EQ(restart->Response()->Lesson.Turn.size(), turns.size());
  EXPECT_EQ(restart->Response()->Lesson.Turn[3].partnerIndex, turns[3].partnerIndex);

  // Three turns, each playing a card of the lesson deck.
  ASSERT_GE(turns[0].choice.size(), 3u);
  const std::int32_t second = turns[0].choice[1].userCardId;
  auto end = Create<LessonMainEndRequest>();
  Lesson::EndPost played;
  played.turn = {{1, turns[0].choice[0].userCardId, 1, 0}, {2, second, 0, 1}, {3, turns[0].choice[2].userCardId, 0, 0}};
  end->SetData(played);
  ASSERT_TRUE(SendAndWait(*end));
  const boost::json::value post = LastPost("lesson/main/end");
  ASSERT_EQ(post.at("turn").as_array().size(), 3u);
  EXPECT_EQ(post.at("turn").at(1),
            (boost::json::value{{"number", 2}, {"userCardId", second}, {"isSkill", 0}, {"isColorful", 1}}));

  EXPECT_EQ(UserData::experience(), experienceBefore + Stage("lesson/main", kStage, "experienceUser"));
  EXPECT_EQ(Diamonds(), diamondsBefore + Stage("lesson/main", kStage, "quantity")) << "the stage's reward";
  EXPECT_EQ(Running(1)->status, 0);
  // What the client now holds is what the server holds.
  EXPECT_EQ(ServerUser().at("experience").to_number<std::int32_t>(), UserData::experience());
}

// A stage the fixture holds has its own row ids (stage, running-lesson row,
// talk, character, item): a play moves those rows and adds none.
TEST_F(LessonExchangeTest, AStageTheFixtureHoldsIsPlayedOnItsOwnRows) {
  LoginWithPoints();
  const auto stageRow = [](std::int32_t masterId) -> const Logic::MainLesson* {
    for (const auto& stage : UserData::Lesson().Main) {
      if (stage.masterId == masterId) return &stage;
    }
    return nullptr;
  };
  ASSERT_NE(stageRow(5), nullptr);
  const Logic::MainLesson before = *stageRow(5);
  ASSERT_NE(Running(1), nullptr);
  const std::int32_t runningId = Running(1)->id;
  const auto& lesson = UserData::Lesson();
  const std::size_t stages = lesson.Main.size();
  const std::size_t statuses = lesson.Status.size();
  const std::size_t talks = lesson.Talk.Main.size();
  const std::size_t items = UserData::Item().size();
  const std::int32_t diamonds = Diamonds();

  StartOn<LessonMainStartRequest>(5);
  EXPECT_EQ(Running(1)->id, runningId);
  EXPECT_EQ(Running(1)->lessonId, 5);
  EXPECT_EQ(Running(1)->status, 1);
  auto end = Create<LessonMainEndRequest>();
  end->SetData(Lesson::EndPost{});
  ASSERT_TRUE(SendAndWait(*end));

  EXPECT_EQ(UserData::Lesson().Main.size(), stages);
  EXPECT_EQ(UserData::Lesson().Status.size(), statuses);
  EXPECT_EQ(UserData::Lesson().Talk.Main.size(), talks);
  EXPECT_EQ(UserData::Item().size(), items);
  ASSERT_NE(stageRow(5), nullptr);
  EXPECT_EQ(stageRow(5)->id, before.id);
  EXPECT_GE(stageRow(5)->colorPoint, before.colorPoint) << "colour points are never taken away";
  EXPECT_EQ(Running(1)->id, runningId);
  EXPECT_EQ(Running(1)->status, 0);
  EXPECT_GT(Diamonds(), diamonds);
  ASSERT_TRUE(end->Response()->Reward);
  EXPECT_EQ(end->Response()->Reward->at(0).type, Stage("lesson/main", 5, "rewardTypeId"));

  const std::size_t dailyStages = UserData::Lesson().Daily.size();
  const std::size_t dailyTalks = UserData::Lesson().Talk.Daily.size();
  // The fixture's daily rows are of stages the tables do not have: a daily
  // stage of the tables adds its one row of each kind.
  StartOn<LessonDailySkipRequest>(103);
  EXPECT_EQ(UserData::Lesson().Daily.size(), dailyStages + 1);
  EXPECT_EQ(UserData::Lesson().Talk.Daily.size(), dailyTalks + 1);
  // The server holds as many rows as the store.
  const boost::json::object server = ServerUser();
  EXPECT_EQ(server.at("Lesson").at("Main").as_array().size(), stages);
  EXPECT_EQ(server.at("Lesson").at("Daily").as_array().size(), dailyStages + 1);
  EXPECT_EQ(server.at("Item").as_array().size(), items);
}

TEST_F(LessonExchangeTest, ADailySkipMergesEverythingInOneAnswer) {
  LoginWithPoints();
  const std::size_t mainStages = UserData::Lesson().Main.size();
  const std::int32_t experienceBefore = UserData::experience();
  auto skip = StartOn<LessonDailySkipRequest>(106);
  ASSERT_TRUE(skip->Response());
  EXPECT_EQ(UserData::experience(), experienceBefore + Stage("lesson/daily", 106, "experienceUser"));
  ASSERT_FALSE(UserData::Lesson().Daily.empty());
  EXPECT_FALSE(UserData::Lesson().Talk.Daily.empty());
  EXPECT_EQ(UserData::Lesson().Main.size(), mainStages);
  ASSERT_TRUE(skip->Response()->Reward);
  EXPECT_EQ(skip->Response()->Reward->at(0).masterId, Stage("lesson/daily", 106, "masterId"));
}

TEST_F(LessonExchangeTest, ARetireEndsTheRunningLessonAndClearsTheSavedProgress) {
  LoginWithPoints();
  StartOn<LessonDailyStartRequest>(101);
  auto retire = Create<LessonRetireRequest>();
  ASSERT_TRUE(SendAndWait(*retire));
  EXPECT_EQ(progressCleared, 1);
  ASSERT_NE(Running(2), nullptr);
  EXPECT_EQ(Running(2)->status, 0);
  auto restart = Create<LessonRestartRequest>();
  EXPECT_FALSE(SendAndWait(*restart)) << "nothing is left to resume";
}

TEST_F(LessonExchangeTest, AFailedRetireOrEndLeavesTheSavedProgress) {
  LoginWithPoints();
  StartOn<LessonMainStartRequest>(2);
  server->Faults().Add(Server::Fault::Result(200001, "busy").ForPath("lesson/retire"));
  server->Faults().Add(Server::Fault::WrongSignature().ForPath("lesson/main/end"));
  const std::int32_t experienceBefore = UserData::experience();

  auto retire = Create<LessonRetireRequest>();
  EXPECT_FALSE(SendAndWait(*retire));
  auto end = Create<LessonMainEndRequest>();
  end->SetData(Lesson::EndPost{});
  EXPECT_FALSE(SendAndWait(*end));

  EXPECT_EQ(progressCleared, 0);
  EXPECT_EQ(UserData::experience(), experienceBefore);
  EXPECT_EQ(Running(1)->status, 1);
}

// The stage costs more lesson points than the player holds (the stock
// alone: the regenerating part is empty until the far recovery time):
// refused, and nothing changes on either side.
TEST_F(LessonExchangeTest, AStageThePlayerCannotPayForIsRefused) {
  LoginWithFixture();
  std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
  ASSERT_TRUE(player);
  player->state["User"].as_object()["lpRecoveryAt"] = "2999-01-01 00:00:00";
  server->Players().Put(*player);
  ASSERT_LT(UserData::lpStock(), Stage("lesson/main", 1, "cost"));
  const boost::json::object before = ServerUser();
  auto start = Create<LessonMainStartRequest>();
  start->SetData(Lesson::StagePost{2, 1});
  std::optional<Networking::API::APIErrorResponseData> error;
  EXPECT_FALSE(SendAndWait(*start, &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->result, Server::ResultCode::kNotEnoughToPay);
  EXPECT_EQ(ServerUser(), before);
}

}  // namespace
}  // namespace Velmo::API
