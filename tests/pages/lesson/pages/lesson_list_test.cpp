// The lesson list over the app on the fixture's player: the daily game day
// and chapter lists over a pinned clock, the home page's lesson button to
// the chapters and a chapter's stages, and a tap on a stage while a lesson
// runs (resume, give up against the local server, cancel).
#include <gtest/gtest.h>

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/lesson/lesson_list/lesson_list_controller.h"
#include "pages/lesson/shared/lesson_list_rules.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/logic/running_status.h"
#include "player/store/user_data.h"
#include "tests/pages/lesson/pages/lesson_session.h"
#include "tools/pinned_clock.h"
#include "ui/footer.h"

namespace Velmo::LessonPagesTests {
namespace {

namespace json = boost::json;
using EnumList::LessonType;
using Pages::Lesson::LessonListController;
namespace Rules = Pages::Lesson::LessonListRules;

std::vector<int> Ids(const std::vector<Logic::Chapter>& chapters) {
  std::vector<int> ids;
  ids.reserve(chapters.size());
  for (const auto& chapter : chapters)
    ids.push_back(chapter.type == LessonType::EVENT ? chapter.eventId : chapter.masterId);
  return ids;
}

void EditServerUser(Server::GameServer& server, const std::function<void(json::object&)>& edit) {
  const std::vector<std::string> ids = server.Players().PlayerIds();
  ASSERT_EQ(ids.size(), 1u);
  std::optional<Server::Player> player = server.Players().Find(ids.front());
  ASSERT_TRUE(player);
  edit(player->state["User"].as_object());
  server.Players().Put(*player);
}

class LessonList : public LessonSession {
 protected:
  LessonListController* OpenList() {
    EnterHome();
    if (HasFatalFailure()) return nullptr;
    EXPECT_TRUE(TapPath("AppliSceneManager/MainContent/LessonButton"));
    LessonListController* page = WaitPage<LessonListController>("lesson_list");
    if (page) CloseAllPopups();  // the tips of a first visit
    return page;
  }
  // A running main lesson of stage `lessonId`, deck 2, on both sides.
  void RunLesson(int lessonId) {
    json::object lesson{{"id", 7},     {"lessonType", 1}, {"lessonId", lessonId},
                        {"status", 1}, {"deckNo", 2},     {"eventId", 0}};
    EditServerUser(home.server(),
                   [&](json::object& user) { user["Lesson"].as_object()["Status"] = json::array{lesson}; });
    Player::UserData::Lesson().Status = {{7, 1, lessonId, 1, 2, 0}};
  }
  Engine::GameObject* StageCell(int lessonId) {
    return Engine::UIDriver::Find("AppliSceneManager/MainContent/StageList/List/Stage" + std::to_string(lessonId));
  }
};

// The day changes at the hour of constant 46 (5 in the content set): the
// daily chapters of the content set open on (1) Sunday, Monday, Thursday,
// (2) Sunday, Tuesday, Friday, (3) Sunday, Wednesday, Saturday.
TEST_F(LessonList, DailyChaptersFollowTheGameDayOverAPinnedClock) {
  EnterHome();
  ASSERT_EQ(Rules::DayChangeHour(), 5);
  struct Case {
    const char* now;
    std::vector<int> daily;
  };
  const Case cases[] = {
      {"2026-12-29 12:00:00", {2}},        // Tuesday
      {"2026-12-29 04:59:59", {1}},        // still Monday's game day
      {"2026-12-29 05:00:00", {2}},        // the day changed
      {"2026-12-27 10:00:00", {1, 2, 3}},  // Sunday
      {"2026-12-28 03:00:00", {1, 2, 3}},  // Monday before the hour: Sunday
      {"2026-12-30 23:59:59", {3}},        // Wednesday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    Tools::PinnedClock clock(Engine::DateTime::Parse(c.now).value());
    EXPECT_EQ(Ids(Rules::GetQuestList(LessonType::DAILY)), c.daily);
    for (int id = 1; id <= 3; ++id) {
      const bool listed = std::find(c.daily.begin(), c.daily.end(), id) != c.daily.end();
      EXPECT_EQ(Rules::IsQuestOpne(LessonType::DAILY, id), listed) << id;
    }
    EXPECT_TRUE(Rules::IsQuestOpne(LessonType::MAIN, 2)) << "every other kind is open";
  }
}

TEST_F(LessonList, MainChaptersStartStrictlyAfterTheirStartAndTheOtherKindsAreFixed) {
  EnterHome();
  EXPECT_EQ(Ids(Rules::GetQuestList(LessonType::MAIN)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ids(Rules::GetQuestList(LessonType::TUTORIAL)), (std::vector<int>{0}));
  {
    // The content set's start date itself: not yet listed.
    Tools::PinnedClock clock(
        Engine::DateTime::ParseGeneral(Game::MasterDataAccessor::lessonMainChapter().Find(1).startAt).value());
    EXPECT_TRUE(Rules::GetQuestList(LessonType::MAIN).empty());
  }
  const Logic::Chapter daily(2, 0, LessonType::DAILY);
  EXPECT_EQ(Rules::GetChapterImageName(daily), "lesson_btn_daily_02");
  EXPECT_EQ(Rules::GetChapterImageName(Logic::Chapter(3, 0, LessonType::MAIN)), "lesson_btn_main_03");
  EXPECT_EQ(Rules::GetChapterImageName(Logic::Chapter(0, 7, LessonType::EVENT)), "lesson_btn_event_007");
  EXPECT_EQ(Rules::GetChapterImageName(Logic::Chapter(0, 0, LessonType::TUTORIAL)), "lesson_btn_main_00");
}

TEST_F(LessonList, TheLessonButtonOpensTheMainChaptersAndAChapterItsStagesNewestFirst) {
  LessonListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->listType(), LessonListController::ListType::CHAPTER_LIST);
  EXPECT_EQ(page->lessonType(), LessonType::MAIN);
  ASSERT_NE(page->ChapterList(), nullptr);
  EXPECT_EQ(Ids(page->ChapterList()->chapters()), (std::vector<int>{1, 2, 3}));

  ASSERT_TRUE(TapPath("AppliSceneManager/MainContent/ChapterList/List/Chapter1"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(page->listType(), LessonListController::ListType::STAGE_LIST);
  const auto& stages = page->StageList()->stages();
  ASSERT_FALSE(stages.empty());
  EXPECT_TRUE(std::is_sorted(stages.begin(), stages.end(),
                             [](const auto& a, const auto& b) { return a.lessonId > b.lessonId; }));
  for (const auto& stage : stages) {
    EXPECT_TRUE(Logic::IsUnlockLessonStage(stage.lessonId, stage.lessonType)) << stage.lessonId;
  }

  // The footer's back goes from the stages to the chapters first.
  ASSERT_TRUE(UI::Footer::exists());
  UI::Footer::instance().BackScene();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(page->listType(), LessonListController::ListType::CHAPTER_LIST);
  EXPECT_EQ(home.session->CurrentPage(), "lesson_list");
}

TEST_F(LessonList, AStageTapWhileAnotherLessonRunsOffersResumeGiveUpAndCancel) {
  LessonListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapPath("AppliSceneManager/MainContent/ChapterList/List/Chapter1"));
  ASSERT_TRUE(Idle());
  RunLesson(2);
  const auto& stages = page->StageList()->stages();
  const auto other = std::find_if(stages.begin(), stages.end(),
                                  [](Logic::Stage stage) { return stage.lessonId != 2 && stage.IsStageType(); });
  ASSERT_NE(other, stages.end()) << "the fixture's player has another open play stage";
  const int otherId = other->lessonId;

  // Cancel: the popup closes, the page stays.
  ASSERT_TRUE(Tap(StageCell(otherId)));
  ASSERT_TRUE(WaitPopup());
  EXPECT_EQ(TopText("Title"),
            ::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::dialog_lesson_end_confirm));
  ASSERT_TRUE(TapTop("Negative"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TopPopup(), nullptr);
  EXPECT_EQ(home.session->CurrentPage(), "lesson_list");

  // Give up: the server retires the lesson, then the detail page opens.
  ASSERT_TRUE(Tap(StageCell(otherId)));
  ASSERT_TRUE(WaitPopup());
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(
      home.StepUntil([&] { return home.session->CurrentPage() == "lesson_detail" && !home.session->IsBusy(); }));
  const auto paths = home.Paths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "lesson/retire"), paths.end());
  EXPECT_FALSE(Logic::IsValidLessonStatus(0)) << "the retire's answer replaced the running record";
}

TEST_F(LessonList, AStageTapIsRoutedByTheRunningLesson) {
  LessonListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapPath("AppliSceneManager/MainContent/ChapterList/List/Chapter1"));
  ASSERT_TRUE(Idle());
  std::vector<Logic::Stage> plays;
  for (Logic::Stage stage : page->StageList()->stages()) {
    if (stage.IsStageType()) plays.push_back(stage);
  }
  ASSERT_GE(plays.size(), 2u);
  EXPECT_EQ(Rules::RouteStageTap(plays[0]), Rules::StageTap::Detail) << "no lesson runs";
  const int running = plays[0].lessonId;
  Player::UserData::Lesson().Status = {{7, 1, running, 1, 2, 0}};
  EXPECT_EQ(Rules::RouteStageTap(plays[0]), Rules::StageTap::Resume);
  EXPECT_EQ(Rules::RouteStageTap(plays[1]), Rules::StageTap::OfferGiveUp);
  Logic::Stage daily(running, 0, LessonType::DAILY);
  EXPECT_EQ(Rules::RouteStageTap(daily), Rules::StageTap::OfferGiveUp) << "the kind must match too";
  Player::UserData::Lesson().Status = {{7, 1, running, 0, 2, 0}};
  EXPECT_EQ(Rules::RouteStageTap(plays[1]), Rules::StageTap::Detail) << "a record that does not run";

  // The popup's middle button goes back to the running lesson: the popups
  // close and the lesson page is asked for.
  Player::UserData::Lesson().Status = {{7, 1, running, 1, 2, 0}};
  ASSERT_TRUE(Tap(StageCell(plays[1].lessonId)));
  ASSERT_TRUE(WaitPopup());
  ASSERT_TRUE(TapTop("Middle"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TopPopup() == nullptr || TopText("Title") != ::DTO::Accessor::MessageMasterAccessor::GetMessage(
                                                             MessageDefine::dialog_lesson_end_confirm),
            true);
}

}  // namespace
}  // namespace Velmo::LessonPagesTests
