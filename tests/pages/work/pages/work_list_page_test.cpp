// The work list over the app on the fixture player: opened by the home
// page's work button, the works whose start has come in table order, the
// lock popup of a locked work, a tap on an open work, the resume offer of a
// running work with its give-up against the local server, a recycled cell,
// the play script through a whole work, and the rule of which works are
// listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <boost/json/serialize.hpp>

#include "app/settings/appli_save_data.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/work_logic.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "server/game_server.h"
#include "tests/pages/work/pages/work_session.h"

namespace Velmo::WorkTests {
namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Pages::Work::ListedWorks;

class WorkListPage : public WorkSession {};

TEST_F(WorkListPage, ListsTheStartedWorksInTableOrderWithTheirLevelsAndLocks) {
  WorkListScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  const std::vector<::DTO::DTOWork> rows = Game::MasterDataAccessor::work().All();
  ASSERT_EQ(page->workList().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(page->workList()[i].id, rows[i].id);
  // The fixture: work 1 complete, work 2 at level 2 (work 3 stays locked,
  // work 1 asks for level 3), work 4 at level 4 (work 5 opens).
  const struct {
    std::int32_t workId;
    const char* level;
    bool locked;
  } cases[] = {{1, "50", false}, {2, "2", false}, {3, "3", true}, {4, "4", true}, {5, "5", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workId);
    WorkListItem* cell = CellOf(*page, c.workId);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->_levelText), c.level);
    EXPECT_EQ(cell->isLocked(), c.locked);
    EXPECT_EQ(cell->_lockedView->activeSelf(), c.locked);
    EXPECT_EQ(cell->_levelView->activeSelf(), !c.locked);
    EXPECT_EQ(TextOf(cell->_workName), MessageMasterAccessor::GetMessage(std::string_view(rows[c.workId - 1].name)));
    // The fixture's runs all ended long ago: no countdown.
    EXPECT_FALSE(cell->_remainingTimeArea->activeSelf());
  }
  // The work-extend campaign of work 2 shows its balloon and frame.
  EXPECT_TRUE(CellOf(*page, 2)->_campaignBalloon->gameObject()->activeSelf());
  EXPECT_TRUE(CellOf(*page, 2)->_campaignFrame->gameObject()->activeSelf());
  EXPECT_FALSE(CellOf(*page, 1)->_campaignBalloon->gameObject()->activeSelf());
}

TEST_F(WorkListPage, ALockedWorkTellsTheLevelOfThePreviousWork) {
  WorkListScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(CellOf(*page, 3)->gameObject()));
  ASSERT_TRUE(Idle());
  ASSERT_NE(TopPopup(), nullptr);
  EXPECT_EQ(TopText("Title"), MessageMasterAccessor::GetMessage(MessageDefine::unlock_title));
  EXPECT_EQ(TopText("Message"),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::work_unlock_condition,
                                                    {2, Game::MasterDataAccessor::work().Find(2).nextUnlockLevel}));
  EXPECT_EQ(home.session->CurrentPage(), WorkListScene::kPageName);
}

TEST_F(WorkListPage, AnOpenWorkOpensItsDetailPage) {
  WorkDetailScene* detail = OpenDetail(2);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(home.session->CurrentPage(), WorkDetailScene::kPageName);
  EXPECT_EQ(detail->param()->workId, 2);
  EXPECT_EQ(detail->param()->eventId, 0);
  EXPECT_EQ(detail->level(), 2);
}

TEST_F(WorkListPage, ARunningWorkIsOfferedFirstAndItsGiveUpOpensTheTappedWork) {
  WorkListScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  // Work 5 runs on the server for team 2.
  Player::UserData::Work().Status = {};
  Logic::WorkStatus running;
  running.id = 1;
  running.workId = 5;
  running.deckNo = 2;
  running.usedAp = 3;
  running.status = 1;
  Player::UserData::Work().Status.push_back(running);
  ASSERT_TRUE(Pages::Work::IsNormalWorkRunning());
  ASSERT_TRUE(Tap(CellOf(*page, 2)->gameObject()));
  ASSERT_TRUE(Idle());
  ASSERT_NE(TopPopup(), nullptr);
  EXPECT_EQ(TopText("Title"), MessageMasterAccessor::GetMessage(MessageDefine::work_restart_ttle));
  ASSERT_TRUE(TapTop("Middle"));
  WorkDetailScene* detail = nullptr;
  ASSERT_TRUE(home.StepUntil([&] {
    detail = LivePage<WorkDetailScene>();
    return detail && detail->isLoadingFinish() && !home.session->IsBusy();
  }));
  const std::vector<std::string> paths = home.Paths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "work/retire"), paths.end());
  EXPECT_EQ(detail->param()->workId, 2) << "the tapped work, not the one given up";
}

TEST_F(WorkListPage, AResumeKeepsOnlyTheTurnsOfTheRunningWork) {
  WorkListScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  Logic::WorkStatus running;
  running.id = 1;
  running.workId = 5;
  running.deckNo = 2;
  running.usedAp = 3;
  running.status = 1;
  Player::UserData::Work().Status = {running};
  // The saved play is another work's: its turns must not come back.
  auto stale = std::make_shared<App::WorkPlayData>();
  stale->workId = 2;
  stale->deckNo = 1;
  stale->turnCount = 2;
  stale->appealCards.resize(3);
  App::AppliSaveData::SetWorkPlayData(0, stale);
  ASSERT_TRUE(Tap(CellOf(*page, 1)->gameObject()));
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(TapTop("Positive"));
  const std::shared_ptr<App::WorkPlayData>& saved = App::AppliSaveData::GetWorkPlayData(0);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->workId, 5);
  EXPECT_EQ(saved->deckNo, 2);
  EXPECT_EQ(saved->usedAp, 3);
  EXPECT_EQ(saved->turnCount, 0);
  EXPECT_TRUE(saved->appealCards.empty());
}

TEST_F(WorkListPage, ARecycledCellReportsTheWorkItShowsNow) {
  WorkListScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  WorkListItem* cell = CellOf(*page, 1);
  ASSERT_NE(cell, nullptr);
  std::vector<std::int32_t> tapped;
  cell->AddOnClickEventOnce([&tapped](std::int32_t id) { tapped.push_back(id); });  // already attached: ignored
  WorkListItem::Param param;
  param.dtoWork = Game::MasterDataAccessor::work().Find(5);
  cell->SetData(param);
  ASSERT_TRUE(Tap(cell->gameObject()));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(tapped.empty());
  // Work 5 is open: its detail page opens, not that of work 1.
  WorkDetailScene* detail = nullptr;
  ASSERT_TRUE(home.StepUntil([&] { return (detail = LivePage<WorkDetailScene>()) != nullptr; }));
  EXPECT_EQ(detail->param()->workId, 5);
}

// The play script: home, the list, work 1's detail, its start, the play in
// auto mode, the end, the result's views, the detail again and home. The
// server took one start and one end whose turns are the team's cards, and
// the player's values are the ones the server keeps.
TEST_F(WorkListPage, ThePlayScriptPlaysAWorkFromTheHomePageAndSeesItsResult) {
  home = HomeTests::PlayScript(dir.path(), true, VELMO_WORK_SCRIPT, nullptr);
  EXPECT_EQ(home.status, 0) << home.transcript;
  EXPECT_EQ(home.transcript.find("\nerror: "), std::string::npos) << home.transcript;
  std::size_t at = 0;
  for (const char* page : {"work/list/index", "work/detail/index", "work/game/index", "work/result/index",
                           "work/detail/index", "mypage"}) {
    at = home.transcript.find(std::string("== page ") + page + " ==", at);
    ASSERT_NE(at, std::string::npos) << page << "\n" << home.transcript;
  }
  EXPECT_EQ(home.session->CurrentPage(), "mypage");

  const auto paths = home.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "work/start"), 1);
  ASSERT_EQ(std::count(paths.begin(), paths.end(), "work/end"), 1);
  boost::json::object end;
  for (const auto& record : home.server().Log().Entries()) {
    if (record.path == "work/end") end = record.post.as_object();
  }
  ASSERT_TRUE(end.contains("workId") && end.contains("turns")) << boost::json::serialize(end);
  EXPECT_EQ(end.at("workId").to_number<int>(), 1);
  // A plain work's end names no event, or event 0.
  const boost::json::value* eventId = end.if_contains("eventId");
  EXPECT_TRUE(!eventId || eventId->to_number<int>() == 0) << boost::json::serialize(end);
  std::vector<std::int32_t> team;
  for (const Player::Card* card : Logic::WorkLogic::GetWorkDeck(1, 0)->TopLineCardList()) team.push_back(card->id);
  const boost::json::array& turns = end.at("turns").as_array();
  ASSERT_EQ(turns.size(), 3u);
  for (const auto& turn : turns) {
    const boost::json::array& skills = turn.as_object().at("skill").as_array();
    ASSERT_EQ(skills.size(), 3u);
    for (const auto& skill : skills) {
      const int card = skill.as_object().at("userCardId").to_number<int>();
      const int attribute = skill.as_object().at("attribute").to_number<int>();
      EXPECT_NE(std::find(team.begin(), team.end(), card), team.end()) << card;
      EXPECT_TRUE(attribute >= 1 && attribute <= 3) << attribute;
    }
  }
  // The result page wrote the answer back: the player's values are the
  // server's, and nothing of the play is kept.
  Server::PlayerStore& players = home.server().Players();
  ASSERT_EQ(players.PlayerIds().size(), 1u);
  const std::optional<Server::Player> player = players.Find(players.PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  const boost::json::object& user = player->state.at("User").as_object();
  ASSERT_TRUE(user.contains("experience") && user.contains("apStock")) << boost::json::serialize(user).substr(0, 400);
  EXPECT_EQ(user.at("experience").to_number<std::int64_t>(), Player::UserData::experience());
  EXPECT_EQ(user.at("apStock").to_number<std::int64_t>(), Player::UserData::apStock());
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0)->workId, 0);
  EXPECT_TRUE(App::AppliSaveData::GetWorkPlayData(0)->workResponse.Card.empty());
}

// The skip script: home, the list, work 1's detail, the skip switch and
// the start, which sends the skip; the game page plays no turn and sends
// no end, and the result page shows the skip's answer: its score and the
// experience it gave, which the server keeps and the player has after the
// write-back.
TEST_F(WorkListPage, TheSkipScriptSkipsAWorkAndItsResultShowsTheSkipsAnswer) {
  home = HomeTests::PlayScript(dir.path(), true, VELMO_WORK_SKIP_SCRIPT, nullptr);
  EXPECT_EQ(home.status, 0) << home.transcript;
  EXPECT_EQ(home.transcript.find("\nerror: "), std::string::npos) << home.transcript;
  std::size_t at = 0;
  for (const char* page : {"work/list/index", "work/detail/index", "work/game/index", "work/result/index",
                           "work/detail/index", "mypage"}) {
    at = home.transcript.find(std::string("== page ") + page + " ==", at);
    ASSERT_NE(at, std::string::npos) << page << "\n" << home.transcript;
  }
  const auto paths = home.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "work/start"), 0);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "work/end"), 0);
  ASSERT_EQ(std::count(paths.begin(), paths.end(), "work/skip"), 1);
  boost::json::object skip;
  for (const auto& record : home.server().Log().Entries()) {
    if (record.path == "work/skip") skip = record.post.as_object();
  }
  EXPECT_EQ(skip.at("workId").to_number<int>(), 1) << boost::json::serialize(skip);
  EXPECT_EQ(skip.at("deckNo").to_number<int>(), 1);
  EXPECT_GE(skip.at("usedAp").to_number<int>(), 1);
  // The skip scores three turns of the team's first three cards: the result
  // page shows that score, not an empty one.
  const std::string shown = "UserView/Score  text \"";
  const std::size_t score = home.transcript.find(shown);
  ASSERT_NE(score, std::string::npos) << home.transcript;
  const long value = std::stol(home.transcript.substr(score + shown.size()));
  EXPECT_GT(value, 0) << home.transcript.substr(score, 80);

  Server::PlayerStore& players = home.server().Players();
  ASSERT_EQ(players.PlayerIds().size(), 1u);
  const std::optional<Server::Player> player = players.Find(players.PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  const boost::json::object& user = player->state.at("User").as_object();
  EXPECT_EQ(user.at("experience").to_number<std::int64_t>(), Player::UserData::experience());
  EXPECT_EQ(user.at("apStock").to_number<std::int64_t>(), Player::UserData::apStock());
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0)->workId, 0) << "nothing of the play is kept";
}

TEST(WorkListRule, AWorkIsListedOnlyOnceItsStartHasPassed) {
  const Engine::DateTime now = *Engine::DateTime::Parse("2025-01-10 12:00:00");
  const auto row = [](int id, const char* startAt) {
    ::DTO::DTOWork work;
    work.id = id;
    work.startAt = startAt;
    return work;
  };
  const std::vector<::DTO::DTOWork> rows = {row(1, "2025-01-10 12:00:00"), row(2, "2025-01-10 11:59:59"),
                                            row(3, "not a date"), row(4, ""), row(5, "2025-01-11 00:00:00")};
  const std::vector<::DTO::DTOWork> listed = ListedWorks(rows, now, false);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id, 2) << "equal to now is not yet listed; unreadable starts never";
}

}  // namespace
}  // namespace Velmo::WorkTests
