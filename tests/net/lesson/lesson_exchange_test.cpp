// A lesson played against the local game server: start, restart, end;
// skip; retire; and a failed answer that must leave the saved progress.
#include "net/endpoints/lesson/lesson_requests.h"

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

  int progressCleared = 0;
};

TEST_F(LessonExchangeTest, AMainLessonStartsResumesAndEnds) {
  LoginWithFixture();
  const std::int32_t lpBefore = UserData::lpStock();
  const std::int32_t experienceBefore = UserData::experience();
  const std::int32_t dropBefore = ItemNumber(101);
  const std::size_t stagesBefore = UserData::Lesson().Main.size();

  auto start = StartOn<LessonMainStartRequest>(300);
  EXPECT_EQ(LastPost("lesson/main/start"), (boost::json::value{{"deckNo", 2}, {"masterId", 300}}));
  ASSERT_NE(Running(1), nullptr);
  EXPECT_EQ(Running(1)->status, 1);
  EXPECT_EQ(Running(1)->lessonId, 300);
  EXPECT_EQ(UserData::lpStock(), lpBefore - 1);
  EXPECT_EQ(UserData::Lesson().Main.size(), stagesBefore + 1);
  const auto turns = start->Response()->Lesson.Turn;
  ASSERT_EQ(turns.size(), 5u);

  auto restart = Create<LessonRestartRequest>();
  ASSERT_TRUE(SendAndWait(*restart));
  ASSERT_EQ(restart->Response()->Lesson.Turn.size(), turns.size());
  EXPECT_EQ(restart->Response()->Lesson.Turn[3].partnerIndex, turns[3].partnerIndex);

  auto end = Create<LessonMainEndRequest>();
  Lesson::EndPost played;
  played.turn = {{1, 11, 1, 0}, {2, 12, 0, 1}, {3, 13, 0, 0}};
  end->SetData(played);
  ASSERT_TRUE(SendAndWait(*end));
  const boost::json::value post = LastPost("lesson/main/end");
  ASSERT_EQ(post.at("turn").as_array().size(), 3u);
  EXPECT_EQ(post.at("turn").at(1),
            (boost::json::value{{"number", 2}, {"userCardId", 12}, {"isSkill", 0}, {"isColorful", 1}}));

  EXPECT_EQ(UserData::experience(), experienceBefore + 30);
  EXPECT_GT(ItemNumber(101), dropBefore);
  EXPECT_EQ(Running(1)->status, 0);
  EXPECT_TRUE(UserData::Lesson().Main.back().isClear);
  // What the client now holds is what the server holds.
  EXPECT_EQ(ServerUser().at("experience").to_number<std::int32_t>(), UserData::experience());
}

// A stage the fixture holds has its own row ids (stage, running-lesson row,
// talk, character, item): a play moves those rows and adds none.
TEST_F(LessonExchangeTest, AStageTheFixtureHoldsIsPlayedOnItsOwnRows) {
  LoginWithFixture();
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
  const std::int32_t drops = ItemNumber(101);
  ASSERT_GT(drops, 0);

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
  EXPECT_GT(stageRow(5)->colorPoint, before.colorPoint);
  EXPECT_EQ(Running(1)->id, runningId);
  EXPECT_EQ(Running(1)->status, 0);
  EXPECT_GT(ItemNumber(101), drops);
  ASSERT_TRUE(end->Response()->Reward);
  EXPECT_EQ(end->Response()->Reward->at(0).type, 4) << "an item";

  const std::size_t dailyStages = UserData::Lesson().Daily.size();
  const std::size_t dailyTalks = UserData::Lesson().Talk.Daily.size();
  StartOn<LessonDailySkipRequest>(3);
  EXPECT_EQ(UserData::Lesson().Daily.size(), dailyStages);
  EXPECT_EQ(UserData::Lesson().Talk.Daily.size(), dailyTalks);
  // The server holds as many rows as the store.
  const boost::json::object server = ServerUser();
  EXPECT_EQ(server.at("Lesson").at("Main").as_array().size(), stages);
  EXPECT_EQ(server.at("Lesson").at("Daily").as_array().size(), dailyStages);
  EXPECT_EQ(server.at("Item").as_array().size(), items);
}

TEST_F(LessonExchangeTest, ADailySkipMergesEverythingInOneAnswer) {
  LoginWithFixture();
  const std::size_t mainStages = UserData::Lesson().Main.size();
  const std::int32_t experienceBefore = UserData::experience();
  auto skip = StartOn<LessonDailySkipRequest>(500);
  ASSERT_TRUE(skip->Response());
  EXPECT_EQ(UserData::experience(), experienceBefore + 50);
  ASSERT_FALSE(UserData::Lesson().Daily.empty());
  EXPECT_EQ(UserData::Lesson().Daily.back().masterId, 500);
  EXPECT_FALSE(UserData::Lesson().Talk.Daily.empty());
  EXPECT_EQ(UserData::Lesson().Main.size(), mainStages);
  ASSERT_TRUE(skip->Response()->Reward);
  EXPECT_EQ(skip->Response()->Reward->at(0).masterId, 101);
}

TEST_F(LessonExchangeTest, ARetireEndsTheRunningLessonAndClearsTheSavedProgress) {
  LoginWithFixture();
  StartOn<LessonDailyStartRequest>(42);
  auto retire = Create<LessonRetireRequest>();
  ASSERT_TRUE(SendAndWait(*retire));
  EXPECT_EQ(progressCleared, 1);
  ASSERT_NE(Running(2), nullptr);
  EXPECT_EQ(Running(2)->status, 0);
  auto restart = Create<LessonRestartRequest>();
  EXPECT_FALSE(SendAndWait(*restart)) << "nothing is left to resume";
}

TEST_F(LessonExchangeTest, AFailedRetireOrEndLeavesTheSavedProgress) {
  LoginWithFixture();
  StartOn<LessonMainStartRequest>(301);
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

}  // namespace
}  // namespace Velmo::API
