// The lesson merges over fixture answers: what each puts into the store,
// what it leaves alone, and how it treats records of an id already held.
#include "net/endpoints/lesson/lesson_requests.h"

#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Player::UserData;

class LessonMergeTest : public NetTests::MergeTest {
 protected:
  void SetUp() override {
    Player::UserLesson lesson;
    lesson.Main = {Stage<Logic::MainLesson>(1, 10, 5)};
    lesson.Daily = {Stage<Logic::DailyLesson>(7, 70, 3)};
    lesson.Status = {Player::UserLessonStatus{1, 1, 10, 0, 1, 0}};
    lesson.Talk.Main = {Player::UserLessonMainTalk{1, 10, 1}};
    lesson.Talk.Daily = {Player::UserLessonMainTalk{4, 70, 1}};
    UserData::set_Lesson(lesson);
    Logic::Chara chara;
    chara.id = 401;
    chara.masterId = 1;
    chara.experience = 100;
    UserData::set_Chara({chara});
    UserData::set_experience(500);
    UserData::set_Item({Player::UserItem{2000, 101, 1}});
    MergeTest::SetUp();
  }

  template <class T>
  static T Stage(std::int32_t id, std::int32_t masterId, std::int32_t colorPoint) {
    T stage;
    stage.id = id;
    stage.masterId = masterId;
    stage.colorPoint = colorPoint;
    return stage;
  }
};

constexpr const char* kMainStart = R"({
  "User": {"Lesson": {"Main": [{"id": 1, "masterId": 10, "colorPoint": 40}, {"id": 2, "masterId": 11}],
                      "Daily": [{"id": 99, "masterId": 5}],
                      "Status": [{"id": 1, "lessonType": 1, "lessonId": 11, "status": 1, "deckNo": 3}]},
           "lpStock": 2, "lpRecoveryAt": "2025-01-01 10:00:00", "apStock": 7, "apRecoveryAt": "2025-01-01 11:00:00"},
  "Lesson": {"Turn": [{"number": 1, "partnerIndex": 2}]}})";

TEST_F(LessonMergeTest, AMainStartPutsStagesAndRunningRecordsAndStocksButNoRewards) {
  auto response = Decode<Lesson::MainStartResponse>(kMainStart);
  Lesson::MergeMainStart(*response);

  const Player::UserLesson& lesson = UserData::Lesson();
  ASSERT_EQ(lesson.Main.size(), 2u);
  EXPECT_EQ(lesson.Main[0].colorPoint, 40);  // the held stage replaced where it stood
  EXPECT_EQ(lesson.Main[1].masterId, 11);
  ASSERT_EQ(lesson.Daily.size(), 1u) << "the daily list of a main start is not merged";
  EXPECT_EQ(lesson.Daily[0].id, 7);
  ASSERT_EQ(lesson.Status.size(), 1u);
  EXPECT_EQ(lesson.Status[0].status, 1);
  EXPECT_EQ(lesson.Status[0].deckNo, 3);
  EXPECT_EQ(UserData::lpStock(), 2);
  EXPECT_EQ(UserData::apRecoveryAt(), "2025-01-01 11:00:00");
  EXPECT_EQ(UserData::experience(), 500);
  EXPECT_EQ(UserData::Item()[0].number, 1);
  EXPECT_EQ(NotificationsAfter(), 1);
  ASSERT_EQ(response->Lesson.Turn.size(), 1u);  // the turn data stays with the page
  EXPECT_EQ(response->Lesson.Turn[0].partnerIndex, 2);

  // The store holds its own copies: a page editing the answer changes nothing.
  response->User.Lesson.Main[0].colorPoint = 1;
  response->User.Lesson.Main[1].colorPoint = 1;
  EXPECT_EQ(UserData::Lesson().Main[0].colorPoint, 40);
  EXPECT_EQ(UserData::Lesson().Main[1].colorPoint, 0);
}

TEST_F(LessonMergeTest, ADailyStartTouchesOnlyTheDailyStages) {
  auto response = Decode<Lesson::DailyStartResponse>(R"({
    "User": {"Lesson": {"Daily": [{"id": 7, "masterId": 70, "colorPoint": 9}],
                        "Status": [{"id": 2, "lessonType": 2, "lessonId": 70, "status": 1}]},
             "lpStock": 1}})");
  Lesson::MergeDailyStart(*response);
  const Player::UserLesson& lesson = UserData::Lesson();
  ASSERT_EQ(lesson.Daily.size(), 1u);
  EXPECT_EQ(lesson.Daily[0].colorPoint, 9);
  EXPECT_EQ(lesson.Main[0].colorPoint, 5);
  EXPECT_EQ(lesson.Status.size(), 2u);
  EXPECT_EQ(UserData::lpStock(), 1);
  EXPECT_EQ(UserData::lpRecoveryAt(), "") << "a time the answer leaves out is set empty";
}

// End and skip answers of both kinds, each with what it must leave.
struct ResultCase {
  const char* name;
  bool daily;
  const char* json;
  std::function<void()> check;
};

TEST_F(LessonMergeTest, ResultAnswersMergeTheirOwnKindAndTheRewards) {
  const ResultCase cases[] = {
      {"main end, every table", false, R"({"User": {
          "experience": 640, "training": 3,
          "Chara": [{"id": 401, "masterId": 1, "experience": 130}, {"id": 402, "masterId": 2, "experience": 5}],
          "Lesson": {"Main": [{"id": 1, "masterId": 10, "isClear": 1}],
                     "Status": [{"id": 1, "lessonType": 1, "lessonId": 10, "status": 0}],
                     "Talk": {"Main": [{"id": 1, "lessonId": 10, "unlockedTalkTitleIds": 3}]}},
          "Item": [{"id": 2000, "itemId": 101, "number": 4}],
          "lpStock": 4, "lpRecoveryAt": "2025-02-02 02:02:02"}})",
       [] {
         EXPECT_TRUE(UserData::Lesson().Main[0].isClear);
         EXPECT_EQ(UserData::Lesson().Talk.Main[0].unlockedTalkTitleIds, 3);
         EXPECT_EQ(UserData::Lesson().Talk.Daily[0].unlockedTalkTitleIds, 1);
         ASSERT_EQ(UserData::Chara().size(), 2u);
         EXPECT_EQ(UserData::Chara()[0].experience, 130);
         EXPECT_EQ(UserData::experience(), 640);
         EXPECT_EQ(UserData::lpStock(), 4);
         EXPECT_EQ(UserData::Item()[0].number, 4);
       }},
      {"main skip without tables", false, R"({"User": {"experience": 700}})",
       [] {
         EXPECT_EQ(UserData::Lesson().Main.size(), 1u);
         EXPECT_EQ(UserData::Lesson().Main[0].colorPoint, 5);
         EXPECT_EQ(UserData::Chara().size(), 1u);
         EXPECT_EQ(UserData::experience(), 700);
         EXPECT_EQ(UserData::Item()[0].number, 1);
       }},
      {"daily end with the same character twice", true, R"({"User": {
          "experience": 510,
          "Chara": [{"id": 401, "experience": 110}, {"id": 401, "experience": 120}],
          "Lesson": {"Daily": [{"id": 8, "masterId": 71}],
                     "Talk": {"Daily": [{"id": 4, "lessonId": 70, "unlockedTalkTitleIds": 7}],
                              "Main": [{"id": 1, "lessonId": 10, "unlockedTalkTitleIds": 99}]}}}})",
       [] {
         ASSERT_EQ(UserData::Chara().size(), 1u);
         EXPECT_EQ(UserData::Chara()[0].experience, 120);  // the later entry wins
         EXPECT_EQ(UserData::Lesson().Daily.size(), 2u);
         EXPECT_EQ(UserData::Lesson().Talk.Daily[0].unlockedTalkTitleIds, 7);
         EXPECT_EQ(UserData::Lesson().Talk.Main[0].unlockedTalkTitleIds, 1) << "a daily end never touches main talks";
         EXPECT_EQ(UserData::Lesson().Main[0].colorPoint, 5);
         EXPECT_EQ(UserData::experience(), 510);
       }},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    notifications = 0;
    if (c.daily) {
      Lesson::MergeDailyResult(*Decode<Lesson::DailyResultResponse>(c.json));
    } else {
      Lesson::MergeMainResult(*Decode<Lesson::MainResultResponse>(c.json));
    }
    c.check();
    EXPECT_EQ(NotificationsAfter(), 1) << "the reward merge always notifies";
  }
}

TEST_F(LessonMergeTest, ARetireClearsTheSavedProgressEvenWithoutStatusRows) {
  int cleared = 0;
  SavedLessonProgress::SetClearAndSave([&] { ++cleared; });
  Lesson::MergeRetire(*Decode<Lesson::RetireResponse>(R"({"User": {"Lesson": {"Status": []}}})"));
  EXPECT_EQ(cleared, 1);
  Lesson::MergeRetire(*Decode<Lesson::RetireResponse>(
      R"({"User": {"Lesson": {"Status": [{"id": 1, "status": 0}, {"id": 5, "lessonType": 2}]}}})"));
  EXPECT_EQ(cleared, 2);
  ASSERT_EQ(UserData::Lesson().Status.size(), 2u);
  EXPECT_EQ(UserData::Lesson().Status[0].lessonId, 0);  // replaced whole
  EXPECT_EQ(UserData::Lesson().Status[1].id, 5);
  SavedLessonProgress::SetClearAndSave(nullptr);
}

}  // namespace
}  // namespace Velmo::API
