// The lesson page over the app itself, its layout from the asset store, on
// the fixture player against the local servers: opened with its start
// parameter through the scene manager, auto play walks it to the end
// request; the pause popup pauses, its back key resumes, and its retire
// (confirmed) posts the retire and leads home; a costume without any
// skeleton leaves the characters without pictures and the lesson still
// ends. The stage's bundles come down under the loading indicator, and a
// skill turn plays its member's cut-in (or goes on at once without one).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/widgets/header.h"
#include "app/widgets/lesson_synchro_talk.h"
#include "assets/download_asset_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_source.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/scene/scene_manager.h"
#include "net/endpoints/user_info_request.h"
#include "pages/lesson/lesson/lesson_page_controller.h"
#include "pages/lesson/lesson/lesson_popups.h"
#include "pages/lesson/lesson_result/lesson_result_controller.h"
#include "server/asset_store.h"
#include "story/skeleton/skeleton_factory.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/footer.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::LessonPageTests {
namespace {

using HomeTests::HomeSession;
using Pages::Lesson::LessonPageController;
using Pages::Lesson::State;

constexpr const char* kPage = "AppliSceneManager/MainContent/";
constexpr int kStage = 1;  // main stage 1: 4 turns
constexpr int kTurns = 4;

LessonPageController* Page() { return Engine::Runtime::Current().FindObjectOfType<LessonPageController>(); }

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
  // The lesson deck's five cards get the given masters on the server, and
  // the client reads its records again.
  bool GiveDeckMasters(const std::vector<int>& masters) {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    if (!player) return false;
    boost::json::object& user = player->state["User"].as_object();
    std::vector<std::int64_t> deckCards;
    for (const boost::json::value& deck : user["Deck"].as_object()["Lesson"].as_array()) {
      if (deck.as_object().at("deckNo").to_number<int>() != 1) continue;
      for (int i = 1; i <= 5; ++i)
        deckCards.push_back(deck.as_object().at("userCardId" + std::to_string(i)).as_int64());
    }
    for (boost::json::value& card : user["Card"].as_array()) {
      auto at = std::find(deckCards.begin(), deckCards.end(), card.as_object().at("id").as_int64());
      if (at != deckCards.end())
        card.as_object()["masterId"] = masters.at(static_cast<std::size_t>(at - deckCards.begin()));
    }
    home.server().Players().Put(*player);
    auto info = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    bool done = false;
    info->Send([&](const auto&) { done = true; }, nullptr);
    return home.StepUntil([&] { return done; }) && Settled();
  }
  // Opens "lesson" the way the lesson list does: its start parameter
  // through the scene manager.
  bool OpenLesson(bool autoPlay, int stage = kStage) {
    App::AppliSaveData::set_lessonAuto(autoPlay);
    auto param = std::make_shared<App::LessonParam>();
    param->lessonId = stage;
    param->deckNo = 1;
    param->lessonType = ::EnumList::LessonType::MAIN;
    Game::AppliSceneManager::instance().ChangePageScene(LessonPageController::kPageName, param);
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
    LessonPageController* page = Page();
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

// The lesson holds the whole screen (no header, no footer whose back
// would leave it past the pause menu) and plays its own music; what it
// grants comes under the lesson's reason, so the result opens no mission
// rewards for it.
TEST_F(LessonPageTest, TheLessonHidesTheBarsPlaysItsMusicAndGrantsNoMissionRewards) {
  ASSERT_TRUE(UI::Footer::exists());
  ASSERT_TRUE(OpenLesson(true));
  ASSERT_TRUE(home.StepUntil([&] { return InState(State::SelectCard) || Posts("lesson/main/end") > 0; }, 5000));
  ASSERT_TRUE(App::Header::exists() && App::Header::instance().canvasGroup());
  EXPECT_FALSE(App::Header::instance().canvasGroup()->gameObject()->activeInHierarchy()) << "the header is hidden";
  EXPECT_FALSE(UI::Footer::instance().gameObject()->activeSelf()) << "the footer is hidden";
  const std::vector<std::string> sounds = Engine::AudioSource::DescribeAll();
  EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) {
    return s.find("lesson, looping") != std::string::npos;
  })) << ::testing::PrintToString(sounds);

  ASSERT_TRUE(home.StepUntil(
      [&] { return Engine::Runtime::Current().FindObjectOfType<Pages::Lesson::LessonResultController>() != nullptr; },
      20000));
  const auto* result = Engine::Runtime::Current().FindObjectOfType<Pages::Lesson::LessonResultController>();
  ASSERT_FALSE(result->data().rewards.empty()) << "the stage grants its drops and its reward";
  for (const Logic::Reward& reward : result->data().rewards) {
    EXPECT_FALSE(reward.IsLessonMissionReason()) << reward.masterId << " under reason " << reward.reasonId;
  }
}

TEST_F(LessonPageTest, TheStageIsBuiltAndTheWidgetsFollowTheTurns) {
  ASSERT_TRUE(OpenLesson(true));
  ASSERT_TRUE(home.StepUntil([&] { return InState(State::SelectCard) || Posts("lesson/main/end") > 0; }, 5000));
  LessonPageController* page = Page();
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
  // Nothing of the lesson stays open; the home page's chain may show the
  // day's forced information, which the first entry's chain had not reached.
  const std::string stack = UI::PopupManager::instance().DescribeStack();
  EXPECT_TRUE(stack.empty() || stack == "PopupManager/InformationPopup  open\n") << stack;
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

// The content set carries a skeleton for every character in every costume a
// player can wear: the default one of a new player (0) and those of the
// costume table.
TEST_F(LessonPageTest, EveryCharacterOnTheStageGetsItsSkeletonInEveryCostume) {
  for (int costume : {0, 1, 3}) {
    SCOPED_TRACE(costume);
    Player::UserData::data().costumeId = costume;
    ASSERT_TRUE(OpenLesson(false));
    ASSERT_TRUE(home.StepUntil([&] { return Page()->objectPool()->IsFinishedLoading(); }, 2000));
    const auto characters = Page()->objectPool()->All();
    ASSERT_EQ(characters.size(), Page()->controller()->PartnerList().size() + 5);
    for (const auto* character : characters) EXPECT_TRUE(character->HasSkeleton());
  }
}

TEST_F(LessonPageTest, MissingSkeletonsEndTheirWaitAndTheLessonEnds) {
  // A costume no skeleton bundle exists for: every build fails.
  Player::UserData::data().costumeId = 987;
  ASSERT_TRUE(OpenLesson(true));
  ASSERT_TRUE(home.StepUntil([&] { return Page()->objectPool()->IsFinishedLoading(); }, 2000));
  for (const auto* character : Page()->objectPool()->All()) EXPECT_FALSE(character->HasSkeleton());
  EXPECT_TRUE(home.StepUntil([&] { return Posts("lesson/main/end") == 1; }, 20000));
}

bool LoadingShown() {
  UI::Indicator* indicator = UI::IndicatorManager::exists() ? UI::IndicatorManager::instance().indicator() : nullptr;
  UI::LoadingIndicator* loading = indicator ? indicator->_loading.get() : nullptr;
  return loading != nullptr && loading->gameObject()->activeInHierarchy();
}

TEST_F(LessonPageTest, TheStagesBundlesComeDownUnderTheLoadingIndicator) {
  ASSERT_TRUE(OpenLesson(false));
  bool shownWhileLoading = false;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        shownWhileLoading = shownWhileLoading || LoadingShown();
        return InState(State::SelectCard);
      },
      5000));
  Pages::Lesson::LessonObjectPool* pool = Page()->objectPool();
  const std::vector<std::string> all = pool->GetAllAssetPath();
  const std::vector<std::string>& asked = pool->requestedBundles();
  // Background first, then the partners' skill templates, the deck's card
  // and member pictures and the jewel icons; only what the catalog lists is
  // asked for.
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), App::PathUtils::GetLessonBackgroundPath(Page()->controller()->Stage().Master().bg));
  // The characters' own skeleton bundles join the list once they are
  // built; their factories fetch them, the first download does not.
  std::vector<std::string> skeletons;
  for (const auto* character : pool->All()) {
    for (const auto& factory : {character->stageSkeletonFactory(), character->skillSkeletonFactory()}) {
      for (const std::string& path : factory->CreateNeededAssetBundleList()) skeletons.push_back(path);
    }
  }
  const auto& catalog = Networking::DownloadAsset::DownloadAssetManager::instance();
  for (const std::string& path : all) {
    if (std::count(skeletons.begin(), skeletons.end(), path) > 0) continue;
    const bool listed = catalog.FindDownloadAssetInfo(path) != nullptr;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), path), listed ? 1 : 0) << path;
  }
  ASSERT_FALSE(asked.empty());
  EXPECT_TRUE(shownWhileLoading);
  EXPECT_FALSE(LoadingShown());
}

// The app ends (the process goes; the data folder stays) at a save point:
// before the first turn is saved, in the middle, and with every turn saved
// but the end never sent. The next start logs in with the stored account,
// the home page offers the running lesson, and its resume restarts the
// lesson once and posts every turn exactly once.
TEST_F(LessonPageTest, AnAppEndedAtASavePointResumesTheLessonOnce) {
  for (const std::size_t cut : {std::size_t{0}, std::size_t{2}, static_cast<std::size_t>(kTurns)}) {
    SCOPED_TRACE(cut);
    ASSERT_TRUE(OpenLesson(true));
    ASSERT_TRUE(home.StepUntil(
        [&] {
          const auto& status = App::AppliSaveData::progressingLessonStatus();
          return status && status->IsValid() && status->turnHistory.size() == cut && Posts("lesson/main/start") == 1 &&
                 !InState(State::StartRequest) && !InState(State::None);
        },
        5000));
    // The process ends here.
    home.session.reset();
    CliTests::ResetClientState();
    home = HomeTests::PlayText(dir.path(), true, "AppliSceneManager/MainContent/FrontCanvas/TouchMask\n",
                               HomeTests::NoLoginBonus);
    ASSERT_EQ(home.status, 0) << home.transcript;
    // The home page's notices close; its offer of the running lesson is
    // taken.
    ASSERT_TRUE(home.StepUntil(
        [&] {
          Engine::UIDriver::Tap("PopupManager/MypageAppealPopup/PopupBody/CloseButton");
          Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton");
          if (HomeTests::TopIsReady() && dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup())) {
            Engine::UIDriver::Tap(TopPath("ButtonRoot/Positive"));
          }
          return Page() != nullptr && Page()->controller() != nullptr;
        },
        3000))
        << "page " << home.session->CurrentPage();
    EXPECT_TRUE(Page()->controller()->IsRetried());
    ASSERT_TRUE(home.StepUntil([&] { return Posts("lesson/main/end") == 1; }, 20000));
    EXPECT_EQ(Posts("lesson/restart"), 1);
    EXPECT_EQ(Posts("lesson/main/start"), 0);
    const auto entries = home.server().Log().Entries();
    const auto end =
        std::find_if(entries.begin(), entries.end(), [](const auto& r) { return r.path == "lesson/main/end"; });
    ASSERT_NE(end, entries.end());
    const auto& turns = end->post.as_object().at("turn").as_array();
    ASSERT_EQ(turns.size(), static_cast<std::size_t>(kTurns));
    for (std::size_t i = 0; i < turns.size(); ++i) {
      EXPECT_EQ(turns[i].as_object().at("number").to_number<std::size_t>(), i + 1);
    }
    ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() != LessonPageController::kPageName; }, 600));
    ASSERT_TRUE(Settled());
    UI::PopupManager::instance().Clear();
    home.server().Log().Clear();
  }
}

// A download that fails (the store answers 500) or never answers (the
// store stalls) ends its wait: the lesson reaches its first card choice
// with the indicator down.
TEST_F(LessonPageTest, AFailedOrStalledStageDownloadEndsItsWait) {
  const struct {
    const char* name;
    Server::Fault fault;
  } cases[] = {{"failed", Server::Fault::Status(500, false, 0)}, {"stalled", Server::Fault::StallUntilReleased()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Server::AssetStore& store = home.session->services()->store();
    Server::Fault fault = c.fault;
    store.Faults().Add(fault.UntilCleared());
    store.Log().Clear();
    ASSERT_TRUE(OpenLesson(false));
    ASSERT_TRUE(home.StepUntil([&] { return InState(State::SelectCard); }, 5000));
    // A stalled request is logged once it is answered.
    const std::size_t hits = store.Log().Size() + store.Faults().StalledCount();
    store.Faults().Clear();
    store.Faults().ReleaseStalls();
    EXPECT_GT(hits, 0U) << "the stage asked the store for nothing";
    EXPECT_FALSE(Page()->objectPool()->requestedBundles().empty());
    EXPECT_FALSE(LoadingShown());
    UI::PopupManager::instance().Clear();
    // The next case starts over from the home page.
    Game::AppliSceneManager::instance().ChangePageScene("mypage");
    ASSERT_TRUE(home.StepUntil([&] { return Page() == nullptr && Settled(); }, 900));
    UI::PopupManager::instance().Clear();
  }
}

// Skill turns: the automatic choice takes the deck's card of the partner's
// member. Member 3 has a cut-in layout, members 1 and 2 none. Stage 2's
// one partner is member 3; stage 1's partner is member 1 or 2, as the
// server's dice fall, so its deck holds a card of each.
TEST_F(LessonPageTest, ASkillTurnPlaysItsMembersCutInOrGoesOnWithout) {
  const struct {
    int stage;
    std::vector<int> deck;  // the card masters, first those of the partners' members
    bool cutIn;
  } cases[] = {{2, {103, 105, 106, 107, 109}, true}, {1, {101, 102, 106, 107, 109}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    home.server().Log().Clear();
    ASSERT_TRUE(GiveDeckMasters(c.deck));
    ASSERT_TRUE(OpenLesson(true, c.stage));
    int skillFrames = 0;
    int startedSeen = 0;
    ASSERT_TRUE(home.StepUntil(
        [&] {
          LessonPageController* page = Page();
          if (InState(State::BeforePlaySkill) || InState(State::PlaySkill)) ++skillFrames;
          if (page && page->skillCutIn()) startedSeen = std::max(startedSeen, page->skillCutIn()->startedCount());
          // The cut-in is on screen only while its turn plays.
          if (page && page->skillCutIn() && page->skillCutIn()->skillRootObject() &&
              !(InState(State::PlaySkill) || InState(State::AfterPlay) || InState(State::BeforePlaySkill))) {
            ADD_FAILURE() << "a cut-in outlived its turn";
          }
          return Posts("lesson/main/end") == 1;
        },
        20000));
    const auto entries = home.server().Log().Entries();
    const auto end =
        std::find_if(entries.begin(), entries.end(), [](const auto& r) { return r.path == "lesson/main/end"; });
    ASSERT_NE(end, entries.end());
    int skillTurns = 0;
    for (const auto& turn : end->post.as_object().at("turn").as_array()) {
      skillTurns += turn.as_object().at("isSkill").to_number<int>();
    }
    ASSERT_GE(skillTurns, 2);  // every other turn, the card resting between
    if (c.cutIn) {
      EXPECT_EQ(startedSeen, skillTurns);
      // Each cut-in plays its motion for seconds of game time.
      EXPECT_GT(skillFrames, skillTurns * 20);
    } else {
      EXPECT_EQ(startedSeen, 0);
      EXPECT_LT(skillFrames, skillTurns * 5);
    }
    // The next case opens its lesson over the result page.
    ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() != LessonPageController::kPageName; }, 600));
    ASSERT_TRUE(Settled());
    UI::PopupManager::instance().Clear();
  }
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

// The synchro burst after the turn that filled the gauge plays its
// controller's animation from the content set on the page and hides itself
// at its end, before the state's five seconds are out; one that never ends
// is cut off when the state's timer leads on, and the lesson goes on to its
// end either way.
TEST_F(LessonPageTest, TheSynchroBurstPlaysItsAnimationAndItsWaitIsBounded) {
  ASSERT_TRUE(OpenLesson(true));
  for (const bool stalled : {false, true}) {
    SCOPED_TRACE(stalled ? "an animation that never ends" : "the animation's own end");
    // Right after a turn's result, where the turn that fills the gauge leads.
    ASSERT_TRUE(home.StepUntil([&] { return InState(State::AfterPlay); }, 5000));
    LessonPageController* page = Page();
    UI::AnimationController* burst = page->synchroAnimation();
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->gameObject()->activeSelf());
    page->controller()->SetNextState(State::SynchroAnimation);
    ASSERT_TRUE(home.StepUntil([&] { return InState(State::SynchroAnimation); }, 60));
    ASSERT_TRUE(burst->gameObject()->activeInHierarchy());
    EXPECT_NE(Engine::UIDump::Dump().find(std::string(kPage) + "SynchroAnimation/Label  text \"SYNCHRO!\""),
              std::string::npos);
    auto* animator = burst->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->hasState()) << "the content set holds its controller";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Play"));
    if (stalled) burst->AnimationPause(true);
    int frames = 0;
    ASSERT_TRUE(home.StepUntil(
        [&] {
          ++frames;
          return !burst->gameObject()->activeSelf();
        },
        600));
    // The state's timer is five seconds of game time at the lesson's pace.
    EXPECT_EQ(InState(State::SynchroAnimation), !stalled) << "after " << frames << " frames";
    burst->AnimationPause(false);
    ASSERT_TRUE(home.StepUntil([&] { return !InState(State::SynchroAnimation); }, 600));
  }
  ASSERT_TRUE(home.StepUntil([&] { return Posts("lesson/main/end") == 1; }, 20000));
}

}  // namespace
}  // namespace Velmo::LessonPageTests
