// The plain work loop: what each answer leaves in the store and in the
// saved work play, the release check at its score boundary, and a start,
// end and retire against the local server.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/game/game_date_time.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/work/work_play_keeper.h"
#include "net/endpoints/work/work_requests.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/game_endpoints/endpoint_test_support.h"
#include "tools/masterdata_fixture.h"

namespace Velmo::EndpointTests {
namespace {

using API::WorkEndRequest;
using API::WorkRetireRequest;
using API::WorkSkipRequest;
using API::WorkStartRequest;
using Player::UserData;

// Keeps what the endpoints hand to the saved play.
class RecordingKeeper : public API::IWorkPlayKeeper {
 public:
  void KeepAnswer(API::WorkResponse::User user, const API::Extra& extra) override {
    answers.push_back(std::move(user));
    extras.push_back(extra);
  }
  void KeepReward(const std::vector<Logic::Reward>& reward) override { rewards.push_back(reward); }
  void ClearPlay() override { ++clears; }

  std::vector<API::WorkResponse::User> answers;
  std::vector<API::Extra> extras;
  std::vector<std::vector<Logic::Reward>> rewards;
  int clears = 0;
};

// The release notice as the settings record would keep it.
struct NoticeBook {
  Player::ReleaseNotice work{7, false};
  int saves = 0;

  void Install() {
    Player::ReleaseNoticeBook book;
    book.work = [this] { return work; };
    book.setWork = [this](Player::ReleaseNotice notice) {
      work = notice;
      ++saves;
    };
    UserData::SetReleaseNoticeBook(std::move(book));
    UserData::SetNewReleaseLessonCheck([this] {
      ++lessonChecks;
      return false;
    });
  }
  int lessonChecks = 0;
};

class WorkMergeTest : public MergeTest {
 protected:
  void SetUp() override {
    MergeTest::SetUp();
    keeper = std::make_shared<RecordingKeeper>();
    API::WorkPlayKeeper::Set(keeper);
    Game::GameDateTime::Reset(*Engine::DateTime::Parse("2024-04-01 12:00:00"));
    WriteWorkMasters();
    notices.Install();
  }
  void TearDown() override {
    API::WorkPlayKeeper::Set(nullptr);
    UserData::SetReleaseNoticeBook({});
    UserData::SetNewReleaseLessonCheck(nullptr);
    Game::MasterDataAccessor::Clear();
    Game::GameDateTime::ResetForTests();
  }

  // Work 7 unlocks work 8 at level 2; level 2 of work 7 needs 1000 points.
  void WriteWorkMasters() {
    std::vector<::DTO::DTOWork> works(2);
    works[0].id = 7;
    works[0].nextUnlockLevel = 2;
    works[1].id = 8;
    works[1].startAt = "2024-01-01 00:00:00";
    ASSERT_TRUE(Tools::MasterDataFixture::WriteFile(dir.path(), "work", Tools::MasterDataFixture::WriteTable(works)));
    std::vector<::DTO::DTOWorkStage> stages(2);
    stages[0].id = 1;
    stages[0].score = 500;
    stages[1].id = 2;
    stages[1].score = 1000;
    ASSERT_TRUE(
        Tools::MasterDataFixture::WriteFile(dir.path(), "work/stage/7", Tools::MasterDataFixture::WriteTable(stages)));
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::instance().UseFolder(dir.path());
  }

  template <class Request>
  void MergeWithWork(std::string_view json, std::int32_t workId = 7) {
    Exposed<Request> request;
    typename Request::PostObject post;
    post.workId = workId;
    ASSERT_TRUE(request.SetData(post));
    MergeAnswer(request, json);
  }

  Testing::TempFolder dir;
  std::shared_ptr<RecordingKeeper> keeper;
  NoticeBook notices;
};

constexpr std::string_view kPlayAnswer = R"({
  "User": {"apStock": 40, "apRecoveryAt": "2024-04-01 13:00:00", "lpStock": 9, "lpRecoveryAt": "x",
           "experience": 900,
           "Item": [{"id": 1, "itemId": 100, "number": 0}, {"id": 5, "itemId": 500, "number": 2}],
           "Currency": [{"id": 1, "masterId": 1, "paid": 0, "free": 70}],
           "Card": [{"id": 11, "masterId": 1, "experience": 999}],
           "Chara": [{"id": 3, "masterId": 3, "experience": 50}],
           "Memory": {"Story": {"Chara": [{"id": 2, "readMasterId": 4}]}, "Movie": [{"id": 9}]},
           "Work": {"Score": [{"id": 7, "workId": 7, "score": 1200}],
                    "Stage": [{"id": 7, "workId": 7, "nextLevel": 3}],
                    "Status": [{"id": 7, "workId": 7, "status": 0}]}},
  "Extra": {"BeforeWorkScore": 200, "CurrentWorkScore": 300},
  "Reward": [{"type": 3, "masterId": 500, "number": 2}]})";

TEST_F(WorkMergeTest, AStartKeepsTheAnswerAndTakesOnlyTheStamina) {
  UserData::set_Item({Player::UserItem{1, 100, 4}});
  MergeWithWork<WorkStartRequest>(kPlayAnswer);
  Settle();
  ASSERT_EQ(keeper->answers.size(), 1u);
  EXPECT_EQ(keeper->answers[0].Card.size(), 1u);
  EXPECT_EQ(keeper->answers[0].experience, 900);
  EXPECT_EQ(keeper->extras[0].CurrentWorkScore, 300);
  EXPECT_TRUE(keeper->rewards.empty());
  EXPECT_EQ(UserData::apStock(), 40);
  EXPECT_EQ(UserData::lpRecoveryAt(), "x");
  EXPECT_EQ(UserData::Item()[0].number, 4);  // items wait for the end
  EXPECT_TRUE(UserData::Currency().empty());
  EXPECT_TRUE(UserData::Work().Stage.empty());
  EXPECT_EQ(notifications, 1);
}

TEST_F(WorkMergeTest, EndAndSkipMergeItemsStoriesAndCurrenciesAndOnlyTheEndTakesTheWorkLists) {
  struct Case {
    const char* name;
    bool end;
  };
  for (const Case c : {Case{"end", true}, Case{"skip", false}}) {
    SCOPED_TRACE(c.name);
    UserData::set_data(Player::User());
    UserData::set_Item({Player::UserItem{1, 100, 4}});
    UserData::set_Card({Player::Card{11, 1}});
    keeper->rewards.clear();
    if (c.end) {
      MergeWithWork<WorkEndRequest>(kPlayAnswer);
    } else {
      MergeWithWork<WorkSkipRequest>(kPlayAnswer);
    }
    const auto& items = UserData::Item();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].number, 0);  // a used-up item stays, as the answer has it
    EXPECT_EQ(items[1].itemId, 500);
    ASSERT_EQ(UserData::Memory().Story.Chara.size(), 1u);
    EXPECT_TRUE(UserData::Memory().Movie.empty());  // only the character stories
    EXPECT_EQ(UserData::Currency()[0].free, 70);
    EXPECT_EQ(UserData::Card()[0].experience, 0);  // the result page applies cards
    EXPECT_TRUE(UserData::Chara().empty());
    EXPECT_EQ(UserData::experience(), 0);
    EXPECT_TRUE(UserData::Work().Score.empty());
    EXPECT_EQ(UserData::Work().Stage.size(), c.end ? 1u : 0u);
    EXPECT_EQ(UserData::Work().Status.size(), c.end ? 1u : 0u);
    ASSERT_EQ(keeper->rewards.size(), 1u);
    EXPECT_EQ(keeper->rewards[0].size(), 1u);
  }
}

TEST_F(WorkMergeTest, TwoEndsOfOneWorkStoreEachIdOnce) {
  MergeWithWork<WorkEndRequest>(kPlayAnswer);
  MergeWithWork<WorkEndRequest>(kPlayAnswer);
  EXPECT_EQ(UserData::Item().size(), 2u);
  EXPECT_EQ(UserData::Memory().Story.Chara.size(), 1u);
  EXPECT_EQ(UserData::Work().Stage.size(), 1u);
}

// Level 2 of work 7 was just played (the stored next level is 3): its
// stage needs 1000 points, and the two scores of the answer add up.
TEST_F(WorkMergeTest, TheReleaseCheckFiresFromTheStagesScoreOn) {
  ASSERT_EQ(Logic::Work::GetDTOWorkStageMaster(7, 0, 2, false).score, 1000);
  struct Case {
    int before;
    int current;
    bool released;
  };
  const Case cases[] = {{400, 599, false}, {400, 600, true}, {0, 1000, true}, {1000, 1, true}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.current));
    notices.work = {7, false};
    notices.lessonChecks = 0;
    Logic::WorkStage stage;
    stage.id = 7;
    stage.workId = 7;
    stage.nextLevel = 3;
    UserData::Work().Stage = {stage};
    const std::string answer = R"({"Extra": {"BeforeWorkScore": )" + std::to_string(c.before) +
                               R"(, "CurrentWorkScore": )" + std::to_string(c.current) + "}}";
    // A skip merges no stage, so the stored one decides the level.
    MergeWithWork<WorkSkipRequest>(answer);
    EXPECT_EQ(notices.work.id, c.released ? 8 : 7);
    EXPECT_EQ(notices.work.notify, c.released);
    EXPECT_EQ(notices.lessonChecks, c.released ? 1 : 0);
  }
}

TEST_F(WorkMergeTest, TheNextWorkIsNotAnnouncedBeforeItStartsOrForAnotherNotice) {
  Logic::WorkStage stage;
  stage.id = 7;
  stage.workId = 7;
  stage.nextLevel = 3;
  struct Case {
    const char* name;
    const char* nextStart;
    int noticeId;
    bool released;
  };
  const Case cases[] = {{"started", "2024-04-01 12:00:00", 7, true},
                        {"starts later", "2024-04-01 12:00:01", 7, false},
                        {"unreadable start", "soon", 7, true},
                        {"notice on another work", "2024-01-01 00:00:00", 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<::DTO::DTOWork> works(2);
    works[0].id = 7;
    works[0].nextUnlockLevel = 2;
    works[1].id = 8;
    works[1].startAt = c.nextStart;
    ASSERT_TRUE(Tools::MasterDataFixture::WriteFile(dir.path(), "work", Tools::MasterDataFixture::WriteTable(works)));
    Game::MasterDataAccessor::Clear();
    notices.work = {c.noticeId, false};
    UserData::Work().Stage = {stage};
    EXPECT_EQ(UserData::CheckNewReleaseWork(7, 2), c.released);
    EXPECT_EQ(notices.work.notify, c.released);
  }
}

TEST_F(WorkMergeTest, ARetireClearsThePlayEvenWithoutStatusRecords) {
  Logic::WorkStatus running;
  running.id = 7;
  running.workId = 7;
  running.status = 1;
  UserData::Work().Status = {running};
  MergeAnswer<WorkRetireRequest>(R"({"User": {"Work": {"Status": []}}})");
  EXPECT_EQ(keeper->clears, 1);
  EXPECT_EQ(UserData::Work().Status[0].status, 1);
  MergeAnswer<WorkRetireRequest>(R"({"User": {"Work": {"Status": [{"id": 7, "workId": 7, "status": 0}]}}})");
  EXPECT_EQ(keeper->clears, 2);
  EXPECT_EQ(UserData::Work().Status[0].status, 0);
}

class WorkExchangeTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    keeper = std::make_shared<RecordingKeeper>();
    API::WorkPlayKeeper::Set(keeper);
  }
  void TearDown() override {
    API::WorkPlayKeeper::Set(nullptr);
    ExchangeTest::TearDown();
  }
  std::shared_ptr<RecordingKeeper> keeper;
};

TEST_F(WorkExchangeTest, AStartEndAndRetireRunAgainstTheServer) {
  RegisterAndLogin();
  auto& api = Game::APIManager::instance();
  auto start = api.CreateRequest<WorkStartRequest>();
  ASSERT_TRUE(start);
  API::WorkPlayPost play;
  play.deckNo = 2;
  play.workId = 7;
  play.usedAp = 0;
  start->SetData(play);
  ASSERT_TRUE(SendAndWait(*start));
  EXPECT_EQ(LastPost("work/start"), (boost::json::object{{"deckNo", 2}, {"workId", 7}, {"usedAp", 0}}));
  ASSERT_EQ(keeper->answers.size(), 1u);
  ASSERT_EQ(keeper->answers[0].Work.Status.size(), 1u);
  EXPECT_EQ(keeper->answers[0].Work.Status[0].deckNo, 2);

  auto end = api.CreateRequest<WorkEndRequest>();
  ASSERT_TRUE(end);
  API::WorkEndPost finished;
  finished.workId = 7;
  finished.turns = {API::WorkTurn{{API::WorkSkill{11, 1}, API::WorkSkill{12, 2}}}, API::WorkTurn{}};
  end->SetData(finished);
  ASSERT_TRUE(SendAndWait(*end));
  const boost::json::value post = LastPost("work/end");
  EXPECT_EQ(post.at("eventId"), 0);
  EXPECT_EQ(post.at("turns").as_array().size(), 2u);
  EXPECT_EQ(post.at("turns").at(0).at("skill").at(1), (boost::json::object{{"userCardId", 12}, {"attribute", 2}}));
  ASSERT_EQ(UserData::Work().Stage.size(), 1u);
  EXPECT_EQ(UserData::Work().Stage[0].nextLevel, 2);
  ASSERT_EQ(UserData::Item().size(), 1u);
  EXPECT_EQ(UserData::Item()[0].number, 1);
  EXPECT_GT(keeper->extras.back().CurrentWorkScore, 0);
  EXPECT_EQ(keeper->rewards.size(), 1u);

  auto retire = api.CreateRequest<WorkRetireRequest>();
  ASSERT_TRUE(retire);
  ASSERT_TRUE(SendAndWait(*retire));
  EXPECT_TRUE(LogFor("work/retire").back().post.is_null());  // sent without a body
  EXPECT_EQ(keeper->clears, 1);
}

const Logic::WorkStage* StoredStage(std::int32_t workId) {
  for (const Logic::WorkStage& stage : UserData::Work().Stage) {
    if (stage.workId == workId) return &stage;
  }
  return nullptr;
}

std::int32_t ItemNumber(std::int32_t itemId) {
  for (const Player::UserItem& item : UserData::Item()) {
    if (item.itemId == itemId) return item.number;
  }
  return 0;
}

// The fixture's rows of a work carry ids of their own, not the work id:
// every play must move those rows, on the server and in the store, and
// never add a second row for the work.
TEST_F(WorkExchangeTest, PlaysOnAFixturePlayerMoveTheWorksOwnRows) {
  LoginWithFixture();
  ASSERT_NE(StoredStage(7), nullptr);
  const Logic::WorkStage fixtureStage = *StoredStage(7);
  ASSERT_NE(fixtureStage.id, 7);
  const std::size_t stages = UserData::Work().Stage.size();
  const std::size_t statuses = UserData::Work().Status.size();
  ASSERT_EQ(statuses, 1u);
  const std::int32_t statusId = UserData::Work().Status[0].id;
  std::optional<Logic::WorkScore> fixtureScore;
  for (const Logic::WorkScore& score : UserData::Work().Score) {
    if (score.workId == 7) fixtureScore = score;
  }
  ASSERT_TRUE(fixtureScore);
  ASSERT_GT(fixtureScore->score, 0);

  auto& api = Game::APIManager::instance();
  auto start = api.CreateRequest<WorkStartRequest>();
  ASSERT_TRUE(start);
  start->SetData(API::WorkPlayPost{2, 7, 0});
  ASSERT_TRUE(SendAndWait(*start));
  ASSERT_EQ(keeper->answers.back().Work.Status.size(), 1u);
  EXPECT_EQ(keeper->answers.back().Work.Status[0].id, statusId) << "the player's running-work row";
  EXPECT_EQ(keeper->answers.back().Work.Status[0].workId, 7);
  EXPECT_EQ(keeper->answers.back().Work.Status[0].status, 1);

  struct Play {
    const char* name;
    bool skip;
    int nextLevelInStore;  // above the fixture's
  };
  const Play plays[] = {{"end", false, 1}, {"skip", true, 1}, {"second end", false, 3}};
  std::int32_t score = fixtureScore->score;
  std::int32_t rewardedItems = 0;
  for (const Play& play : plays) {
    SCOPED_TRACE(play.name);
    if (play.skip) {
      auto skip = api.CreateRequest<WorkSkipRequest>();
      ASSERT_TRUE(skip);
      skip->SetData(API::WorkPlayPost{2, 7, 0});
      ASSERT_TRUE(SendAndWait(*skip));
    } else {
      auto end = api.CreateRequest<WorkEndRequest>();
      ASSERT_TRUE(end);
      API::WorkEndPost finished;
      finished.workId = 7;
      finished.turns = {API::WorkTurn{{API::WorkSkill{11, 1}, API::WorkSkill{12, 2}}}};
      end->SetData(finished);
      ASSERT_TRUE(SendAndWait(*end));
    }
    const API::Extra& extra = keeper->extras.back();
    EXPECT_EQ(extra.BeforeWorkScore, score) << "the score goes on from the fixture's";
    EXPECT_GT(extra.CurrentWorkScore, 0);
    score += extra.CurrentWorkScore;
    const API::WorkResponse::User& answer = keeper->answers.back();
    ASSERT_EQ(answer.Work.Score.size(), 1u);
    EXPECT_EQ(answer.Work.Score[0].id, fixtureScore->id);
    EXPECT_EQ(answer.Work.Score[0].score, score);
    ASSERT_EQ(answer.Work.Stage.size(), 1u);
    EXPECT_EQ(answer.Work.Stage[0].id, fixtureStage.id);

    EXPECT_EQ(UserData::Work().Stage.size(), stages);
    ASSERT_NE(StoredStage(7), nullptr);
    EXPECT_EQ(StoredStage(7)->id, fixtureStage.id);
    EXPECT_EQ(StoredStage(7)->nextLevel, fixtureStage.nextLevel + play.nextLevelInStore);
    ASSERT_EQ(UserData::Work().Status.size(), statuses);
    EXPECT_EQ(UserData::Work().Status[0].status, 0) << "no work runs after an end";

    ASSERT_EQ(keeper->rewards.back().size(), 1u);
    const Logic::Reward reward = keeper->rewards.back()[0];
    EXPECT_EQ(reward.type, 4) << "an item";
    rewardedItems += reward.number;
    EXPECT_EQ(ItemNumber(reward.masterId), rewardedItems);
  }

  // The server holds what the store holds: one row per work.
  const boost::json::array serverStages = ServerUser().at("Work").at("Stage").as_array();
  EXPECT_EQ(serverStages.size(), stages);
  EXPECT_EQ(ServerUser().at("Work").at("Score").as_array().size(), UserData::Work().Score.size());
}

TEST_F(WorkExchangeTest, AnEndWithABadSignatureChangesNothing) {
  RegisterAndLogin();
  server->Faults().Add(Server::Fault::WrongSignature().ForPath("work/end"));
  auto end = Game::APIManager::instance().CreateRequest<WorkEndRequest>();
  ASSERT_TRUE(end);
  API::WorkEndPost finished;
  finished.workId = 7;
  end->SetData(finished);
  EXPECT_FALSE(SendAndWait(*end));
  EXPECT_TRUE(UserData::Item().empty());
  EXPECT_TRUE(UserData::Work().Stage.empty());
  EXPECT_TRUE(keeper->answers.empty());
}

}  // namespace
}  // namespace Velmo::EndpointTests
