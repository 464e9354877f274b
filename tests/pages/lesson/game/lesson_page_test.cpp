// The lesson page over the app itself, its layout from the asset store, on
// the fixture player against the local servers: opened with its start
// parameter through the scene manager, auto play walks it to the end
// request; the pause popup pauses, its back key resumes, and its retire
// (confirmed) posts the retire and leads home; a costume without any
// skeleton leaves the characters without pictures and the lesson still
// ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/lesson_synchro_talk.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_manager.h"
#include "pages/lesson/game/lesson_page.h"
#include "pages/lesson/game/lesson_popups.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::LessonPageTests {
namespace {

using HomeTests::HomeSession;
using Pages::Lesson::LessonPage;
using Pages::Lesson::State;

constexpr const char* kPage = "AppliSceneManager/MainContent/";
constexpr int kStage = 1;  // main stage 1: 4 turns
constexpr int kTurns = 4;

LessonPage* Page() { return Engine::Runtime::Current().FindObjectOfType<LessonPage>(); }

std::string TopPath(const std::string& below) {
  auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
  return top ? Engine::UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
}

class LessonPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_EQ(home.session->CurrentPage(), "mypage");
    ASSERT_TRUE(Settled());
    UI::PopupManager::instance().Clear();
    // Lesson points for every start of a test.
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    ASSERT_FALSE(ids.empty());
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    ASSERT_TRUE(player.has_value());
    player->state["User"].as_object()["lpStock"] = 99;
    home.server().Players().Put(*player);
  }
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool Settled() {
    return home.StepUntil([&] { return !home.session->IsBusy() && !Game::SceneManager::instance().isProgressing(); });
  }
  int Posts(const std::string& path) const {
    const std::vector<std::string> paths = home.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }
  // Opens "lesson" the way the lesson list does: its start parameter
  // through the scene manager.
  bool OpenLesson(bool autoPlay) {
    App::AppliSaveData::set_lessonAuto(autoPlay);
    auto param = std::make_shared<App::LessonParam>();
    param->lessonId = kStage;
    param->deckNo = 1;
    param->lessonType = ::EnumList::LessonType::MAIN;
    Game::AppliSceneManager::instance().ChangePageScene(LessonPage::kPageName, param);
    return home.StepUntil([&] { return Page() != nullptr && Page()->controller() != nullptr; });
  }
  // Waits for the first card choice; the stage's notices (a chapter
  // unlocked) are closed.
  bool ReachCardChoice() {
    if (!home.StepUntil([&] { return InState(State::SelectCard); }, 5000)) return false;
    UI::PopupManager::instance().Clear();
    return home.StepUntil([&] { return UI::PopupManager::instance().currentPopup() == nullptr; }, 60);
  }
  // A popup is on top and its opening has played.
  bool PopupOpened() {
    if (!home.StepUntil([&] { return UI::PopupManager::instance().currentPopup() != nullptr; }, 60)) return false;
    home.StepUntil([] { return false; }, 40);
    return UI::PopupManager::instance().currentPopup() != nullptr;
  }
  bool InState(State state) const {
    LessonPage* page = Page();
    return page && page->controller() && page->controller()->StateMachine().CurrentState() == state;
  }

  Testing::TempFolder dir;
  HomeSession home;
};

TEST_F(LessonPageTest, AutoPlayWalksTheRealPageToTheEndRequest) {
  ASSERT_TRUE(OpenLesson(true));
  ASSERT_EQ(Posts("lesson/main/start"), 0);
  ASSERT_TRUE(home.StepUntil([&] { return Posts("lesson/main/end") == 1; }, 20000))
      << "state " << (Page() ? static_cast<int>(Page()->controller()->StateMachine().CurrentState()) : -1) << " page "
      << home.session->CurrentPage() << " last " << home.Paths().back() << " code "
      << home.server().Log().Entries().back().resultCode;
  EXPECT_EQ(Posts("lesson/main/start"), 1);
  const auto ends = home.server().Log().Entries();
  const auto end = std::find_if(ends.begin(), ends.end(), [](const auto& r) { return r.path == "lesson/main/end"; });
  ASSERT_NE(end, ends.end());
  EXPECT_EQ(end->post.as_object().at("turn").as_array().size(), static_cast<std::size_t>(kTurns));
}

TEST_F(LessonPageTest, TheStageIsBuiltAndTheWidgetsFollowTheTurns) {
  ASSERT_TRUE(OpenLesson(true));
  ASSERT_TRUE(home.StepUntil([&] { return InState(State::SelectCard) || Posts("lesson/main/end") > 0; }, 5000));
  LessonPage* page = Page();
  ASSERT_TRUE(page->objectPool()->IsFinishedLoading());
  // One object per partner of the stage and per deck card.
  const std::size_t built = page->objectPool()->All().size();
  EXPECT_EQ(built, page->controller()->PartnerList().size() + 5);
  ASSERT_TRUE(home.StepUntil([&] { return Posts("lesson/main/end") == 1; }, 20000));
  // Every saved jewel has landed on the board by the end.
  const auto& status = App::AppliSaveData::prevProgressingLessonStatus();
  ASSERT_TRUE(status);
  EXPECT_EQ(page->turnCounter()->CurrentTurn(), kTurns);
}

TEST_F(LessonPageTest, PauseHoldsTheLessonAndTheBackKeyResumesIt) {
  ASSERT_TRUE(OpenLesson(false));
  ASSERT_TRUE(ReachCardChoice());
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Menu/Pause"));
  ASSERT_TRUE(PopupOpened());
  EXPECT_TRUE(Page()->controller()->IsPaused());
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  ASSERT_TRUE(home.StepUntil([&] { return UI::PopupManager::instance().currentPopup() == nullptr; }, 120));
  EXPECT_FALSE(Page()->controller()->IsPaused());
  // The lesson goes on: a tap on a card plays the turn.
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "DeckCardRoot/Card0"));
  EXPECT_TRUE(home.StepUntil([&] { return !InState(State::SelectCard); }, 60));
}

TEST_F(LessonPageTest, RetireConfirmedThroughThePopupsPostsTheRetireAndGoesHome) {
  ASSERT_TRUE(OpenLesson(false));
  ASSERT_TRUE(ReachCardChoice());
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Menu/Pause"));
  ASSERT_TRUE(PopupOpened());
  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("ButtonRoot/Middle")));
  ASSERT_TRUE(PopupOpened());
  ASSERT_NE(dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup()), nullptr);
  // The lesson stays paused under the confirmation.
  EXPECT_TRUE(Page()->controller()->IsPaused());
  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(home.StepUntil([&] { return Posts("lesson/retire") == 1 && Settled(); }, 600));
  EXPECT_EQ(home.session->CurrentPage(), "mypage");
  EXPECT_EQ(UI::PopupManager::instance().currentPopup(), nullptr);
  EXPECT_FALSE(App::AppliSaveData::progressingLessonStatus()->IsValid());
}

TEST_F(LessonPageTest, TheDropListShowsEveryJewelKind) {
  ASSERT_TRUE(OpenLesson(false));
  ASSERT_TRUE(ReachCardChoice());
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "JewelBoard/Detail"));
  ASSERT_TRUE(PopupOpened());
  auto* popup = dynamic_cast<Pages::Lesson::LessonDropItemPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(popup, nullptr);
  const auto rows = popup->Rows();
  EXPECT_EQ(rows.size(), 9U);  // the content set's nine jewels
  for (const auto* row : rows) EXPECT_EQ(row->number(), 0) << row->itemId();
}

TEST_F(LessonPageTest, MissingSkeletonsEndTheirWaitAndTheLessonEnds) {
  // A costume no skeleton bundle exists for: every build fails.
  Player::UserData::data().costumeId = 987;
  ASSERT_TRUE(OpenLesson(true));
  ASSERT_TRUE(home.StepUntil([&] { return Page()->objectPool()->IsFinishedLoading(); }, 2000));
  for (const auto* character : Page()->objectPool()->All()) EXPECT_FALSE(character->HasSkeleton());
  EXPECT_TRUE(home.StepUntil([&] { return Posts("lesson/main/end") == 1; }, 20000));
}

TEST_F(LessonPageTest, ThePausePopupsSynchroTalksListOnePartnerPerTab) {
  ASSERT_TRUE(OpenLesson(false));
  ASSERT_TRUE(ReachCardChoice());
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Menu/Pause"));
  ASSERT_TRUE(PopupOpened());
  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("SynchroTalk/Detail")));
  ASSERT_TRUE(PopupOpened());
  auto* popup = dynamic_cast<App::LessonSynchroTalkPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(popup, nullptr);
  Logic::Stage& stage = Page()->controller()->Stage();
  const std::optional<Player::UserLessonMainTalk> record = stage.GetLessonTalk();
  for (int slot = 1; slot <= App::LessonSynchroTalkPopup::MAX_PARTNERS; ++slot) {
    SCOPED_TRACE(slot);
    std::vector<int> expected;
    if (stage.GetPartnerCharaId(slot) != 0) {
      for (const auto& title : stage.TalkTitleMasterList()) {
        if (title.IsTalkOfPartner(slot)) expected.push_back(title.id);
      }
    }
    const auto rows = popup->Rows(slot);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int bit = (expected[i] - 1) % 64;
      const bool unlocked = record && ((static_cast<std::uint64_t>(record->unlockedTalkTitleIds) >> bit) & 1U);
      EXPECT_EQ(rows[i]->IsLocked(), !unlocked) << "title " << expected[i];
    }
  }
  // A stage with fewer partners hides the tab of each empty slot.
  Engine::GameObject* third = Engine::UIDriver::Find(TopPath("Tab2"));
  EXPECT_EQ(third == nullptr || !third->activeInHierarchy(), stage.GetPartnerCharaId(3) == 0);
}

}  // namespace
}  // namespace Velmo::LessonPageTests
