// The lesson detail page: the start checks in their order (a table of
// refusals), the page opened from a stage of the list with its texts and
// deck carousel, a start that writes the deck used back and leaves for the
// lesson page, and a parameter without a stage that sends the player home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/master_data_accessor.h"
#include "pages/lesson/lesson_detail/lesson_detail_controller.h"
#include "pages/lesson/lesson_list/lesson_list_controller.h"
#include "pages/lesson/lesson_result/lesson_result_controller.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"
#include "server/request_log.h"
#include "tests/pages/lesson/pages/lesson_session.h"

namespace Velmo::LessonPagesTests {
namespace {

using Pages::Lesson::CheckStart;
using Pages::Lesson::LessonDetailController;
using Pages::Lesson::StartRefusal;
using Pages::Lesson::StartState;

TEST(LessonStartChecks, TheFirstFailingCheckEndsThePress) {
  struct Case {
    const char* name;
    StartState state;
    StartRefusal expected;
  };
  const Case cases[] = {
      {"all pass", {false, true, true, 10, 10}, StartRefusal::None},
      {"points exactly the cost", {false, true, true, 8, 8}, StartRefusal::None},
      {"busy before everything", {true, false, false, 0, 10}, StartRefusal::Busy},
      {"closed before the deck", {false, false, false, 0, 10}, StartRefusal::Closed},
      {"deck before the points", {false, true, false, 0, 10}, StartRefusal::DeckNotFull},
      {"one point short", {false, true, true, 9, 10}, StartRefusal::NotEnoughPoints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckStart(c.state), c.expected);
  }
}

class LessonDetail : public LessonSession {
 protected:
  LessonDetailController* OpenDetail() {
    EnterHome();
    if (HasFatalFailure()) return nullptr;
    EXPECT_TRUE(TapPath("AppliSceneManager/MainContent/LessonButton"));
    auto* list = WaitPage<Pages::Lesson::LessonListController>("lesson_list");
    if (!list) return nullptr;
    CloseAllPopups();
    EXPECT_TRUE(TapPath("AppliSceneManager/MainContent/ChapterList/List/Chapter1"));
    EXPECT_TRUE(Idle());
    for (const auto& stage : list->StageList()->stages()) {
      Logic::Stage copy = stage;
      if (copy.IsStoryType()) continue;
      lessonId = copy.lessonId;
      break;
    }
    EXPECT_TRUE(TapPath("AppliSceneManager/MainContent/StageList/List/Stage" + std::to_string(lessonId)));
    LessonDetailController* page = WaitPage<LessonDetailController>("lesson_detail");
    if (page) CloseAllPopups();
    return page;
  }
  int lessonId = 0;
};

TEST_F(LessonDetail, OpensOnTheTappedStageAndStartsWithTheDeckInUse) {
  LessonDetailController* page = OpenDetail();
  ASSERT_NE(page, nullptr);
  ASSERT_GT(lessonId, 0);
  EXPECT_EQ(page->stage().lessonId, lessonId);
  EXPECT_EQ(page->stage().lessonType, EnumList::LessonType::MAIN);
  EXPECT_EQ(page->_stageTitle->text, page->stage().GetTitle());
  ASSERT_NE(page->_deckSelectScroller->currentDeck(), nullptr);
  EXPECT_EQ(page->_deckSelectScroller->currentDeck()->deckNo, App::AppliSaveData::lastUsedDeckNoInQuest())
      << "a parameter deck 0 starts on the last one used";

  // The second deck chosen: only a start that passed every check keeps it
  // as the last deck used.
  page->_deckSelectScroller->JumpToDataIndex(1, false, false);
  ASSERT_TRUE(Idle());
  ASSERT_EQ(page->_deckSelectScroller->currentDeck()->deckNo, 2);
  EXPECT_EQ(page->_deckNumberText->text, "チーム2");
  const StartState state = page->CurrentStartState();
  ASSERT_TRUE(state.open);
  ASSERT_EQ(CheckStart(state), StartRefusal::None)
      << "deck full " << state.fullDeck << ", points " << state.lessonPoint << " of " << state.cost;
  ASSERT_TRUE(Tap(page->StartStageButon()->gameObject()));
  EXPECT_EQ(App::AppliSaveData::lastUsedDeckNoInQuest(), 2);
  // The lesson page "lesson" is asked for; until its page exists the
  // navigator answers with its error.
}

TEST_F(LessonDetail, TheDeckEditorIsOpenedWithTheDeckWrittenBackIntoTheParameter) {
  LessonDetailController* page = OpenDetail();
  ASSERT_NE(page, nullptr);
  const std::shared_ptr<Pages::Lesson::LessonDetailParam> param = page->param();
  ASSERT_EQ(param->deckNo, 0);
  const int index = page->_deckSelectScroller->CurrentDeckIndex();
  ASSERT_TRUE(Tap(page->_deckEditButton->gameObject()));
  EXPECT_EQ(param->deckNo, index + 1);
  EXPECT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "deck" && !home.session->IsBusy(); }));
}

TEST_F(LessonDetail, AParameterWithoutAStageSendsThePlayerHome) {
  EnterHome();
  auto param = std::make_shared<Pages::Lesson::LessonDetailParam>();
  param->type = EnumList::LessonType::MAIN;  // lessonId 0
  Game::AppliSceneManager::instance().ChangePageSceneHistory("lesson_detail", param);
  EXPECT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
  EXPECT_EQ(LivePage<LessonDetailController>(), nullptr);
}

}  // namespace
}  // namespace Velmo::LessonPagesTests

namespace Velmo::LessonPagesTests {
namespace {

// cli/scripts/lesson.txt (with the fixture's player): home, the lesson
// list, a chapter, a stage's detail page, the lesson played with a card
// chosen in each turn, its result page stepped to its End, the list on the
// chapter and home again. The server got one start of the detail page's
// stage and deck and one end with a turn for each of the stage's turns,
// and the player's experience is the server's: the fixture's plus the
// stage's. The script's lines up to the result page's first tap: the
// result page opens with what the end answer granted and the player's
// standing before it.
TEST(LessonScript, TheResultPageGetsTheAnswersRewardsAndTheStandingBeforeTheLesson) {
  std::string script = CliTests::ReadWhole(VELMO_LESSON_SCRIPT);
  constexpr std::string_view kResultShown = "wait AppliSceneManager/MainContent/Screen\n";
  script.resize(script.find(kResultShown) + kResultShown.size());
  Testing::TempFolder dir;
  HomeTests::HomeSession played = HomeTests::PlayText(dir.path(), true, script, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  auto* page = LivePage<Pages::Lesson::LessonResultController>();
  ASSERT_NE(page, nullptr) << played.transcript;
  const Pages::Lesson::LessonResultData& data = page->data();
  constexpr std::int32_t kFixtureExperience = 2456789;
  EXPECT_EQ(data.prevExperience, kFixtureExperience);
  Logic::Stage stage = data.stage;
  EXPECT_EQ(Player::UserData::data().experience, kFixtureExperience + stage.Master().experienceUser);
  // The fixture's player is past the level table's top: the lesson keeps the level.
  EXPECT_EQ(data.prevLevel, Logic::Level());
  EXPECT_EQ(data.prevTotalExperience, Logic::TotalExp());
  EXPECT_EQ(data.prevNextExperience, Logic::NextLevelExp());
  EXPECT_EQ(data.prevMaxLP, Game::MasterDataAccessor::level().Find(data.prevLevel).maxLp);
  // The deck's cards and their characters, in deck order, as they were.
  const std::vector<std::int32_t> ids = Player::UserData::GetLessonDeck(data.deckNo).CardIdList();
  std::vector<std::int32_t> prevIds;
  for (const auto& card : data.prevCards) prevIds.push_back(card.id);
  std::vector<std::int32_t> owned;
  for (std::int32_t id : ids)
    if (id != 0) owned.push_back(id);
  EXPECT_EQ(prevIds, owned);
  ASSERT_EQ(data.prevCharas.size(), data.prevCards.size());
  for (std::size_t i = 0; i < data.prevCards.size(); ++i) {
    EXPECT_EQ(data.prevCharas[i].masterId, data.prevCards[i].Chara().id);
  }
  // The stage's reward as the server answered it (every stage grants one).
  EXPECT_FALSE(data.rewards.empty());
  EXPECT_FALSE(data.skip);
  EXPECT_GE(data.conciergeIndex, 0);
  EXPECT_LT(data.conciergeIndex, static_cast<std::int32_t>(data.prevCards.size()));
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

TEST(LessonScript, PlaysALessonFromTheDetailPageThroughItsResultAndBack) {
  Testing::TempFolder dir;
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), true, VELMO_LESSON_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  for (const char* page :
       {"== page lesson_list ==", "== page lesson_detail ==", "== page lesson ==", "== page lesson_result =="}) {
    EXPECT_NE(played.transcript.find(page), std::string::npos) << page << "\n" << played.transcript;
  }
  EXPECT_LT(played.transcript.find("== page lesson_result =="), played.transcript.rfind("== page lesson_list =="));
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  std::vector<Server::RequestRecord> starts;
  std::vector<Server::RequestRecord> ends;
  for (const auto& record : played.server().Log().Entries()) {
    EXPECT_NE(record.path, "lesson/main/skip");
    if (record.path == "lesson/main/start") starts.push_back(record);
    if (record.path == "lesson/main/end") ends.push_back(record);
  }
  ASSERT_EQ(starts.size(), 1U);
  ASSERT_EQ(ends.size(), 1U);
  const boost::json::object& post = starts.front().post.as_object();
  EXPECT_EQ(post.at("deckNo").to_number<std::int64_t>(), 1);
  const auto masterId = post.at("masterId").to_number<std::int32_t>();
  const auto& stage = Game::MasterDataAccessor::lessonMain().Find(masterId);
  ASSERT_EQ(stage.id, masterId);
  // One posted turn for each of the stage's turns, in order, each a card of the deck.
  const std::vector<std::int32_t> deck = Player::UserData::GetLessonDeck(1).CardIdList();
  const boost::json::array& turns = ends.front().post.as_object().at("turn").as_array();
  ASSERT_EQ(turns.size(), static_cast<std::size_t>(stage.turnLimit));
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const boost::json::object& turn = turns[i].as_object();
    EXPECT_EQ(turn.at("number").to_number<std::int64_t>(), static_cast<std::int64_t>(i + 1));
    const auto card = turn.at("userCardId").to_number<std::int32_t>();
    EXPECT_NE(std::find(deck.begin(), deck.end(), card), deck.end()) << "turn " << i + 1;
  }
  constexpr std::int64_t kFixtureExperience = 2456789;
  EXPECT_EQ(Player::UserData::data().experience, kFixtureExperience + stage.experienceUser);
  const std::vector<std::string> ids = played.server().Players().PlayerIds();
  ASSERT_EQ(ids.size(), 1U);
  const auto player = played.server().Players().Find(ids.front());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->state.at("User").as_object().at("experience").to_number<std::int64_t>(),
            Player::UserData::data().experience);
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::LessonPagesTests
