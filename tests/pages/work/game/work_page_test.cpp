// The work game page in the app, on the local server's fixture player:
// the detail page's start request, then the page opened through the scene
// manager with its start parameter and auto play on. The play runs from
// the ready view to the end request with no tap, and the end's answer is
// kept in the saved play and merged into the player; a page replaced at
// the Running save point resumes at the next turn; the views' own waits
// (pictures that never come, a pattern the layout lacks) end; a tap after
// a skipped set picks the set its slot shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/layout_reader.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "net/endpoints/work/work_requests.h"
#include "pages/work/game/work_controller.h"
#include "player/store/user_data.h"
#include "tests/app/tutorial/idle_stage.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "tests/player/fake_event_rules.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Work {
namespace {

using State = App::WorkState;

constexpr int kMaxFrames = 30 * 120;
// The views run on game time; the test runs it four times as fast.
constexpr double kTimeScale = 4.0;

class WorkPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = HomeTests::PlayScript(dir.path(), FixturePlayer(), VELMO_FIRST_RUN_SCRIPT, HomeTests::NoLoginBonus, true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_EQ(home.session->CurrentPage(), "mypage") << home.transcript;
    Engine::Time::SetTimeScale(kTimeScale);
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    App::AppliSaveData::set_workAuto(false);
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  virtual bool FixturePlayer() const { return true; }

  static WorkStartParam Param() {
    WorkStartParam param;
    param.deckNo = 1;
    param.workId = 1;
    param.usedAp = 1;
    param.level = 1;
    param.attribute = 1;
    param.boost = 1;
    return param;
  }

  // The start as the detail page sends it: the saved play cleared and
  // filled from the parameter once the answer is in.
  void StartWork(const WorkStartParam& param) {
    bool started = false;
    auto start = App::AppliAPIManager::CreateRequest<API::WorkStartRequest>();
    ASSERT_TRUE(start);
    start->SetData(API::WorkPlayPost{param.deckNo, param.workId, param.usedAp});
    start->Send(
        [&](const auto&) {
          std::shared_ptr<App::WorkPlayData> data = App::AppliSaveData::GetWorkPlayData(0);
          if (!data) data = std::make_shared<App::WorkPlayData>();
          data->Clear();
          SetStageInfo(*data, param);
          App::AppliSaveData::SetWorkPlayData(0, data);
          started = true;
        },
        nullptr);
    ASSERT_TRUE(home.StepUntil([&] { return started; }, kMaxFrames));
  }

  static WorkController* Page() {
    for (const auto& found : Game::SceneScan::Find<WorkController>()) {
      if (found && found.get()->stateManager()) return found.get();
    }
    return nullptr;
  }
  // Opens the page (replacing whatever page is open) and waits for its play.
  WorkController* Open(const WorkStartParam& param) {
    WorkController* before = Page();
    Game::AppliSceneManager::instance().ChangePageScene(WorkController::kPageName,
                                                        std::make_shared<WorkStartParam>(param));
    EXPECT_TRUE(home.StepUntil([&] { return Page() != nullptr && Page() != before; }, kMaxFrames));
    return Page();
  }

  int Count(const std::string& path) const {
    const auto paths = home.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }
  // The post of the last end the server took (a copy: the log hands out copies).
  std::optional<boost::json::object> LastEnd() const {
    std::optional<boost::json::object> found;
    for (const auto& record : home.server().Log().Entries()) {
      if (record.path == "work/end") found = record.post.as_object();
    }
    return found;
  }
  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

// The views alone, copied from the page's layout file as the page copies
// them, on a new player's session (nothing else open over them).
class WorkViewTest : public WorkPageTest {
 protected:
  bool FixturePlayer() const override { return false; }
  void SetUp() override {
    WorkPageTest::SetUp();
    Engine::LayoutReadResult read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() / "bundles" /
                                                                  "initial/page/work/game/index/MainContent.json");
    ASSERT_TRUE(read) << read.error;
    page = Engine::Runtime::Current().Instantiate(*read.root, nullptr);
    page->SetName("WorkGameLayout");  // apart from the open page's "MainContent"
  }
  void TearDown() override {
    if (page) Engine::Runtime::Current().Destroy(page);
    WorkPageTest::TearDown();
  }
  // A copy of a view template, shown under the body.
  template <class View>
  View* Copy(const std::string& name) {
    Engine::GameObject* source = page->Find("Templates/" + name);
    if (!source) return nullptr;
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source, page->Find("Body"));
    copy->SetActive(true);
    return copy->GetComponent<View>();
  }

  Engine::GameObject* page = nullptr;
};

TEST_F(WorkPageTest, AnAutoPlayReachesTheEndWithNoTapAndKeepsItsAnswer) {
  App::AppliSaveData::set_workAuto(true);
  const WorkStartParam param = Param();
  StartWork(param);
  WorkController* page = Open(param);
  ASSERT_NE(page, nullptr);
  Engine::Handle<WorkController> handle(page);
  std::vector<State> seen;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        if (handle && handle->stateManager()) {
          const State now = handle->stateManager()->Current();
          if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return Count("work/end") == 1 && App::AppliSaveData::GetWorkPlayData(0)->extra.CurrentWorkScore > 0;
      },
      kMaxFrames));
  EXPECT_EQ(seen.front(), State::Ready);
  EXPECT_NE(std::find(seen.begin(), seen.end(), State::AppealChance), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), State::Finish), seen.end());

  const std::optional<boost::json::object> end = LastEnd();
  ASSERT_TRUE(end.has_value());
  const boost::json::array& turns = end->at("turns").as_array();
  const App::WorkPlayData& saved = *App::AppliSaveData::GetWorkPlayData(0);
  ASSERT_EQ(turns.size(), 3u);
  ASSERT_EQ(saved.turnHistory.size(), 3u);
  for (std::size_t t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(saved.turnHistory[t].turn, static_cast<std::int32_t>(t + 1));
    const boost::json::array& skills = turns[t].as_object().at("skill").as_array();
    ASSERT_EQ(skills.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
      EXPECT_EQ(skills[s].as_object().at("userCardId").to_number<int>(), saved.turnHistory[t].selectedCards[s].card.id);
    }
  }
  // The server scores the play by the client's rules from the same tables:
  // the part skills' score and the picked cards' values.
  EXPECT_GT(saved.totalScore, 0);
  EXPECT_EQ(saved.extra.CurrentWorkScore, std::llround(saved.totalScore));
  // The answer is kept for the result page, which applies it to the
  // player: the experience the play gave is in it already.
  EXPECT_GT(saved.workResponse.experience, Player::UserData::data().experience);
  // The play ends on the result page's way: the page asks for it.
  EXPECT_TRUE(home.StepUntil([&] { return !handle || handle->stateManager()->Current() == State::Destroy; }));
}

TEST_F(WorkPageTest, APageReplacedAtTheRunningSavePointResumesAtTheNextTurn) {
  App::AppliSaveData::set_workAuto(true);
  WorkStartParam param = Param();
  StartWork(param);
  ASSERT_NE(Open(param), nullptr);
  // Cut off while the second turn's running view shows.
  ASSERT_TRUE(home.StepUntil(
      [&] {
        const WorkController* page = Page();
        return page && page->stateManager()->Current() == State::Running &&
               App::AppliSaveData::GetWorkPlayData(0)->turnHistory.size() == 2;
      },
      kMaxFrames));
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0)->state, State::Running);
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0)->turnCount, 3);
  // The resume as the home page's prompt makes it: the stage again, no clear.
  std::shared_ptr<App::WorkPlayData> saved = App::AppliSaveData::GetWorkPlayData(0);
  SetStageInfo(*saved, param);
  App::AppliSaveData::SetWorkPlayData(0, saved);
  WorkController* page = Open(param);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->stateManager()->Current(), State::SelectAppealMember) << "no second ready view";
  ASSERT_TRUE(home.StepUntil([&] { return Count("work/end") == 1; }, kMaxFrames));
  const std::optional<boost::json::object> end = LastEnd();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->at("turns").as_array().size(), 3u) << "the cut-off turn is not played again";
  const auto& history = App::AppliSaveData::GetWorkPlayData(0)->turnHistory;
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[2].turn, 3);
}

// Cut off after the end's answer arrived but before the result page took
// it in: the play resumes in its finish step and sends the same end again.
// The server answers it with the first answer and pays nothing twice, so
// the result page shows what the play earned once.
TEST_F(WorkPageTest, AnEndResentAfterACutOffGetsTheFirstAnswerAndPaysOnce) {
  App::AppliSaveData::set_workAuto(true);
  const WorkStartParam param = Param();
  StartWork(param);
  ASSERT_NE(Open(param), nullptr);
  ASSERT_TRUE(home.StepUntil(
      [&] { return Count("work/end") == 1 && App::AppliSaveData::GetWorkPlayData(0)->extra.CurrentWorkScore > 0; },
      kMaxFrames));
  std::shared_ptr<App::WorkPlayData> saved = App::AppliSaveData::GetWorkPlayData(0);
  const API::Extra first = saved->extra;
  const std::int32_t experience = saved->workResponse.experience;
  const std::size_t rewards = saved->reward.size();
  const std::vector<std::string> players = home.server().Players().PlayerIds();
  ASSERT_EQ(players.size(), 1u);
  const boost::json::value serverAfterFirst = home.server().Players().Find(players[0])->state.at("User");

  // What a cut-off process leaves: the record written at the finish step,
  // without the answer that arrived only in memory.
  saved->extra = API::Extra{};
  saved->workResponse = App::WorkResponseUser{};
  saved->reward.clear();
  SetStageInfo(*saved, param);
  App::AppliSaveData::SetWorkPlayData(0, saved);
  WorkController* page = Open(param);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->stateManager()->Current(), State::Finish) << "no turn is played again";
  ASSERT_TRUE(home.StepUntil(
      [&] { return Count("work/end") == 2 && home.session->CurrentPage() == "work/result/index"; }, kMaxFrames))
      << home.session->CurrentPage();
  const std::optional<boost::json::object> end = LastEnd();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->at("turns").as_array().size(), 3u);
  saved = App::AppliSaveData::GetWorkPlayData(0);
  EXPECT_EQ(saved->extra.CurrentWorkScore, first.CurrentWorkScore);
  EXPECT_EQ(saved->extra.BeforeWorkScore, first.BeforeWorkScore);
  EXPECT_EQ(saved->workResponse.experience, experience);
  EXPECT_EQ(saved->reward.size(), rewards);
  EXPECT_EQ(home.server().Players().Find(players[0])->state.at("User"), serverAfterFirst)
      << "the resent end pays nothing twice";
}

// The tutorial's work on the local server: the tutorial's team and start
// values, one last turn with no passive skill, and the end as tutorial
// step 5, whose answer the game copies into its play; no work request is
// sent and nothing of the play is saved.
TEST_F(WorkPageTest, TheTutorialKindPlaysOneTurnAndEndsWithItsTutorialStep) {
  App::AppliSaveData::set_workAuto(true);
  TutorialTests::HoldIdleStage(Tutorial::TutorialStep::Work);
  // The server takes the tutorial's steps in order: this player stands
  // where the work's step comes next.
  {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    ASSERT_EQ(ids.size(), 1u);
    std::optional<Server::Player> player = home.server().Players().Find(ids[0]);
    ASSERT_TRUE(player.has_value());
    player->state["User"].as_object()["tutorialProgressedStep"] = 4;
    home.server().Players().Put(*player);
  }
  const std::shared_ptr<App::WorkPlayData> before = App::AppliSaveData::GetWorkPlayData(0);
  const WorkStartParam param = Param();  // work 1, team 1, one point, level 1, boost 1
  WorkController* page = Open(param);
  ASSERT_NE(page, nullptr);
  Engine::Handle<WorkController> handle(page);
  std::vector<State> seen;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        if (handle && handle->stateManager()) {
          const State now = handle->stateManager()->Current();
          if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return Count("tutorial/progress") == 1 && handle && handle->stateManager()->Current() == State::Destroy;
      },
      kMaxFrames))
      << Count("tutorial/progress");
  EXPECT_EQ(std::find(seen.begin(), seen.end(), State::PassiveSkill), seen.end());
  EXPECT_EQ(Count("work/start"), 0);
  EXPECT_EQ(Count("work/end"), 0);
  boost::json::object post;
  for (const auto& record : home.server().Log().Entries()) {
    if (record.path == "tutorial/progress") post = record.post.as_object();
  }
  EXPECT_EQ(post, (boost::json::object{{"step", 5}}));
  const App::WorkPlayData& play = handle->stateManager()->data();
  ASSERT_EQ(play.turnHistory.size(), 1u);
  EXPECT_EQ(play.turnHistory[0].turn, 3);
  // The server's step answer, copied by the game: the experience the step
  // gave and the card it hands out.
  const std::vector<std::string> players = home.server().Players().PlayerIds();
  ASSERT_EQ(players.size(), 1u);
  const std::optional<Server::Player> player = home.server().Players().Find(players[0]);
  ASSERT_TRUE(player.has_value());
  const boost::json::object& user = player->state.at("User").as_object();
  EXPECT_EQ(user.at("tutorialProgressedStep").to_number<int>(), 5);
  EXPECT_EQ(play.workResponse.experience, user.at("experience").to_number<std::int32_t>());
  EXPECT_EQ(play.workResponse.Card.size(), 1u);
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0), before) << "the tutorial saves no play";
  Tutorial::TutorialManager::instance().DestroyComponents();
}

// The event kinds of play on the local server's events (101 the content's
// Pvr event, played by its tables; 104 a Prd event of the server's fixture
// only, which the content set lacks, so the client is told the kinds by
// hand and the Prd requests take the path of no kind). Each kind starts,
// plays its opening and ends with the request of its kind: a Pvr work and
// its (open) encore without an appeal chance, so with no turns; a special
// work on its (empty) special team, through the special-effect view. The
// end's answer is kept in the event's saved play and the server counted
// the points it answered.
struct EventKindCase {
  const char* name;
  std::int32_t eventId;
  Logic::EventType kind;
  bool encore;
  const char* startPath;
  const char* endPath;
  State opening;
};

inline void PrintTo(const EventKindCase& c, std::ostream* os) { *os << c.name; }

class WorkEventKindTest : public WorkPageTest, public ::testing::WithParamInterface<EventKindCase> {};

TEST_P(WorkEventKindTest, StartsPlaysAndEndsWithTheRequestsOfItsKind) {
  const EventKindCase& c = GetParam();
  auto events = std::make_shared<PlayerTests::FakeEventRules>();
  Logic::EventMasterRules::Set(events);
  App::AppliSaveData::set_workAuto(true);
  {
    events->kinds[c.eventId] = c.kind;
    WorkStartParam param = Param();
    param.eventId = c.eventId;
    param.isEncore = c.encore;
    const int starts = Count(c.startPath);
    const int ends = Count(c.endPath);
    bool started = false;
    const auto onStarted = [&](const auto&) {
      std::shared_ptr<App::WorkPlayData> data = App::AppliSaveData::GetWorkPlayData(c.eventId);
      if (!data) data = std::make_shared<App::WorkPlayData>();
      data->Clear();
      SetStageInfo(*data, param);
      App::AppliSaveData::SetWorkPlayData(c.eventId, data);
      started = true;
    };
    if (c.encore) {
      // The encore a work of the event opened, still open.
      const std::vector<std::string> ids = home.server().Players().PlayerIds();
      ASSERT_EQ(ids.size(), 1u);
      std::optional<Server::Player> player = home.server().Players().Find(ids[0]);
      ASSERT_TRUE(player.has_value());
      boost::json::object& state = player->state;
      state["Event"] = boost::json::object{
          {"Pvr",
           boost::json::object{
               {"eventId", c.eventId},
               {"User", boost::json::object{
                            {"Encore",
                             boost::json::object{{"Stage", boost::json::array{boost::json::object{
                                                               {"id", 1},
                                                               {"encoreId", 1},
                                                               {"nextLevel", 1},
                                                               {"isComplete", 0},
                                                               {"endAt", "2099-01-01 00:00:00"}}}}}}}}}}};
      home.server().Players().Put(*player);
      auto start = API::EventAPIFactory::CreateRequest<API::EventEncoreStartRequest>(c.eventId);
      ASSERT_TRUE(start);
      API::EventEncoreStartPost post;
      post.eventId = c.eventId;
      post.deckNo = param.deckNo;
      post.encoreId = param.workId;
      post.usedAp = param.usedAp;
      start->SetData(post);
      start->Send(onStarted, nullptr);
    } else {
      auto start = API::EventAPIFactory::CreateRequest<API::EventWorkStartRequest>(c.eventId);
      ASSERT_TRUE(start);
      API::EventWorkStartPost post;
      post.eventId = c.eventId;
      post.deckNo = param.deckNo;
      post.workId = param.workId;
      post.usedAp = param.usedAp;
      start->SetData(post);
      start->Send(onStarted, nullptr);
    }
    ASSERT_TRUE(home.StepUntil([&] { return started; }, kMaxFrames));
    EXPECT_EQ(Count(c.startPath), starts + 1);

    WorkController* page = Open(param);
    ASSERT_NE(page, nullptr);
    Engine::Handle<WorkController> handle(page);
    std::vector<State> seen;
    ASSERT_TRUE(home.StepUntil(
        [&] {
          if (handle && handle->stateManager()) {
            const State now = handle->stateManager()->Current();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
          }
          return Count(c.endPath) == ends + 1 && handle && handle->stateManager()->Current() == State::Destroy;
        },
        kMaxFrames));
    EXPECT_NE(std::find(seen.begin(), seen.end(), c.opening), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), State::SelectAppealMember), seen.end()) << "no turn is dealt";
    boost::json::object end;
    for (const auto& record : home.server().Log().Entries()) {
      if (record.path == c.endPath) end = record.post.as_object();
    }
    EXPECT_EQ(end, (boost::json::object{{"eventId", c.eventId}, {"workId", 1}, {"turns", boost::json::array{}}}));
    // The answer went to the event's saved play, not the regular one.
    const std::shared_ptr<App::WorkPlayData> kept = App::AppliSaveData::GetWorkPlayData(c.eventId);
    ASSERT_NE(kept, nullptr);
    EXPECT_GT(c.encore ? kept->extra.CurrentEncoreScore : kept->extra.CurrentWorkScore, 0);
    EXPECT_GT(kept->extra.AddedEventPoint, 0);
    // The server counted the points it answered.
    const std::vector<std::string> players = home.server().Players().PlayerIds();
    ASSERT_EQ(players.size(), 1u);
    const std::optional<Server::Player> player = home.server().Players().Find(players[0]);
    ASSERT_TRUE(player.has_value());
    EXPECT_NE(boost::json::serialize(player->state).find("\"point\":" + std::to_string(kept->extra.TotalEventPoint)),
              std::string::npos);
  }
  Logic::EventMasterRules::Set(std::make_shared<Logic::MasterDataEventRules>());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorkEventKindTest,
    ::testing::Values(EventKindCase{"NoAppealChance", 101, Logic::EventType::Pvr, false, "event/pvr/work/start",
                                    "event/pvr/work/end", State::Ready},
                      EventKindCase{"Encore", 101, Logic::EventType::Pvr, true, "event/pvr/encore/start",
                                    "event/pvr/encore/end", State::Ready},
                      EventKindCase{"SpecialWork", 104, Logic::EventType::Prd, false, "event/work/start",
                                    "event/work/end", State::SpecialEffectCard}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WorkViewTest, TheReadyViewStartsWhenPicturesNeverCome) {
  // A team whose cards name no picture the catalog has.
  auto cards = std::make_shared<std::vector<Player::Card>>();
  for (std::int32_t i = 0; i < 3; ++i) {
    Player::Card card;
    card.id = 900001 + i;
    card.masterId = 999990 + i;
    cards->push_back(card);
  }
  auto deck = std::make_shared<Player::WorkDeck>();
  deck->SetCardList(cards);
  deck->SetCardIdList({900001, 900002, 900003});
  auto* view = Copy<WorkReadyComponent>("Ready");
  ASSERT_NE(view, nullptr);
  bool done = false;
  view->Initialize([&] { done = true; }, deck);
  EXPECT_EQ(view->loadMaxCardCount(), 3);
  ASSERT_TRUE(home.StepUntil([&] { return done; }, kMaxFrames)) << "the wait for the pictures ends";
}

TEST_F(WorkViewTest, ASpecialEffectWithoutAPatternForItsCardsStillReachesItsScore) {
  App::AppliSaveData::set_workAuto(true);
  auto* view = Copy<PrdWorkSpecialEffectCardComponent>("SpecialEffect");
  ASSERT_NE(view, nullptr);
  SpecialEffectInput input;
  input.specialCards.resize(9);  // the layout has patterns for 0 to 6
  input.specialScore = 1234;
  bool done = false;
  view->Initialize(input, [&] { done = true; });
  EXPECT_EQ(view->nowPattern(), nullptr);
  ASSERT_TRUE(home.StepUntil([&] { return done; }, kMaxFrames));
}

TEST_F(WorkViewTest, ATapAfterASkippedSetPicksTheSetItsSlotShows) {
  std::vector<Logic::AppealCardSet> sets;
  for (std::int32_t i = 0; i < 5; ++i) {
    Logic::AppealCardSet set;
    set.id = 100 + i;
    set.type = WorkConfig::AppealCardType::Heart;
    set.card.id = 1000 + i;
    set.card.masterId = 101 + i;
    sets.push_back(set);
  }
  sets[3].card.masterId = 0;  // a set whose card has no master: it takes no slot
  auto* view = Copy<WorkSelectAppealMemberComponent>("Select");
  ASSERT_NE(view, nullptr);
  std::vector<std::int32_t> picked;
  view->Initialize(
      [&](const Logic::AppealCardSet& a, const Logic::AppealCardSet& b, const Logic::AppealCardSet& c) {
        picked = {a.id, b.id, c.id};
      },
      1, sets);
  // Five sets go into the slots in reverse: slot k shows set 4 - k, and
  // slot 1 (set 3) stays empty.
  EXPECT_EQ(view->SlotSet(0).id, 104);
  EXPECT_EQ(view->SlotSet(1).id, 0);
  EXPECT_EQ(view->SlotSet(2).id, 102);
  ASSERT_TRUE(home.StepUntil([&] { return view->enableSelectCard(); }));
  // The content set has no large card pictures: the download error popup
  // their loads open would take a driver's taps, so each slot's button is
  // pressed through its own click event, as the pointer would.
  const auto press = [&](const std::string& slot) {
    Engine::GameObject* card = view->gameObject()->Find("Cards/" + slot);
    auto* button = card ? card->GetComponent<UI::ButtonBase>() : nullptr;
    if (!button || !card->activeInHierarchy()) return false;
    button->InvokeEvent();
    return true;
  };
  ASSERT_TRUE(press("Card2"));
  EXPECT_FALSE(press("Card1")) << "an empty slot is hidden";
  ASSERT_TRUE(press("Card2"));  // picked already: nothing
  ASSERT_TRUE(press("Card4"));
  ASSERT_TRUE(press("Card0"));
  EXPECT_EQ(picked, (std::vector<std::int32_t>{102, 100, 104}));
}

}  // namespace
}  // namespace Velmo::Pages::Work
