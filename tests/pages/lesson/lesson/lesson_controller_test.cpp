// The lesson controller against the local game server, through the app's
// API manager, on a player filled from the user-info fixture; client and
// server read the content set's tables. Lessons are played by the
// automatic mode with no taps, cut off (controller destroyed, settings
// record read back from its file) at each save point and resumed, resumed
// over a saved record of another lesson, and played with a skill motion
// that never comes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/navigation/lesson_result_param.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/time.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/user_info_request.h"
#include "pages/lesson/lesson/lesson_controller.h"
#include "pages/lesson/lesson/lesson_talk.h"
#include "player/logic/running_status.h"
#include "player/store/user_data.h"
#include "tests/app/api/app_api_fixture.h"
#include "tests/boot/booted_app.h"
#include "tests/net/local_server_client.h"
#include "ui/popup_manager.h"

namespace Velmo::AppApiTests {
namespace {

namespace json = boost::json;
using Pages::Lesson::LessonController;
using Pages::Lesson::LessonParam;
using Pages::Lesson::LessonPart;
using Pages::Lesson::LessonResultParam;
using Pages::Lesson::State;

constexpr int kStage = 1;  // main stage 1: 4 turns, partners chara 1 (Berry) and chara 2 (Mint)
constexpr int kTurns = 4;
constexpr int kDeck = 1;
constexpr int kForeignCard = 42000;  // below every owned card id of the fixture

// Records what the controller shows; the skill motion can be made to
// never arrive and never end.
class RecordingViews : public Pages::Lesson::LessonViews {
 public:
  void ShowSkillCutIn(std::int32_t userCardId, const std::function<void(bool)>& shown) override {
    skillCutIns.push_back(userCardId);
    if (!skillNeverComes) shown(false);
  }
  bool IsSkillCutInPlaying() override { return skillNeverComes; }
  void ChangePage(const std::string& path, std::shared_ptr<UI::SceneChangeParam> param, bool outing) override {
    page = path;
    pageParam = std::move(param);
    pageOuting = outing;
  }
  void DropJewels(const std::vector<Logic::LessonTurn::Drop>& drops) override {
    for (const auto& drop : drops) dropped[drop.itemId] += drop.quantity;
  }

  void OpenPausePopup(const Pages::Lesson::PauseActions& actions) override { pause = actions; }
  void Show(LessonPart part, bool shown) override {
    if (shown) ++shownTimes[part];
  }

  Pages::Lesson::PauseActions pause;
  std::map<LessonPart, int> shownTimes;
  bool skillNeverComes = false;
  std::vector<std::int32_t> skillCutIns;
  std::map<std::int32_t, std::int32_t> dropped;
  std::string page;
  std::shared_ptr<UI::SceneChangeParam> pageParam;
  bool pageOuting = false;
};

// A tutorial stage that stays where it is.
class HeldStage : public Tutorial::ITutorialStep {
 public:
  bool NeedUpdateIfSceneChanged() const override { return false; }
  void Start() override {}
  bool MoveNext() override { return true; }
};

class LessonControllerTest : public AppApiTest {
 protected:
  void SetUp() override {
    AppApiTest::SetUp();
    // The content set's tables, as a downloaded package holds them.
    ::Velmo::Testing::UseContentMasterTables();
    LoginToMyPage();
    StepFrames(30);
    UI::PopupManager::instance().Clear();
    StepFrames(5);
    // The fixture's deck cards get masters of the content set (two of
    // them of the stage's partners), and the player enough lesson points.
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(player.has_value());
    json::object& user = player->state["User"].as_object();
    user["lpStock"] = 99;
    std::set<std::int64_t> deckCards;
    for (const json::value& deck : user["Deck"].as_object()["Lesson"].as_array()) {
      if (deck.as_object().at("deckNo").to_number<int>() != kDeck) continue;
      for (int i = 1; i <= 5; ++i) deckCards.insert(deck.as_object().at("userCardId" + std::to_string(i)).as_int64());
    }
    const int masters[] = {101, 102, 103, 104, 105};
    int next = 0;
    for (json::value& card : user["Card"].as_array()) {
      if (deckCards.count(card.as_object().at("id").as_int64()) > 0) card.as_object()["masterId"] = masters[next++];
    }
    ASSERT_EQ(next, 5);
    server->Players().Put(*player);
    auto info = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(info);
    bool done = false;
    info->Send([&](const auto&) { done = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    StepFrames(2);
    App::AppliSaveData::set_lessonAuto(true);
  }
  void TearDown() override {
    controller.reset();
    AppApiTest::TearDown();
  }

  LessonParam Param() const {
    LessonParam param;
    param.lessonId = kStage;
    param.deckNo = kDeck;
    param.lessonType = ::EnumList::LessonType::MAIN;
    return param;
  }
  void Open() {
    controller = std::make_unique<LessonController>(views);
    controller->Create(Param());
  }
  // Frames with the controller stepped after each, until `done`.
  bool Play(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      StepFrames(1);
      if (controller) controller->Update();
    }
    return done();
  }
  bool PlayToResult() {
    return Play([&] { return views.page == "lesson_result"; });
  }
  std::size_t SavedTurns() const {
    const auto& status = App::AppliSaveData::progressingLessonStatus();
    return status ? status->turnHistory.size() : 0;
  }
  // The process ends: the controller goes and the settings record is read
  // back from its file.
  void Kill() {
    controller.reset();
    // The server address is the test's, not one a settings file holds.
    const Networking::DownloadAsset::Url url = App::AppliSaveData::Url();
    App::AppliSaveData::Load();
    App::AppliSaveData::set_Url(url);
  }
  // The turns of the one end post.
  json::array EndTurns(const std::string& path = "lesson/main/end") {
    const auto ends = LogFor(path);
    EXPECT_EQ(ends.size(), 1U);
    if (ends.empty()) return {};
    return ends.front().post.as_object().at("turn").as_array();
  }
  // The end post holds turns 1..kTurns once each, and no card twice in a
  // row (the resting card is never chosen).
  void ExpectWholeLesson(const std::string& path = "lesson/main/end", int expectedTurns = kTurns) {
    const json::array turns = EndTurns(path);
    ASSERT_EQ(turns.size(), static_cast<std::size_t>(expectedTurns));
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
      const json::object& turn = turns[i].as_object();
      EXPECT_EQ(turn.at("number").as_int64(), static_cast<std::int64_t>(i + 1));
      EXPECT_NE(turn.at("userCardId").as_int64(), previous) << "turn " << i + 1;
      previous = turn.at("userCardId").as_int64();
    }
    EXPECT_FALSE(App::AppliSaveData::progressingLessonStatus()->IsValid());
  }

  // The jewels ("Candy" items 201 to 209) the server's record holds.
  std::map<std::int64_t, std::int64_t> ServerJewels() const {
    std::map<std::int64_t, std::int64_t> jewels;
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    if (!player) return jewels;
    for (const json::value& item : player->state["User"].as_object()["Item"].as_array()) {
      const std::int64_t id = item.as_object().at("itemId").to_number<std::int64_t>();
      if (id >= 201 && id <= 209) jewels[id] = item.as_object().at("number").to_number<std::int64_t>();
    }
    return jewels;
  }

  RecordingViews views;
  std::unique_ptr<LessonController> controller;
};

TEST_F(LessonControllerTest, AutoPlayReachesTheEndRequestWithNoTaps) {
  Open();
  ASSERT_TRUE(PlayToResult()) << "state " << static_cast<int>(controller->StateMachine().CurrentState());
  EXPECT_EQ(LogFor("lesson/main/start").size(), 1U);
  EXPECT_TRUE(LogFor("lesson/restart").empty());
  ExpectWholeLesson();
  // The automatic choice takes a card of the partner's character: a skill.
  EXPECT_FALSE(views.skillCutIns.empty());
  const auto param = std::dynamic_pointer_cast<LessonResultParam>(views.pageParam);
  ASSERT_TRUE(param);
  EXPECT_FALSE(param->isRetried);
  EXPECT_FALSE(views.pageOuting);
  EXPECT_GE(param->conciergeIndex, 0);
  EXPECT_LT(param->conciergeIndex, 5);
  // The server's running lesson has ended.
  EXPECT_FALSE(Logic::IsValidLessonStatus(0));
}

TEST_F(LessonControllerTest, ADailyLessonPostsItsKindsStartAndEnd) {
  // Daily stage 101: 3 turns, partner chara 1, whose card (master 101)
  // the deck holds.
  controller = std::make_unique<LessonController>(views);
  LessonParam param = Param();
  param.lessonId = 101;
  param.lessonType = ::EnumList::LessonType::DAILY;
  controller->Create(param);
  ASSERT_TRUE(PlayToResult()) << "state " << static_cast<int>(controller->StateMachine().CurrentState());
  EXPECT_EQ(LogFor("lesson/daily/start").size(), 1U);
  EXPECT_TRUE(LogFor("lesson/main/start").empty());
  EXPECT_EQ(LogFor("lesson/daily/start").front().post.as_object().at("masterId").as_int64(), 101);
  ExpectWholeLesson("lesson/daily/end", 3);
  const auto result = std::dynamic_pointer_cast<LessonResultParam>(views.pageParam);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->lessonType, ::EnumList::LessonType::DAILY);
  EXPECT_FALSE(Logic::IsValidLessonStatus(0));
}

TEST_F(LessonControllerTest, TheTutorialLessonPlaysOnTheDeviceAndPostsItsStep) {
  // A player inside the tutorial's lesson (a stand-in for its stage, which
  // the tutorial pages bring): its turns are built here, the server hears
  // only the step that follows.
  Tutorial::TutorialManager::instance().Initialize(
      Tutorial::TutorialStep::Lesson,
      [](Tutorial::TutorialStep) -> std::unique_ptr<Tutorial::ITutorialStep> { return std::make_unique<HeldStage>(); });
  ASSERT_TRUE(Tutorial::TutorialManager::HasAnyStep());
  // The server takes the tutorial's steps in order: its record of the
  // player stands at the step before the one the lesson reports.
  {
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(player.has_value());
    player->state["User"].as_object()["tutorialProgressedStep"] =
        static_cast<std::int64_t>(Tutorial::TutorialProgressStep::Work) - 1;
    server->Players().Put(*player);
  }
  server->Log().Clear();
  controller = std::make_unique<LessonController>(views);
  LessonParam param = Param();
  param.lessonType = ::EnumList::LessonType::TUTORIAL;
  controller->Create(param);
  ASSERT_TRUE(PlayToResult()) << "state " << static_cast<int>(controller->StateMachine().CurrentState());
  EXPECT_TRUE(LogFor("lesson/main/start").empty());
  EXPECT_TRUE(LogFor("lesson/main/end").empty());
  const auto steps = LogFor("tutorial/progress");
  ASSERT_EQ(steps.size(), 1U);
  EXPECT_EQ(steps.front().post.as_object().at("step").as_int64(),
            static_cast<std::int64_t>(Tutorial::TutorialProgressStep::Work));
  // Every turn of the tutorial's table was played.
  const int limit = Game::MasterDataAccessor::tutorialLesson().Find(kStage).turnLimit;
  EXPECT_GT(limit, 0);
  EXPECT_EQ(controller->MaxTurn(), limit);
  EXPECT_EQ(controller->CurrentTurn(), limit);
  Tutorial::TutorialManager::instance().Initialize(-1);
  EXPECT_FALSE(Tutorial::TutorialManager::HasAnyStep());
}

TEST_F(LessonControllerTest, TheServerGrantsTheJewelsTheLessonShowed) {
  // Several plays, so that drops (an even chance per card and turn) come.
  std::map<std::int64_t, std::int64_t> shown;
  const std::map<std::int64_t, std::int64_t> before = ServerJewels();
  for (int play = 0; play < 3; ++play) {
    views = RecordingViews();
    Open();
    ASSERT_TRUE(PlayToResult());
    for (const auto& [itemId, number] : views.dropped) shown[itemId] += number;
  }
  ASSERT_FALSE(shown.empty());
  std::map<std::int64_t, std::int64_t> granted = ServerJewels();
  for (const auto& [itemId, number] : before) granted[itemId] -= number;
  std::erase_if(granted, [](const auto& entry) { return entry.second == 0; });
  EXPECT_EQ(granted, shown);
}

TEST_F(LessonControllerTest, AKillAtEachSavePointResumesWithoutADuplicateTurn) {
  // 0: cut off before the first turn was saved; kTurns: every turn saved
  // but the end never sent (the last turn is played again).
  for (std::size_t cut = 0; cut <= static_cast<std::size_t>(kTurns); ++cut) {
    SCOPED_TRACE(cut);
    views = RecordingViews();
    server->Log().Clear();
    Open();
    ASSERT_TRUE(Play([&] {
      // Past the start: the stage is on and the server runs the lesson.
      return SavedTurns() == cut && controller->StateMachine().CurrentState() >= State::StartStage;
    }));
    Kill();
    Open();
    EXPECT_TRUE(controller->IsRetried());
    ASSERT_TRUE(PlayToResult());
    EXPECT_EQ(LogFor("lesson/restart").size(), 1U);
    ExpectWholeLesson();
  }
}

TEST_F(LessonControllerTest, ASavedRecordOfAnotherLessonIsDropped) {
  Open();
  ASSERT_TRUE(Play([&] { return SavedTurns() == 1; }));
  controller.reset();
  // Another install left progress of stage 2 on deck 2 with three turns.
  auto foreign = std::make_shared<App::LessonStatus>();
  foreign->lessonId = 2;
  foreign->deckNo = 2;
  foreign->lessonType = ::EnumList::LessonType::MAIN;
  for (int i = 1; i <= 3; ++i) foreign->turnHistory.push_back({kForeignCard + i, i, false, false});
  App::AppliSaveData::set_progressingLessonStatus(foreign);
  App::AppliSaveData::set_prevProgressingLessonStatus(foreign);
  Open();
  EXPECT_EQ(SavedTurns(), 0U);
  EXPECT_EQ(App::AppliSaveData::progressingLessonStatus()->lessonId, kStage);
  ASSERT_TRUE(PlayToResult());
  ExpectWholeLesson();
  for (const json::value& turn : EndTurns()) {
    EXPECT_GT(turn.as_object().at("userCardId").as_int64(), kForeignCard + 3);
  }
}

TEST_F(LessonControllerTest, ASkillMotionThatNeverComesEndsItsWait) {
  views.skillNeverComes = true;
  Open();
  ASSERT_TRUE(PlayToResult());
  EXPECT_FALSE(views.skillCutIns.empty());
  ExpectWholeLesson();
}

TEST_F(LessonControllerTest, DoubleSpeedTakesHalfTheGameTime) {
  // Frames spent in the timed states (the talk rows and exchanges aside).
  const auto timedFrames = [&](float scale) {
    App::AppliSaveData::set_lessonTimeScale(scale);
    views = RecordingViews();
    server->Log().Clear();
    Open();
    controller->SetTimeScale(scale);
    int frames = 0;
    // The timed states every lesson passes the same number of times,
    // whatever partners the server drew (talk turns add BeforePlayTalk).
    const std::set<State> timed = {State::StartStage, State::AfterPlay, State::EndTurn, State::EndStage};
    EXPECT_TRUE(Play([&] {
      if (timed.count(controller->StateMachine().CurrentState()) > 0) ++frames;
      return views.page == "lesson_result";
    }));
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::timeScale()), scale);
    controller->OnDestroyScene();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0);
    return frames;
  };
  const int normal = timedFrames(1.0F);
  const int doubled = timedFrames(2.0F);
  // 3 s start, 4 x 3 s results, 3 x 1 s turn ends, 5 s end: 23 s in
  // frames of 0.1 s.
  EXPECT_NEAR(normal, 230, 4);
  EXPECT_NEAR(doubled, 115, 4);
}

TEST_F(LessonControllerTest, PauseFreezesTheMachine) {
  Open();
  ASSERT_TRUE(Play([&] { return controller->StateMachine().CurrentState() == State::StartStage; }));
  controller->Pause();
  const double timer = controller->StateMachine().Timer();
  ASSERT_FALSE(Play([] { return false; }, 50));
  EXPECT_EQ(controller->StateMachine().Timer(), timer);
  EXPECT_EQ(controller->StateMachine().CurrentState(), State::StartStage);
  controller->Resume();
  ASSERT_TRUE(PlayToResult());
}

TEST_F(LessonControllerTest, ASkipNeverShowsTheStageAndOpensTheResultAsAnOuting) {
  controller = std::make_unique<LessonController>(views);
  LessonParam param = Param();
  param.skip = true;
  controller->Create(param);
  ASSERT_TRUE(PlayToResult());
  EXPECT_EQ(LogFor("lesson/main/skip").size(), 1U);
  EXPECT_TRUE(LogFor("lesson/main/start").empty());
  EXPECT_EQ(views.shownTimes[LessonPart::StartComponent], 0);
  EXPECT_TRUE(views.pageOuting);
  const auto result = std::dynamic_pointer_cast<LessonResultParam>(views.pageParam);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->skip);
  EXPECT_EQ(result->changeSceneMask, "not_change");
}

TEST_F(LessonControllerTest, RetireFromThePausePopupClearsTheProgressAndGoesHome) {
  Open();
  ASSERT_TRUE(Play([&] { return SavedTurns() == 1; }));
  controller->OnNativeBackButton();  // the stage has loaded, no popup is open
  ASSERT_TRUE(controller->IsPaused());
  ASSERT_TRUE(views.pause.retire);
  views.pause.retire();
  ASSERT_TRUE(Play([&] { return views.page == "mypage"; }));
  EXPECT_EQ(LogFor("lesson/retire").size(), 1U);
  EXPECT_FALSE(App::AppliSaveData::progressingLessonStatus()->IsValid());
  EXPECT_FALSE(Logic::IsValidLessonStatus(0));
}

TEST_F(LessonControllerTest, FastForwardCyclesTheThreeSpeeds) {
  Open();
  const struct {
    float from;
    float to;
  } cases[] = {{1.5F, 2.0F}, {2.0F, 2.5F}, {2.5F, 1.5F}, {1.0F, 1.0F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    controller->SetTimeScale(c.from);
    controller->OnClickedFastForwardButton();
    EXPECT_EQ(controller->TimeScale(), c.to);
    EXPECT_EQ(App::AppliSaveData::lessonTimeScale(), c.to);
  }
}

}  // namespace
}  // namespace Velmo::AppApiTests

namespace Velmo::LessonTalkTests {
namespace {

struct Row {
  int id = 0;
  int charaId = 0;
  int syncro = 0;
  int sequence = 0;
  std::string message, animationId;
  int isPartner = 0;
  int showTime = 0;
  std::string uiEvent;
};

TEST(LessonTalkTest, RowsGroupBySequenceInFirstOccurrenceOrder) {
  const std::vector<Row> rows = {
      {1, 5, 1, 2, "a", "Talk_01", 0, 2, ""},     {2, 5, 1, 1, "b", "talk_02", 1, 0, ""},
      {3, 6, 1, 1, "other member", "", 0, 0, ""}, {4, 5, 2, 1, "other level", "", 0, 0, ""},
      {5, 5, 1, 2, "c", "talk_03", 1, 2, ""},
  };
  const Pages::Lesson::LessonTalkGroups groups = Pages::Lesson::GroupTalkRows(rows, 5, 1);
  ASSERT_EQ(groups.size(), 2U);
  ASSERT_EQ(groups[0].size(), 2U);
  EXPECT_EQ(groups[0][0].message, "a");
  EXPECT_EQ(groups[0][0].animationId, "talk_01");  // lower-cased
  EXPECT_EQ(groups[0][1].message, "c");
  ASSERT_EQ(groups[1].size(), 1U);
  EXPECT_EQ(groups[1][0].sequence, 1);
  EXPECT_TRUE(Pages::Lesson::GroupTalkRows(rows, 9, 1).empty());
  // Slots without talk: daily 2, event 2, tutorial 1.
  EXPECT_TRUE(Pages::Lesson::FindKindTalk(::EnumList::LessonType::DAILY, 1, 1, 2, 1, 0).empty());
  EXPECT_TRUE(Pages::Lesson::FindKindTalk(::EnumList::LessonType::EVENT, 1, 1, 2, 1, 0).empty());
  EXPECT_TRUE(Pages::Lesson::FindKindTalk(::EnumList::LessonType::TUTORIAL, 1, 1, 1, 1, 0).empty());
}

}  // namespace
}  // namespace Velmo::LessonTalkTests

namespace Velmo::LessonMachineTests {
namespace {

using Pages::Lesson::ILessonState;
using Pages::Lesson::LessonBaseStateMachine;
using Pages::Lesson::LessonController;
using Pages::Lesson::State;

// States that write down their calls; SelectCard moves on by itself in its
// first Update, StartStage (timer 1 s) through Complete, and EndTurn loops
// back to itself through Complete with no timer.
class ScriptedMachine : public LessonBaseStateMachine {
 public:
  std::vector<std::string>* log = nullptr;
  LessonBaseStateMachine* self = this;  // the states set the next state on it

  std::unique_ptr<ILessonState> CreateState(State state) const override {
    struct Scripted : ILessonState {
      Scripted(State s, std::vector<std::string>* l, LessonBaseStateMachine* m) : state(s), log(l), machine(m) {}
      void Enter(LessonController&) override { Note("enter"); }
      void Update(LessonController&) override {
        Note("update");
        if (state == State::SelectCard) machine->SetNextState(State::EndStage);
      }
      void Complete(LessonController&) override {
        Note("complete");
        if (state == State::StartStage) machine->SetNextState(State::SelectCard);
        if (state == State::EndTurn) machine->SetNextState(State::EndTurn);
      }
      void Exit(LessonController&) override { Note("exit"); }
      void Note(const char* what) const { log->push_back(Pages::Lesson::StateName(state) + " " + what); }
      State state;
      std::vector<std::string>* log;
      LessonBaseStateMachine* machine;
    };
    return std::make_unique<Scripted>(state, log, self);
  }
  double GetStateTime(State state) const override {
    if (state == State::StartStage) return 1.0;
    if (state == State::EndTurn) return 0;
    return -1;
  }

 protected:
  std::unique_ptr<ILessonState> CreateKindState(State) const override { return nullptr; }
};

TEST(LessonMachineTest, TimerCompleteThenExitThenEnterAndAnUpdateOneFrameLater) {
  Pages::Lesson::LessonViews views;
  LessonController ctrl(views);
  std::vector<std::string> log;
  ScriptedMachine machine;
  machine.log = &log;
  machine.SetNextState(State::StartStage);
  machine.Update(ctrl, 0.5);  // entered; 0.5 s left
  machine.Update(ctrl, 0.5);  // an update; the timer runs out
  EXPECT_EQ(log, (std::vector<std::string>{"StartStage enter", "StartStage update"}));
  log.clear();
  machine.Update(ctrl, 0.5);  // complete, exit, next enter in one step
  EXPECT_EQ(log, (std::vector<std::string>{"StartStage complete", "StartStage exit", "SelectCard enter"}));
  log.clear();
  machine.Update(ctrl, 0.5);  // its first update sets the next state...
  machine.Update(ctrl, 0.5);  // ...which is taken a frame later, with no Complete
  EXPECT_EQ(log, (std::vector<std::string>{"SelectCard update", "SelectCard exit", "EndStage enter"}));
  EXPECT_EQ(machine.PrevState(), State::SelectCard);
}

TEST(LessonMachineTest, AtMostSixEntriesInOneStep) {
  Pages::Lesson::LessonViews views;
  LessonController ctrl(views);
  std::vector<std::string> log;
  ScriptedMachine machine;
  machine.log = &log;
  machine.SetNextState(State::EndTurn);  // a 0 s state that re-enters itself
  machine.UpdateState(ctrl, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "EndTurn enter"), 6);
}

TEST(LessonMachineTest, AStateTheKindLacksIsAnError) {
  const auto tutorial = LessonBaseStateMachine::ForKind(::EnumList::LessonType::TUTORIAL);
  const auto main = LessonBaseStateMachine::ForKind(::EnumList::LessonType::MAIN);
  const auto event = LessonBaseStateMachine::ForKind(::EnumList::LessonType::EVENT);
  const struct {
    const LessonBaseStateMachine* machine;
    State state;
    bool fails;
  } cases[] = {
      {tutorial.get(), State::SkipRequest, true},
      {main.get(), State::GetEventTicket, true},
      {main.get(), State::None, true},
      {event.get(), State::GetEventTicket, false},
      {main.get(), State::EndTurn, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Pages::Lesson::StateName(c.state));
    if (c.fails) {
      EXPECT_THROW(c.machine->CreateState(c.state), std::logic_error);
    } else {
      EXPECT_NE(c.machine->CreateState(c.state), nullptr);
    }
  }
  EXPECT_THROW((void)main->GetStateTime(State::GetEventTicket), std::logic_error);
  EXPECT_EQ(event->GetStateTime(State::GetEventTicket), -1);
  EXPECT_EQ(LessonBaseStateMachine::ForKind(::EnumList::LessonType::NONE), nullptr);
}

}  // namespace
}  // namespace Velmo::LessonMachineTests
