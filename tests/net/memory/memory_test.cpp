// Memories: the reward merge of the view and story answers, the chapter
// check after main stories, the story post records as they go out, and
// views and reads against the local server.
#include "net/endpoints/memory/memory_requests.h"

#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Player::UserData;
namespace json = boost::json;

// Seeds one movie row and one main story row, both with id 1, so a merge can show a replaced row
// beside an added one. The installed check just counts its calls in checks, and running SetUp
// again does not clear that count.
class MemoryMergeTest : public NetTests::MergeTest {
 protected:
  void SetUp() override {
    Player::UserMemory memory;
    memory.Movie = {Player::UserMemoryMovie{1, 0, 1, 0, 1}};
    memory.Story.Main = {Player::UserMemoryMainStory{1, 10, 0, 9}};
    UserData::set_Memory(memory);
    MergeTest::SetUp();
    UserData::SetNewReleaseLessonCheck([this] {
      ++checks;
      return false;
    });
  }

  int checks = 0;
};

TEST_F(MemoryMergeTest, ViewAndStoryAnswersUpsertTheMemoryTablesAndMainStoriesAskForANewChapter) {
  struct Case {
    const char* name;
    std::function<void(const Memory::UserResponse&)> merge;
    int checks;
  };
  const Case cases[] = {
      {"movie view", Memory::MergeReward, 0},
      {"main story end", Memory::MergeRewardAndCheckLesson, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp once; running it again for each case puts the
    // seeded tables back, or the second case would start with the movie the first one added.
    // checks carries over: the view adds 0 and the story end adds 1, so the totals are 0 and then
    // 1, which holds in this order of cases only.
    SetUp();
    // Cleared after the seeding, so the single notification expected below is the merge's own.
    notifications = 0;
    c.merge(*Decode<Memory::UserResponse>(R"({"User": {"Memory": {
        "Movie": [{"id": 1, "unlockedMasterIds": 3, "readMasterIds": 2, "charaId": 1}, {"id": 2, "charaId": 2}],
        "Story": {"Main": [{"id": 1, "unlockedMasterId": 11, "femaleReadMasterId": 10}]}}}})"));
    // Id 1 is replaced and id 2 added, so 1 row becomes 2. The seeded movie holds no value 2, so a
    // readMasterIds of 2 can come from the answer alone.
    ASSERT_EQ(UserData::Memory().Movie.size(), 2u);
    EXPECT_EQ(UserData::Memory().Movie[0].readMasterIds, 2);
    EXPECT_EQ(UserData::Memory().Story.Main[0].femaleReadMasterId, 10);
    EXPECT_EQ(checks, c.checks);
    EXPECT_EQ(NotificationsAfter(), 1);
  }
}

TEST_F(MemoryMergeTest, AMainStoryThatUnlocksNothingStillAsksAndAnEmptyAnswerStillNotifies) {
  Memory::MergeRewardAndCheckLesson(*Decode<Memory::UserResponse>(R"({"User": {}})"));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(UserData::Memory().Movie.size(), 1u);
  EXPECT_EQ(NotificationsAfter(), 1);
}

class MemoryExchangeTest : public NetTests::EndpointTest {};

TEST_F(MemoryExchangeTest, StoryReportsGoOutWithTheFieldsOfTheRecordGiven) {
  LoginWithFixture();
  MemoryStoryPost::StartPostObjectWithCharaId charaStart;
  charaStart.id = 31;
  charaStart.charaId = 4;
  Send<MemoryStoryCharaStartRequest>(charaStart);
  // eventId was not set on the record and goes out as 0. The whole body is compared, so a missing
  // or an extra field fails too.
  EXPECT_EQ(LastPost("memory/story/chara/start"), (json::value{{"eventId", 0}, {"id", 31}, {"charaId", 4}}));

  MemoryStoryPost::EndPostObject mainEnd;
  mainEnd.id = 200;
  mainEnd.playTime = 5400;
  // Not skipped: the story counts as done and the position 17 is dropped, so storySkippedAt goes
  // out as 0. The skipped card story further down keeps its 6.
  mainEnd.SetClosed(false, 17);
  Send<MemoryStoryMainEndRequest>(mainEnd);
  EXPECT_EQ(LastPost("memory/story/main/end"), (json::value{{"eventId", 0},
                                                            {"id", 200},
                                                            {"storyClosedBy", "done"},
                                                            {"storySkippedAt", 0},
                                                            {"playTime", 5400},
                                                            {"isCollection", 0}}));

  MemoryStoryPost::EndPostObjectWithCharaId cardEnd;
  cardEnd.id = 3;
  cardEnd.charaId = 2;
  cardEnd.isCollection = 1;
  cardEnd.SetClosed(true, 6);
  Send<MemoryStoryCardEndRequest>(cardEnd);
  const json::value post = LastPost("memory/story/card/end");
  EXPECT_EQ(post.at("storyClosedBy"), "skip");
  EXPECT_EQ(post.at("storySkippedAt"), 6);
  EXPECT_EQ(post.at("charaId"), 2);
}

TEST_F(MemoryExchangeTest, ViewsAndReadsReachTheStoreAndMainStoriesRunTheChapterCheck) {
  LoginWithFixture();
  int checks = 0;
  UserData::SetNewReleaseLessonCheck([&] {
    ++checks;
    return true;
  });
  Send<MemoryVoiceViewRequest>(Memory::IdCharaPost{32, 13});
  const auto& voices = UserData::Memory().Voice;
  auto voice = std::find_if(voices.begin(), voices.end(), [](const auto& v) { return v.charaId == 13; });
  ASSERT_NE(voice, voices.end());
  // Read voices are kept as bits, id n at bit n - 1. In a signed 32-bit field bit 31 is the sign,
  // hence the unsigned cast before the mask.
  EXPECT_EQ(static_cast<std::uint32_t>(voice->readMasterIds) & 0x80000000u, 0x80000000u) << "bit 31 for id 32";

  MemoryStoryPost::EndPostObject mainEnd;
  mainEnd.id = 170;
  mainEnd.SetClosed(false, 0);
  // Ending story 170 marks it read and unlocks 171, the story the view below then opens. The end
  // and the view run the check once each, which makes 2.
  Send<MemoryStoryMainEndRequest>(mainEnd);
  EXPECT_EQ(UserData::Memory().Story.Main.at(0).femaleReadMasterId, 170);
  EXPECT_EQ(UserData::Memory().Story.Main.at(0).unlockedMasterId, 171);
  Send<MemoryStoryMainViewRequest>(Memory::IdPost{171});
  EXPECT_EQ(checks, 2);

  Send<MemoryStoryCharaViewRequest>(Memory::IdCharaPost{7, 1});
  EXPECT_EQ(checks, 2) << "only main stories announce chapters";
  auto chara = std::find_if(UserData::Memory().Story.Chara.begin(), UserData::Memory().Story.Chara.end(),
                            [](const auto& c) { return c.charaId == 1; });
  ASSERT_NE(chara, UserData::Memory().Story.Chara.end());
  EXPECT_EQ(chara->readMasterId, 7);
  // The check holds a reference to the local variable checks, so it is taken out before that
  // variable goes away.
  UserData::SetNewReleaseLessonCheck(nullptr);
}

}  // namespace
}  // namespace Velmo::API
