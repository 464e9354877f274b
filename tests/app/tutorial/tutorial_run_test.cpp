// The tutorial in the app against the local game server: a new player's
// first login opens the prologue, its end reports step 1 once and leads
// home, where the first home stage talks after its pause; a player whose
// server step is further on resumes at the stage after it, also when the
// app is ended in the middle of a stage; and the whole tutorial played by
// taps reports every step once, in order, ends on the closing popup and
// the title, and the next login opens the home page.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/tutorial/steps/table_stage.h"
#include "app/tutorial/tutorial_manager.h"
#include "cli/play/local_services.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "framework/game/velmo_save_data.h"
#include "player/logic/deck_rules.h"
#include "player/store/user_data.h"
#include "server/game_server.h"
#include "story/play/story_manager.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::TutorialTests {
namespace {

using Tutorial::TutorialManager;

constexpr int kMaxFrames = 30 * 120;
constexpr const char* kScreenButton = "TutorialTalk/ScreenButton";
constexpr const char* kLifted = "TutorialTalk/TargetContainer";
constexpr const char* kTitleTap = "AppliSceneManager/MainContent/FrontCanvas/TouchMask";

// The first run's lines up to the login: the bonus displays come after the
// tutorial, so the back keys that pass them are left out.
std::string FirstRunToLogin() {
  std::string script = CliTests::ReadWhole(VELMO_FIRST_RUN_SCRIPT);
  while (script.ends_with("back\n")) script.resize(script.size() - 5);
  // Without the header's option the new player starts at the server's step.
  return script.substr(script.find('\n', script.find("--past-tutorial")) + 1);
}

class TutorialRunTest : public ::testing::Test {
 protected:
  void TearDown() override {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  // A fresh install whose new player the server registers at `step`,
  // played by `script`.
  void Play(std::int64_t step, const std::string& script, const std::string& install = "") {
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.newPlayerTutorialStep = step;
    const std::string folder = dir.path() + "/" + std::to_string(step) + install;
    const std::string file = dir.path() + "/script.txt";
    {
      std::ofstream out(file);
      out << script;
    }
    CliTests::PlayedSession played = CliTests::PlayScript(folder, VELMO_SHARE_DIR, file, options);
    session = std::move(played.session);
    transcript = played.transcript;
    ASSERT_EQ(played.status, 0) << played.transcript;
  }
  void Start(std::int64_t step) { Play(step, FirstRunToLogin()); }

  bool RunUntil(const std::function<bool()>& done) { return CliTests::StepUntil(*session, done, kMaxFrames); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) session->Step();
  }
  Server::GameServer& server() { return session->services()->server(); }
  // The steps the server was told, in the order it was told them.
  std::vector<std::int64_t> ReportedSteps() {
    std::vector<std::int64_t> steps;
    for (const auto& record : server().Log().Entries()) {
      if (!record.path.starts_with("tutorial/") || !record.post.is_object()) continue;
      if (const auto* step = record.post.as_object().if_contains("step")) steps.push_back(step->as_int64());
    }
    return steps;
  }
  static int HeldState() {
    const auto* stage = dynamic_cast<const Tutorial::TableStage*>(TutorialManager::instance().heldStep());
    return stage ? stage->state() : -1;
  }
  // The element a talk row lifts, nullptr while none is.
  static Engine::GameObject* LiftedElement() {
    Engine::GameObject* container = Engine::UIDriver::Find(kLifted);
    return container && container->childCount() > 0 ? container->GetChild(0) : nullptr;
  }
  // Taps one talk row on as a player would: the screen while it shows,
  // else the lifted element, once its button takes taps again.
  bool TapTalkOnce() {
    for (int frame = 0; frame < kMaxFrames; frame += 8) {
      if (!TutorialManager::instance().isTalkShown()) return false;
      if (Engine::UIDriver::Tap(kScreenButton)) return true;
      if (Engine::GameObject* lifted = LiftedElement(); lifted && Engine::UIDriver::Tap(lifted)) return true;
      Frames(8);
    }
    return false;
  }
  // Taps the shown talk to its end; false when it does not end.
  bool TapThroughTalk() {
    for (int tap = 0; tap < 100 && TutorialManager::instance().isTalkShown(); ++tap) {
      TapTalkOnce();
      // The screen button's double-tap guard.
      Frames(8);
    }
    return !TutorialManager::instance().isTalkShown();
  }

  Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
  std::string transcript;
};

TEST_F(TutorialRunTest, ANewPlayerPlaysThePrologueAndMeetsTheFirstTalkAtHome) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "story"; })) << session->CurrentPage();
  EXPECT_TRUE(TutorialManager::HasAnyStep());
  EXPECT_EQ(TutorialManager::instance().currentStep(), Tutorial::TutorialStep::None);
  ASSERT_TRUE(RunUntil(
      [&] { return Game::Story::StoryManager::exists() && Game::Story::StoryManager::instance().isPlaying(); }));
  Game::Story::StoryManager::instance().isAutoNow = true;
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; })) << session->CurrentPage();
  EXPECT_EQ(ReportedSteps(), std::vector<std::int64_t>{1});
  // The home stage shows the progress, pauses, then talks.
  ASSERT_TRUE(RunUntil([&] { return TutorialManager::instance().isTalkShown(); }));
  EXPECT_EQ(TutorialManager::instance().talkStep(), 1);
  EXPECT_EQ(TutorialManager::instance().currentStep(), Tutorial::TutorialStep::Prologue);
  EXPECT_EQ(HeldState(), 2);
  // The rows with messages go on by screen taps; the last lifts the lesson
  // button alone, and its tap opens the lesson list and ends the talk.
  while (Engine::UIDriver::Tap(kScreenButton)) Frames(8);
  ASSERT_TRUE(TutorialManager::instance().isTalkShown());
  ASSERT_NE(LiftedElement(), nullptr);
  EXPECT_EQ(LiftedElement()->name(), "LessonButton");
  ASSERT_TRUE(TapTalkOnce());
  EXPECT_FALSE(TutorialManager::instance().isTalkShown());
  EXPECT_EQ(HeldState(), 3) << "waits for the lesson list";
  // Another page coming in does not move it on.
  TutorialManager::instance().OnInAnimationFinish("mypage");
  EXPECT_EQ(HeldState(), 3);
  ASSERT_TRUE(RunUntil([&] { return TutorialManager::instance().isTalkShown(); }));
  EXPECT_EQ(session->CurrentPage(), "lesson_list");
  EXPECT_EQ(TutorialManager::instance().talkStep(), 2);
  EXPECT_EQ(ReportedSteps(), std::vector<std::int64_t>{1}) << "each step once";
}

// A new player's lesson deck 1 holds the starting cards, so the tutorial
// lesson's stand-in deck shows a display card in every slot, each keeping
// the owned card's id, and the lesson's turns can be played.
TEST_F(TutorialRunTest, TheStandInLessonDeckShowsADisplayCardInEverySlot) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "story"; })) << session->CurrentPage();
  const Player::LessonDeck owned = Player::UserData::GetLessonDeck(1);
  const Player::LessonDeck shown = Logic::GetTutorialDummyLessonDeck(1);
  const std::vector<const Player::Card*> ownedCards = owned.CardList();
  const std::vector<const Player::Card*> shownCards = shown.CardList();
  ASSERT_EQ(shownCards.size(), 5u);
  ASSERT_EQ(ownedCards.size(), 5u);
  for (std::size_t slot = 0; slot < shownCards.size(); ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_NE(ownedCards[slot], nullptr);
    ASSERT_NE(shownCards[slot], nullptr);
    EXPECT_NE(shownCards[slot]->masterId, 0);
    EXPECT_NE(shownCards[slot]->masterId, ownedCards[slot]->masterId) << "the tutorial's display card";
    EXPECT_EQ(shownCards[slot]->id, ownedCards[slot]->id);
  }
}

// The lesson list's talks follow the taps that open them: the chapter's tap
// shows the stages and the stage talk lifts the story stage; its story read,
// the list opens again on the stages and the lesson-stage talk lifts the
// tutorial lesson.
TEST_F(TutorialRunTest, TheLessonListTalksFollowTheTapsThatShowTheirCells) {
  const std::string story = "AppliSceneManager/MainContent/StoryBoard/";
  const std::string ok = "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive\n";
  const std::string prologue = story + "TitleCard\n" + story + "Menu/Skip\n" + ok;
  const std::string talk = std::string(kScreenButton) + "\n";
  const std::string lifted = std::string(kLifted) + "/";
  ASSERT_NO_FATAL_FAILURE(Play(0, FirstRunToLogin() + prologue + "wait " + talk + talk + talk + lifted +
                                      "LessonButton\nwait " + talk + lifted + "Chapter0\nwait " + talk));
  EXPECT_EQ(TutorialManager::instance().talkStep(), 32) << transcript;
  ASSERT_NE(LiftedElement(), nullptr);
  EXPECT_EQ(LiftedElement()->name(), "Story1");
  TearDown();
  ASSERT_NO_FATAL_FAILURE(Play(0,
                               FirstRunToLogin() + prologue + "wait " + talk + talk + talk + lifted +
                                   "LessonButton\nwait " + talk + lifted + "Chapter0\nwait " + talk + lifted +
                                   "Story1\n" + ok + prologue + "wait " + talk,
                               "b"));
  EXPECT_EQ(session->CurrentPage(), "lesson_list");
  EXPECT_EQ(TutorialManager::instance().talkStep(), 3) << transcript;
  ASSERT_NE(LiftedElement(), nullptr);
  EXPECT_EQ(LiftedElement()->name(), "Stage2");
  EXPECT_EQ(ReportedSteps(), std::vector<std::int64_t>{1});
}

// The page a login opens for the stage after each server step, and the
// step the server holds once it is up: step 7's card stage names one of the
// starting cards, which reports step 8, and goes home to the gacha stage.
struct ResumeCase {
  std::int64_t step;
  const char* page;
  std::int64_t reached;
};
constexpr ResumeCase kResumeCases[] = {{0, "story", 0},           {1, "mypage", 1}, {2, "lesson", 2}, {3, "mypage", 3},
                                       {4, "work/game/index", 4}, {5, "mypage", 5}, {6, "mypage", 6}, {7, "mypage", 8},
                                       {8, "mypage", 8},          {9, "mypage", 9}};

std::vector<std::int64_t> ReportsOnTheWay(const ResumeCase& c) {
  return c.reached == c.step ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{c.reached};
}

TEST_F(TutorialRunTest, ALoginResumesAtTheStageAfterTheServersStep) {
  for (const ResumeCase& c : {kResumeCases[2], kResumeCases[4], kResumeCases[7], kResumeCases[9]}) {
    SCOPED_TRACE(c.step);
    ASSERT_NO_FATAL_FAILURE(Start(c.step));
    ASSERT_TRUE(RunUntil([&] {
      return session->CurrentPage() == c.page &&
             TutorialManager::instance().currentStep() == static_cast<Tutorial::TutorialStep>(c.reached);
    })) << session->CurrentPage();
    EXPECT_EQ(ReportedSteps(), ReportsOnTheWay(c));
    EXPECT_TRUE(TutorialManager::HasAnyStep());
    TearDown();
  }
}

// The app ended while a stage runs: started again on the same folders, the
// login starts the stage after the server's step again. One case a stage.
class TutorialKillTest : public TutorialRunTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialKillTest, AKillAtTheStageResumesAtTheServersStep) {
  const ResumeCase& c = GetParam();
  // A second install registers the player; installing it again ends that
  // app and starts it anew on its folders, where the title logs in.
  ASSERT_NO_FATAL_FAILURE(
      Play(c.step, "install phone\n" + FirstRunToLogin() + "install phone\n" + std::string(kTitleTap) + "\n"));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == c.page && TutorialManager::HasAnyStep(); }))
      << session->CurrentPage() << "\n"
      << transcript;
  ASSERT_TRUE(RunUntil(
      [&] { return TutorialManager::instance().currentStep() == static_cast<Tutorial::TutorialStep>(c.reached); }));
  EXPECT_TRUE(TutorialManager::instance().isRunning());
  EXPECT_EQ(ReportedSteps(), ReportsOnTheWay(c)) << "nothing reported twice";
}

INSTANTIATE_TEST_SUITE_P(Stages, TutorialKillTest, ::testing::ValuesIn(kResumeCases),
                         [](const auto& test) { return "step_" + std::to_string(test.param.step); });

// The whole tutorial played from registration by the checked-in script, as
// a player taps: the server hears the ten steps once each, in order; the
// closing popup returns to the title, whose login opens the home page
// with no stage held.
TEST_F(TutorialRunTest, TheWholeTutorialPlaysFromRegistrationToTheEndPopupAndTheTitle) {
  ASSERT_NO_FATAL_FAILURE(Play(0, CliTests::ReadWhole(VELMO_TUTORIAL_SCRIPT)));
  EXPECT_EQ(ReportedSteps(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const std::size_t end = transcript.find("チュートリアルが完了しました");
  ASSERT_NE(end, std::string::npos) << "the closing popup";
  const std::size_t title = transcript.find("== page title ==", end);
  ASSERT_NE(title, std::string::npos) << "its button returns to the title";
  EXPECT_NE(transcript.find("== page mypage ==", title), std::string::npos);
  EXPECT_EQ(session->CurrentPage(), "mypage");
  EXPECT_FALSE(TutorialManager::HasAnyStep());
  EXPECT_EQ(App::AppliSaveData::isClearTutorial(), 1);
  // The tutorial lesson was played: its turns were tapped and its end
  // reported step 3 with the lesson's grants.
  EXPECT_NE(transcript.find("tap AppliSceneManager/MainContent/DeckCardRoot/Card2"), std::string::npos);
  const std::optional<Server::Player> player = server().Players().Find(Game::VelmoSaveData::playerID());
  ASSERT_TRUE(player.has_value());
  const boost::json::object& user = player->state.at("User").as_object();
  EXPECT_EQ(user.at("tutorialProgressedStep").as_int64(), 10);
  // The script chooses member 2: the nomination gave the member's rarest
  // card, which the card stage named, so the home card is member 2's.
  EXPECT_EQ(user.at("mypageFavoriteCardId").as_int64(), 302);
  EXPECT_GT(user.at("mypageFavoriteUserCardId").as_int64(), 0);
}

// After the tutorial a new player goes on as the content set's economy
// intends, by the checked-in script: the first main stage opens once its
// story is read and plays to its result, the first work starts with the
// team the tutorial's end made and ends, and the diamonds paid so far buy
// one draw; each request is answered without an error.
TEST_F(TutorialRunTest, ANewPlayerGoesOnToALessonAWorkAndADraw) {
  ASSERT_NO_FATAL_FAILURE(Play(0, CliTests::ReadWhole(VELMO_NEW_PLAYER_SCRIPT)));
  EXPECT_EQ(ReportedSteps(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const auto answered = [&](const std::string& path) {
    int ok = 0;
    for (const auto& record : server().Log().Entries()) {
      if (record.path != path) continue;
      EXPECT_EQ(record.resultCode, 0) << path;
      ok += record.resultCode == 0 ? 1 : 0;
    }
    return ok;
  };
  EXPECT_EQ(answered("lesson/main/start"), 1);
  EXPECT_EQ(answered("lesson/main/end"), 1);
  EXPECT_EQ(answered("work/start"), 1);
  EXPECT_EQ(answered("work/end"), 1);
  EXPECT_EQ(answered("gacha/draw"), 1);
  EXPECT_NE(transcript.find("== page lesson_result =="), std::string::npos);
  EXPECT_NE(transcript.find("== page work/result/index =="), std::string::npos);
  EXPECT_NE(transcript.find("PopupManager/GachaSingleResultPopup  popup open"), std::string::npos);
  EXPECT_EQ(session->CurrentPage(), "mypage");
}

}  // namespace
}  // namespace Velmo::TutorialTests
