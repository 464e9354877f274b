// The lesson result page and its gauges: fills guarded against a level
// span of 0 and a missing level row, the level-by-level step, and the page
// shown from a result parameter (a stage with missions and one without a
// stage row, missions or background) stepped by taps and by itself until
// its End button leads back to the lesson list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/navigation/appli_scene_manager.h"
#include "app/popups/result_popups.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "pages/lesson/lesson_list/lesson_list_controller.h"
#include "pages/lesson/lesson_result/lesson_result_controller.h"
#include "pages/lesson/lesson_result/lesson_result_rules.h"
#include "player/logic/level_rules.h"
#include "player/logic/point_recovery.h"
#include "player/store/user_data.h"
#include "server/request_log.h"
#include "tests/pages/lesson/pages/lesson_session.h"

namespace Velmo::LessonPagesTests {
namespace {

using Pages::Lesson::LessonResultComponent;
using Pages::Lesson::LessonResultController;
using Pages::Lesson::LessonResultParam;
namespace Rules = Pages::Lesson::ResultRules;

TEST(LessonResultGauges, FillsStayWithinTheGaugeAndASpanOfZeroGivesAnEmptyOne) {
  struct Case {
    std::int64_t exp, total, next;
    float fill;
  };
  const Case cases[] = {
      {150, 100, 200, 0.5F}, {100, 100, 200, 0.0F}, {250, 100, 200, 1.0F}, {100, 100, 100, 0.0F},  // N = T
      {50, 100, 100, 0.0F},  {0, 0, 0, 0.0F},       {10, 20, 0, 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.exp << " " << c.total << " " << c.next);
    const float fill = Rules::Fill(c.exp, c.total, c.next);
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_FLOAT_EQ(fill, c.fill);
  }
}

TEST(LessonResultGauges, AStepFillsOneLevelAtATimeAndNeverLoopsOnASpanOfZero) {
  using Rules::ExpState;
  // Two levels up: the first run fills the copy's level completely.
  Rules::GaugeStep step = Rules::NextStep(ExpState{3, 350, 300, 400, false}, ExpState{5, 620, 600, 700, false});
  EXPECT_TRUE(step.levelsLeft);
  EXPECT_FLOAT_EQ(step.from, 0.5F);
  EXPECT_FLOAT_EQ(step.to, 1.0F);
  EXPECT_EQ(step.expText, "100");
  EXPECT_EQ(step.nextText, "100");
  // The last level: the real fill and texts.
  step = Rules::NextStep(ExpState{5, 600, 600, 700, false}, ExpState{5, 620, 600, 700, false});
  EXPECT_FALSE(step.levelsLeft);
  EXPECT_FLOAT_EQ(step.to, 0.2F);
  EXPECT_EQ(step.expText, "20");
  EXPECT_EQ(step.nextText, "100");
  // At the cap: full and "-".
  step = Rules::NextStep(ExpState{9, 900, 900, 900, true}, ExpState{9, 900, 900, 900, true});
  EXPECT_FLOAT_EQ(step.from, 1.0F);
  EXPECT_FLOAT_EQ(step.to, 1.0F);
  EXPECT_EQ(step.expText, "-");
  // A level whose span is 0 below the new level: no further run is asked.
  step = Rules::NextStep(ExpState{3, 300, 300, 300, false}, ExpState{5, 620, 600, 700, false});
  EXPECT_FALSE(step.levelsLeft);
}

class LessonResult : public LessonSession {
 protected:
  LessonResultController* OpenResult(const std::shared_ptr<LessonResultParam>& param) {
    Game::AppliSceneManager::instance().ChangePageScene("lesson_result", param);
    return WaitPage<LessonResultController>("lesson_result");
  }
  // Taps the screen until the End button shows; false when it never does
  // or the page went away.
  // `each` looks at the page before every tap.
  bool TapThrough(LessonResultController* live, const std::function<void()>& each = {}, int maxTaps = 40) {
    const Engine::Handle<LessonResultController> page(live);
    for (int tap = 0; tap < maxTaps && page.get(); ++tap) {
      if (each) each();
      if (page->_endButton->gameObject()->activeSelf()) return true;
      if (TopPopup()) {
        CloseAllPopups();
        continue;
      }
      if (page->_screenButton->gameObject()->activeInHierarchy()) Tap(page->_screenButton->gameObject());
      for (int frame = 0; frame < 30; ++frame) home.session->Step();
    }
    ADD_FAILURE() << "on page " << home.session->CurrentPage() << (page.get() ? "" : ", the result page is gone");
    return page.get() && page->_endButton->gameObject()->activeSelf();
  }
};

TEST_F(LessonResult, AStageWithoutRowMissionsOrBackgroundStillEndsOnTheButtons) {
  EnterHome();
  auto param = std::make_shared<LessonResultParam>();
  param->lessonId = 9999;  // no such stage: no row, no background, no missions
  param->lessonType = EnumList::LessonType::MAIN;
  param->deckNo = 1;
  Logic::Stage stage(param->lessonId, 0, param->lessonType);
  param->TakePrevious(stage, Player::UserData::GetLessonDeck(1));
  LessonResultController* page = OpenResult(param);
  ASSERT_NE(page, nullptr) << "the page reports loaded without its background";
  ASSERT_TRUE(TapThrough(page));
  EXPECT_FALSE(page->_screenButton->gameObject()->activeSelf());
  EXPECT_TRUE(page->_retryButton->gameObject()->activeSelf());
  EXPECT_EQ(page->currentComponent(), nullptr);
}

TEST_F(LessonResult, TheQueueGoesByTapsAndByItselfAndEndReturnsToTheChapter) {
  EnterHome();
  auto param = std::make_shared<LessonResultParam>();
  param->lessonId = 2;
  param->lessonType = EnumList::LessonType::MAIN;
  param->deckNo = 1;
  Logic::Stage stage(2, 0, EnumList::LessonType::MAIN);
  param->TakePrevious(stage, Player::UserData::GetLessonDeck(1));
  param->prevClearedMissions = {false, false};
  LessonResultController* page = OpenResult(param);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->currentComponent(), nullptr) << "the first part shows once the page has loaded";
  // The member rows name their members by the message of the member's name
  // (the fixture player's member records have ids of their own, apart from
  // the members' numbers).
  std::string shown;
  ASSERT_TRUE(TapThrough(page, [&] {
    if (Engine::GameObject* name = Engine::UIDriver::Find("AppliSceneManager/MainContent/Charas/Row0/Name"))
      shown = name->GetComponent<Engine::Text>()->text;
  }));
  const std::vector<const Player::Card*> cards = Player::UserData::GetLessonDeck(1).CardList();
  ASSERT_FALSE(cards.empty());
  ASSERT_NE(cards.front(), nullptr);
  const std::string key = Game::MasterDataAccessor::chara().Find(cards.front()->Chara().id).name;
  EXPECT_EQ(shown, ::DTO::Accessor::MessageMasterAccessor::GetMessage(std::string_view(key)));
  EXPECT_NE(shown, key);
  ASSERT_TRUE(Tap(page->_endButton->gameObject()));
  auto* list = WaitPage<Pages::Lesson::LessonListController>("lesson_list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->listType(), Pages::Lesson::LessonListController::ListType::STAGE_LIST);
  EXPECT_EQ(list->lessonType(), EnumList::LessonType::MAIN);
}

// A parameter of stage 2 played with deck 1, the player's standing taken
// now; `prevExperience` lowered to the start of the level before, so the
// producer panel gains one level.
std::shared_ptr<LessonResultParam> OneLevelGained() {
  auto param = std::make_shared<LessonResultParam>();
  param->lessonId = 2;
  param->lessonType = EnumList::LessonType::MAIN;
  param->deckNo = 1;
  Logic::Stage stage(2, 0, EnumList::LessonType::MAIN);
  param->TakePrevious(stage, Player::UserData::GetLessonDeck(1));
  const Rules::PlayerLevel before = Rules::PlayerLevelOf(std::max(0, param->prevTotalExperience - 1));
  param->prevExperience = before.total;
  param->prevLevel = before.level;
  param->prevTotalExperience = before.total;
  param->prevNextExperience = before.next;
  return param;
}

Engine::GameObject* OpenPopup(const std::string& name) {
  Engine::GameObject* top = TopPopup();
  return top && top->name() == name ? top : nullptr;
}

TEST_F(LessonResult, ALevelGainedOpensTheLevelUpPopupOnceAndThePageWaitsForIt) {
  EnterHome();
  const auto param = OneLevelGained();
  ASSERT_LT(param->prevLevel, Logic::Level()) << "the fixture's player is above level 1";
  LessonResultController* page = OpenResult(param);
  ASSERT_NE(page, nullptr);
  LessonResultComponent* user = page->currentComponent();
  ASSERT_NE(user, nullptr);
  // A tap skips the gauge: the popup shows the level and the maximum LP before and now.
  ASSERT_TRUE(Tap(page->_screenButton->gameObject()));
  ASSERT_TRUE(WaitPopup());
  Engine::GameObject* popup = OpenPopup("UserLevelUpPopup");
  ASSERT_NE(popup, nullptr) << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(TopText("LvFrom"), std::to_string(param->prevLevel));
  EXPECT_EQ(TopText("LvTo"), std::to_string(Logic::Level()));
  EXPECT_EQ(TopText("ApTo"), std::to_string(Logic::MaxLP()));
  // The page waits for it, and a second skip does not open it again.
  for (int frame = 0; frame < 200; ++frame) home.session->Step();
  page->UpdateComponent();
  EXPECT_EQ(page->currentComponent(), user);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1);
  // A tap on it closes it (or gives way to the grade-up popup, closed the same way).
  for (int tap = 0; tap < 2 && TopPopup(); ++tap) {
    ASSERT_TRUE(TapPath("PopupManager/" + TopPopup()->name() + "/PopupBody/Screen"));
    ASSERT_TRUE(Idle());
  }
  EXPECT_EQ(TopPopup(), nullptr) << UI::PopupManager::instance().DescribeStack();
  EXPECT_FALSE(user->IsPlayingAnimation());
  ASSERT_TRUE(TapThrough(page));
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0);
}

// The level gained changes the rank, so the grade-up popup follows with the
// trophies of the rank before and now; a trophy of rank 3 or more carries
// the shine, which sweeps across it every few seconds and hides between.
TEST_F(LessonResult, AGradeUpShowsBothTrophiesAndTheShineSweepsTheHighRanksOnes) {
  EnterHome();
  const auto param = OneLevelGained();
  LessonResultController* page = OpenResult(param);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(page->_screenButton->gameObject()));
  ASSERT_TRUE(WaitPopup());
  ASSERT_NE(OpenPopup("UserLevelUpPopup"), nullptr) << UI::PopupManager::instance().DescribeStack();
  ASSERT_TRUE(TapPath("PopupManager/UserLevelUpPopup/PopupBody/Screen"));
  ASSERT_TRUE(Idle());
  Engine::GameObject* popup = OpenPopup("UserGradeUpPopup");
  ASSERT_NE(popup, nullptr) << UI::PopupManager::instance().DescribeStack();
  const std::string body = "PopupManager/UserGradeUpPopup/PopupBody/";
  for (const char* trophy : {"PrevGrade", "Grade"}) {
    SCOPED_TRACE(trophy);
    const std::string shine = body + trophy + "/GlossyAnimation/Mask/Shine";
    ASSERT_TRUE(home.StepUntil([&] { return Engine::UIDriver::Find(shine) != nullptr; }, 300))
        << "rank 3 and up shines: " << Engine::UIDump::DumpObject(popup);
    EXPECT_FALSE(Engine::UIDriver::Find(body + trophy)->GetComponent<Engine::Image>()->sprite.empty());
    const Engine::GameObject* band = Engine::UIDriver::Find(shine);
    bool swept = false;
    float from = 0;
    ASSERT_TRUE(home.StepUntil(
        [&] {
          if (band->activeSelf() && !swept) {
            swept = true;
            from = band->transform().localPosition.x;
          }
          return swept && !band->activeSelf();
        },
        300))
        << "a sweep within the interval";
    EXPECT_GT(band->transform().localPosition.x, from) << "left to right";
  }
}

// A card that gained levels fills its gauge level by level; a tap during a
// later step shows the final level, texts and fill at once, and the gained
// text then shows only the part not yet filled.
TEST_F(LessonResult, ACardRowSkippedDuringALaterLevelStepShowsTheFinalLevelAndTheRestOfTheGain) {
  EnterHome();
  auto param = OneLevelGained();
  param->prevLevel = Logic::Level();  // the producer panel has no level-up
  param->prevExperience = Player::UserData::data().experience;
  param->prevTotalExperience = Logic::TotalExp();
  param->prevNextExperience = Logic::NextLevelExp();
  ASSERT_FALSE(param->prevCards.empty());
  Player::Card& before = param->prevCards.front();
  const Player::Card now = before;
  ASSERT_GE(now.Level(), 3) << "the fixture's first deck card has levels to gain";
  before.experience = 0;
  LessonResultController* page = OpenResult(param);
  ASSERT_NE(page, nullptr);
  // To the card rows: the producer panel is skipped and passed.
  Pages::Lesson::LessonResultCardList* cards = nullptr;
  for (int tap = 0; tap < 6 && !cards; ++tap) {
    ASSERT_TRUE(Tap(page->_screenButton->gameObject()));
    cards = dynamic_cast<Pages::Lesson::LessonResultCardList*>(page->currentComponent());
  }
  ASSERT_NE(cards, nullptr);
  Pages::Lesson::LessonResultCardListItem* row = cards->_cardItemList.front().get();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(home.StepUntil([&] { return row->prevCopy().Level() >= 2; }, 600)) << "one level step passes";
  ASSERT_TRUE(row->IsPlayingAnimation());
  const std::int64_t rest = now.experience - row->prevCopy().experience;
  ASSERT_GT(rest, 0);
  ASSERT_TRUE(Tap(page->_screenButton->gameObject()));
  EXPECT_FALSE(row->IsPlayingAnimation());
  EXPECT_EQ(page->currentComponent(), cards) << "the tap skipped; the next one moves on";
  EXPECT_EQ(row->_expGauge->_levelText->text, std::to_string(now.Level()));
  EXPECT_EQ(row->_expGauge->_giveExpText->text, ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(736, {rest}));
  ASSERT_TRUE(TapThrough(page));
}

// Retry with fewer lesson points than the stage costs opens the recovery
// popup and stays; with enough it starts the same stage with the same deck.
TEST_F(LessonResult, RetryAsksForPointsWhenTooFewAndOtherwiseStartsTheSameStage) {
  EnterHome();
  auto param = OneLevelGained();
  param->prevLevel = Logic::Level();
  param->prevExperience = Player::UserData::data().experience;
  param->prevTotalExperience = Logic::TotalExp();
  param->prevNextExperience = Logic::NextLevelExp();
  LessonResultController* page = OpenResult(param);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapThrough(page));
  Player::User& user = Player::UserData::data();
  const std::int32_t stock = user.lpStock;
  const auto recoveryAt = user.lpRecoveryAt;
  user.lpStock = 0;
  user.lpRecoveryAt = "2099-01-01 00:00:00";  // nothing regenerates before then
  Logic::Stage stage = page->data().stage;
  ASSERT_LT(Logic::LessonPoint(), stage.Master().cost);
  ASSERT_TRUE(Tap(page->_retryButton->gameObject()));
  ASSERT_TRUE(WaitPopup());
  EXPECT_NE(OpenPopup("PointRecoveryPopup"), nullptr) << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(home.session->CurrentPage(), "lesson_result");
  CloseAllPopups();
  user.lpStock = stock;
  user.lpRecoveryAt = recoveryAt;
  ASSERT_TRUE(Tap(page->_retryButton->gameObject()));
  const auto starts = [&] {
    std::vector<Server::RequestRecord> found;
    for (const auto& record : home.server().Log().Entries()) {
      if (record.path == "lesson/main/start") found.push_back(record);
    }
    return found;
  };
  ASSERT_TRUE(home.StepUntil([&] { return !starts().empty(); }));
  const std::vector<Server::RequestRecord> sent = starts();
  const boost::json::object& post = sent.front().post.as_object();
  EXPECT_EQ(post.at("deckNo").to_number<std::int64_t>(), 1);
  EXPECT_EQ(post.at("masterId").to_number<std::int64_t>(), 2);
}

TEST_F(LessonResult, StoryUnlocksAreAnnouncedOneByOneAndThePageGoesOnByItself) {
  EnterHome();
  auto param = OneLevelGained();
  param->prevLevel = Logic::Level();  // no level-up popup on the way
  param->prevExperience = Player::UserData::data().experience;
  param->prevTotalExperience = Logic::TotalExp();
  param->prevNextExperience = Logic::NextLevelExp();
  const std::int32_t gender = Player::UserData::data().gender;
  // Member 1's stories of level 5 (one) and member 2's of level 1, and a
  // mark of the other gender, which is not announced.
  param->unlockedCharaStories = {{1, 2012, 0, 1, gender}, {2, 2021, 0, 2, gender}, {3, 2031, 0, 3, 3 - gender}};
  const auto expected = App::CharaStoryUnlockPopup::Announcements(param->unlockedCharaStories, 1);
  ASSERT_EQ(expected.size(), 2U);
  LessonResultController* page = OpenResult(param);
  ASSERT_NE(page, nullptr);
  std::vector<std::string> titles;
  for (int tap = 0; tap < 40 && titles.size() < expected.size(); ++tap) {
    if (OpenPopup("CharaStoryUnlockPopup")) {
      titles.push_back(TopText("Title"));
      ASSERT_TRUE(TapPath("PopupManager/CharaStoryUnlockPopup/PopupBody/Screen"));
      ASSERT_TRUE(Idle());
      continue;
    }
    if (TopPopup()) {
      CloseAllPopups();
      continue;
    }
    Tap(page->_screenButton->gameObject());
    for (int frame = 0; frame < 30; ++frame) home.session->Step();
  }
  ASSERT_EQ(titles.size(), 2U);
  const std::string episode = ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(
      App::CharaStoryUnlockPopup::kTitleMessage, {expected[0].chapter, expected[0].episode});
  EXPECT_FALSE(episode.empty());
  EXPECT_EQ(titles[0], episode + " " + MasterData::Lookups::MemoryMessage::GetMessage(expected[0].title));
  EXPECT_NE(titles[0], titles[1]);
  // After the last one the popups are gone and the part gives way without a tap.
  EXPECT_EQ(TopPopup(), nullptr);
  EXPECT_TRUE(home.StepUntil([&] {
    return LivePage<LessonResultController>() == page &&
           dynamic_cast<Pages::Lesson::LessonResultCharaStoryUnlock*>(page->currentComponent()) == nullptr;
  }));
  ASSERT_TRUE(TapThrough(page));
}

}  // namespace
}  // namespace Velmo::LessonPagesTests

namespace Velmo::LessonPagesTests {
namespace {

class LessonResultLevels : public LessonSession {};

// The player level table of the content set: the threshold after the
// highest level is extrapolated, a level past the table has no rows (0),
// and an experience maps to its level and thresholds.
TEST_F(LessonResultLevels, TheNextThresholdIsExtrapolatedAtTheTopAndAMissingRowCountsZero) {
  EnterHome();
  auto& table = Game::MasterDataAccessor::level();
  int highest = 0;
  for (const auto& row : table.All()) highest = std::max(highest, row.id);
  ASSERT_GE(highest, 3);
  EXPECT_EQ(Rules::GetNextExperience(1), table.Find(2).totalExperience);
  EXPECT_EQ(Rules::GetNextExperience(highest),
            2 * table.Find(highest).totalExperience - table.Find(highest - 1).totalExperience);
  EXPECT_EQ(Rules::GetNextExperience(highest + 5), 0);
  const Rules::PlayerLevel second = Rules::PlayerLevelOf(table.Find(2).totalExperience);
  EXPECT_EQ(second.level, 2);
  EXPECT_EQ(second.total, table.Find(2).totalExperience);
  EXPECT_EQ(second.next, table.Find(3).totalExperience);
}

}  // namespace
}  // namespace Velmo::LessonPagesTests
