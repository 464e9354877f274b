// The plain work loop: what each answer leaves in the store and in the
// saved work play, the release check at its score boundary, and a start,
// end and retire against the local server.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/work/work_play_keeper.h"
#include "net/endpoints/work/work_requests.h"
#include "player/records/work.h"
#include "server/handlers/work_scores.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"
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

const Logic::WorkStage* StoredStage(std::int32_t workId) {
  for (const Logic::WorkStage& stage : UserData::Work().Stage) {
    if (stage.workId == workId) return &stage;
  }
  return nullptr;
}

std::int32_t StoredScore(std::int32_t workId) {
  for (const Logic::WorkScore& score : UserData::Work().Score) {
    if (score.workId == workId) return score.score;
  }
  return 0;
}

// The work's score in the last play answer (the store takes only stages
// and statuses from an end).
std::int32_t AnsweredScore(const API::WorkResponse::User& answer, std::int32_t workId) {
  for (const Logic::WorkScore& score : answer.Work.Score) {
    if (score.workId == workId) return score.score;
  }
  return -1;
}

std::int32_t ItemNumber(std::int32_t itemId) {
  for (const Player::UserItem& item : UserData::Item()) {
    if (item.itemId == itemId) return item.number;
  }
  return 0;
}

// Plays against the server that reads the content set's work tables, as
// the client does.
class WorkRulesTest : public WorkExchangeTest {
 protected:
  void SetUp() override {
    WorkExchangeTest::SetUp();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::instance().UseFolder(std::string(VELMO_SHARE_DIR) + "/master");
  }
  void TearDown() override {
    Game::MasterDataAccessor::Clear();
    WorkExchangeTest::TearDown();
  }

  template <class R, class Post>
  void Send(const Post& post, bool expectOk = true) {
    auto request = Game::APIManager::instance().CreateRequest<R>();
    ASSERT_TRUE(request);
    request->SetData(post);
    EXPECT_EQ(SendAndWait(*request), expectOk) << request->apiName();
  }

  // One end of the work with three appeal sets.
  // The cards the ends below play (user card ids 11 to 13): card 101 at
  // its top level, worth 400 in attribute 1 and 240 in attribute 2, so a
  // play scores by the rules the client keeps. They stand in the top line
  // of work team 1, as the appeal cards of a play come from there, and the
  // stock holds the point each play spends.
  void GivePlayedCards() {
    EditServerUser([](boost::json::object& user) {
      boost::json::array& cards =
          user["Card"].is_array() ? user["Card"].as_array() : (user["Card"] = boost::json::array{}).as_array();
      for (std::int64_t id : {11, 12, 13}) {
        cards.push_back(boost::json::object{{"id", id},
                                            {"masterId", 101},
                                            {"experience", 15600},
                                            {"exceed", 0},
                                            {"extendParam1", 0.0},
                                            {"extendParam2", 0.0},
                                            {"extendParam3", 0.0}});
      }
      boost::json::value& decks = user["Deck"];
      if (!decks.is_object()) decks = boost::json::object{};
      boost::json::value& works = decks.as_object()["Work"];
      if (!works.is_array()) works = boost::json::array{};
      boost::json::object* team = nullptr;
      for (boost::json::value& deck : works.as_array()) {
        if (deck.is_object() && deck.as_object()["deckNo"] == 1) team = &deck.as_object();
      }
      if (team == nullptr) {
        boost::json::object fresh{{"id", 1}, {"deckNo", 1}, {"name", ""}, {"attribute", 0}};
        for (int slot = 1; slot <= 12; ++slot) fresh["userCardId" + std::to_string(slot)] = 0;
        team = &works.as_array().emplace_back(std::move(fresh)).as_object();
      }
      for (int slot = 1; slot <= 3; ++slot) (*team)["userCardId" + std::to_string(slot)] = 10 + slot;
      user["apStock"] = 900;
    });
  }
  // One run of the work: its start (one point spent), then its end.
  void End(std::int32_t workId) {
    auto start = Game::APIManager::instance().CreateRequest<WorkStartRequest>();
    ASSERT_TRUE(start);
    start->SetData(API::WorkPlayPost{1, workId, 1});
    ASSERT_TRUE(SendAndWait(*start));
    auto end = Game::APIManager::instance().CreateRequest<WorkEndRequest>();
    ASSERT_TRUE(end);
    API::WorkEndPost finished;
    finished.workId = workId;
    finished.turns = {API::WorkTurn{{API::WorkSkill{11, 1}, API::WorkSkill{12, 2}, API::WorkSkill{13, 3}}}};
    end->SetData(finished);
    ASSERT_TRUE(SendAndWait(*end));
  }
};

TEST_F(WorkRulesTest, AStartEndAndRetireRunAgainstTheServer) {
  RegisterAndLogin();
  auto& api = Game::APIManager::instance();
  auto start = api.CreateRequest<WorkStartRequest>();
  ASSERT_TRUE(start);
  API::WorkPlayPost play;
  play.deckNo = 2;
  play.workId = 1;
  play.usedAp = 0;
  start->SetData(play);
  EXPECT_FALSE(SendAndWait(*start)) << "a play spends 1 to 5 points";
  EXPECT_TRUE(keeper->answers.empty());
  play.usedAp = 1;
  start = api.CreateRequest<WorkStartRequest>();
  ASSERT_TRUE(start);
  start->SetData(play);
  ASSERT_TRUE(SendAndWait(*start));
  EXPECT_EQ(LastPost("work/start"), (boost::json::object{{"deckNo", 2}, {"workId", 1}, {"usedAp", 1}}));
  ASSERT_EQ(keeper->answers.size(), 1u);
  ASSERT_EQ(keeper->answers[0].Work.Status.size(), 1u);
  EXPECT_EQ(keeper->answers[0].Work.Status[0].deckNo, 2);

  auto end = api.CreateRequest<WorkEndRequest>();
  ASSERT_TRUE(end);
  API::WorkEndPost finished;
  finished.workId = 1;
  finished.turns = {API::WorkTurn{{API::WorkSkill{11, 1}, API::WorkSkill{12, 2}}}, API::WorkTurn{}};
  end->SetData(finished);
  // The sets name cards a new player's team does not hold: no play of the
  // game deals them, so the end is refused and the run goes on.
  EXPECT_FALSE(SendAndWait(*end));
  const boost::json::value post = LastPost("work/end");
  EXPECT_EQ(post.at("eventId"), 0);
  EXPECT_EQ(post.at("turns").as_array().size(), 2u);
  EXPECT_EQ(post.at("turns").at(0).at("skill").at(1), (boost::json::object{{"userCardId", 12}, {"attribute", 2}}));
  // An end with no sets picked scores nothing, and the level is not
  // cleared.
  end = api.CreateRequest<WorkEndRequest>();
  ASSERT_TRUE(end);
  finished.turns = {API::WorkTurn{}};
  end->SetData(finished);
  ASSERT_TRUE(SendAndWait(*end));
  const ::DTO::DTOWorkStage first = Logic::Work::GetDTOWorkStageMaster(1, 0, 1, false);
  ASSERT_GT(first.score, 0);
  ASSERT_NE(StoredStage(1), nullptr);
  EXPECT_EQ(StoredStage(1)->nextLevel, 1);
  EXPECT_EQ(keeper->extras.back().CurrentWorkScore, 0);
  EXPECT_EQ(AnsweredScore(keeper->answers.back(), 1), keeper->extras.back().CurrentWorkScore);
  EXPECT_EQ(keeper->answers.back().experience, first.userExperience);
  ASSERT_EQ(keeper->rewards.size(), 1u);
  EXPECT_TRUE(keeper->rewards[0].empty()) << "no reward before the level clears";

  auto retire = api.CreateRequest<WorkRetireRequest>();
  ASSERT_TRUE(retire);
  ASSERT_TRUE(SendAndWait(*retire));
  EXPECT_TRUE(LogFor("work/retire").back().post.is_null());  // sent without a body
  EXPECT_EQ(keeper->clears, 1);
}

// A work plays level by level to its end: each play's score goes on from
// the level's, a level clears at the score the client's stage table names
// and pays that row's reward and its reward group, and the last level
// completes the work. Run on a fresh player and on the fixture's, whose
// rows of the work carry ids of their own and stand at a later level.
class WorkCompletionTest : public WorkRulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkCompletionTest, AWorkPlaysThroughItsLevelsToCompletion) {
  struct Case {
    bool fixture;
    std::int32_t workId;
  };
  const Case c{GetParam(), GetParam() ? 2 : 1};
  {
    if (c.fixture) {
      LoginWithFixture();
    } else {
      RestartServer(Server::GameServerOptions::Defaults());
      RegisterAndLogin();
    }
    ASSERT_NO_FATAL_FAILURE(GivePlayedCards());
    const std::optional<Logic::WorkStage> before =
        StoredStage(c.workId) != nullptr ? std::optional(*StoredStage(c.workId)) : std::nullopt;
    const std::size_t stageRows = UserData::Work().Stage.size();
    std::int32_t level = UserData::GetNextWorkLevel(c.workId, 0, false);
    std::int32_t experience = UserData::experience();
    bool complete = false;
    std::int32_t score = StoredScore(c.workId);
    for (int play = 0; play < 200 && !complete; ++play) {
      const ::DTO::DTOWorkStage row = Logic::Work::GetDTOWorkStageMaster(c.workId, 0, level, false);
      ASSERT_EQ(row.id, level);
      const std::int32_t items = ItemNumber(row.masterId);
      ASSERT_NO_FATAL_FAILURE(End(c.workId));
      const API::Extra& extra = keeper->extras.back();
      EXPECT_EQ(extra.BeforeWorkScore, score);
      // Three cards worth 400 (or 240) at first, more as each play grows them.
      EXPECT_GE(extra.CurrentWorkScore, c.workId == 1 ? 1200 : 720);
      experience += row.userExperience;
      EXPECT_EQ(keeper->answers.back().experience, experience);
      const bool cleared = extra.BeforeWorkScore + extra.CurrentWorkScore >= row.score;
      const Logic::WorkStage* stage = StoredStage(c.workId);
      ASSERT_NE(stage, nullptr);
      if (before) {
        EXPECT_EQ(stage->id, before->id) << "the player's own row moves";
      }
      EXPECT_EQ(UserData::Work().Stage.size(), stageRows + (before ? 0 : 1));
      if (!cleared) {
        EXPECT_EQ(stage->nextLevel, level);
        score += extra.CurrentWorkScore;
        EXPECT_EQ(AnsweredScore(keeper->answers.back(), c.workId), score);
        EXPECT_TRUE(keeper->rewards.back().empty());
        continue;
      }
      score = 0;
      EXPECT_EQ(AnsweredScore(keeper->answers.back(), c.workId), 0) << "the next level starts from nothing";
      EXPECT_EQ(ItemNumber(row.masterId), items + row.quantity);
      ASSERT_FALSE(keeper->rewards.back().empty());
      EXPECT_EQ(keeper->rewards.back()[0].type, row.rewardTypeId);
      EXPECT_EQ(keeper->rewards.back()[0].masterId, row.masterId);
      EXPECT_EQ(keeper->rewards.back()[0].number, row.quantity);
      EXPECT_GT(keeper->rewards.back().size(), 1u) << "the level's reward group";
      const ::DTO::DTOWorkStage next = Logic::Work::GetDTOWorkStageMaster(c.workId, 0, level + 1, false);
      if (next.id == 0) {
        complete = true;
        EXPECT_EQ(stage->isComplete, 1);
        EXPECT_EQ(UserData::GetNextWorkLevel(c.workId, 0, false), 50);
      } else {
        EXPECT_EQ(stage->nextLevel, level + 1);
        EXPECT_EQ(stage->isComplete, 0);
        level = level + 1;
      }
    }
    EXPECT_TRUE(complete) << "a work must complete";
    // The server holds what the store holds: one row per work.
    EXPECT_EQ(ServerUser().at("Work").at("Stage").as_array().size(), UserData::Work().Stage.size());

    // A complete work plays on without paying again.
    ASSERT_NO_FATAL_FAILURE(End(c.workId));
    EXPECT_TRUE(keeper->rewards.back().empty());
    EXPECT_EQ(StoredStage(c.workId)->isComplete, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Players, WorkCompletionTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "FixturePlayer" : "FreshPlayer"; });

// A work the tables do not hold cannot start or end; a skip is paid like a
// start.
TEST_F(WorkRulesTest, UnknownWorksAndUnpaidSkipsAreRefusedAndChangeNothing) {
  RestartServer(Server::GameServerOptions::Defaults());
  RegisterAndLogin();
  // The stock alone: the regenerating part is empty until the far recovery time.
  EditServerUser([](boost::json::object& user) {
    user["apStock"] = 5;
    user["apRecoveryAt"] = "2999-01-01 00:00:00";
  });
  Send<WorkStartRequest>(API::WorkPlayPost{1, 999, 0}, false);
  API::WorkEndPost unknown;
  unknown.workId = 999;
  Send<WorkEndRequest>(unknown, false);
  Send<WorkSkipRequest>(API::WorkPlayPost{1, 1, 6}, false);
  EXPECT_TRUE(keeper->answers.empty());
  EXPECT_EQ(ServerUser().at("apStock"), 5);
  EXPECT_FALSE(ServerUser().at("Work").as_object().contains("Stage") &&
               !ServerUser().at("Work").at("Stage").as_array().empty());
  Send<WorkSkipRequest>(API::WorkPlayPost{1, 1, 5});
  EXPECT_EQ(ServerUser().at("apStock"), 0);
  EXPECT_EQ(keeper->answers.size(), 1u);
}

// An end is paid once per run. The same end sent again (a client cut off
// after the answer arrived resends it when it resumes) gets the first
// answer back, with the player's tables as they stand, and pays nothing
// twice; an end of a work that does not run is refused. On the fixture's
// player, whose rows carry ids of their own.
TEST_F(WorkRulesTest, AnEndSentTwiceIsPaidOnceAndAnEndWithoutARunIsRefused) {
  LoginWithFixture();
  ASSERT_NO_FATAL_FAILURE(GivePlayedCards());
  ASSERT_NO_FATAL_FAILURE(End(3));
  const API::Extra first = keeper->extras.back();
  const std::vector<Logic::Reward> firstRewards = keeper->rewards.back();
  const std::int32_t experience = keeper->answers.back().experience;
  const boost::json::value serverAfterFirst = ServerUser();

  auto again = Game::APIManager::instance().CreateRequest<WorkEndRequest>();
  ASSERT_TRUE(again);
  API::WorkEndPost finished;
  finished.workId = 3;
  finished.turns = {API::WorkTurn{{API::WorkSkill{11, 1}, API::WorkSkill{12, 2}, API::WorkSkill{13, 3}}}};
  again->SetData(finished);
  ASSERT_TRUE(SendAndWait(*again));
  EXPECT_EQ(LogFor("work/end").size(), 2u);
  const API::Extra& second = keeper->extras.back();
  EXPECT_EQ(second.BeforeWorkScore, first.BeforeWorkScore);
  EXPECT_EQ(second.CurrentWorkScore, first.CurrentWorkScore);
  EXPECT_EQ(keeper->rewards.back().size(), firstRewards.size());
  EXPECT_EQ(keeper->answers.back().experience, experience);
  EXPECT_EQ(ServerUser(), serverAfterFirst) << "nothing is paid twice";

  // Other turns, or another work, with no run: refused, nothing changes.
  finished.turns = {API::WorkTurn{{API::WorkSkill{13, 1}, API::WorkSkill{12, 2}, API::WorkSkill{11, 3}}}};
  Send<WorkEndRequest>(finished, false);
  finished.workId = 4;
  Send<WorkEndRequest>(finished, false);
  EXPECT_EQ(ServerUser(), serverAfterFirst);

  // A new run forgets the old end: its first end is paid again.
  ASSERT_NO_FATAL_FAILURE(End(3));
  EXPECT_GT(ServerUser().at("experience").to_number<std::int64_t>(),
            serverAfterFirst.at("experience").to_number<std::int64_t>());
}

// The server's boost of the points spent is the client's rule over the
// same constants (17 for one point and for any count outside 2 to 5).
TEST_F(WorkRulesTest, TheServersBoostOfThePointsSpentReadsTheConstants) {
  const Server::MasterTables& masters = server->Masters();
  for (const std::int64_t ap : {-1, 0, 1, 2, 3, 4, 5, 6}) {
    const std::int64_t constant = ap >= 2 && ap <= 5 ? ap + 16 : 17;
    const std::int64_t expected = std::stoll(Game::MasterDataAccessor::constant().Find(constant).value);
    EXPECT_GT(expected, 0) << constant;
    EXPECT_EQ(Server::WorkScores::Boost(masters, ap), expected) << ap;
  }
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
