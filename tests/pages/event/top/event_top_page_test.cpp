// The event top page of the content's point event on the fixture player:
// a first visit sends the info and start requests, plays the opening story
// once and shows the tips on the page the story's end opens, which a return
// through the history does not show again; after play the end request is
// sent once, the ending story plays and the content shows the event as
// over; the points, rank and rewards follow what the server holds; a
// refused entry request ends, once its popup closes, in a step back.
#include <gtest/gtest.h>

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "cli/play/play_clock.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/shared/event_top_rules.h"
#include "pages/lesson/lesson_list/lesson_list_controller.h"
#include "player/event/event_records.h"
#include "player/store/user_data.h"
#include "server/fault_switches.h"
#include "server/handlers/event_ranking_handlers.h"
#include "server/result_code.h"
#include "server/server_options.h"
#include "tests/pages/event/top/event_top_session.h"

namespace Velmo::EventTopTests {
namespace {

using ::DTO::Accessor::MessageMasterAccessor;

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

void OpenTop() {
  auto param = std::make_shared<App::EventTopParam>();
  param->eventId = kEvent;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(EventTopScene::kPageName, param);
}

class EventTopPage : public EventTopSession {};

TEST_F(EventTopPage, AFirstVisitJoinsPlaysTheOpeningStoryOnceAndShowsTheTipsOnce) {
  EnterHome();
  const std::size_t from = home.Paths().size();
  ASSERT_TRUE(TapPath(kEventButton));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "story"; }, 30 * 60))
      << home.session->CurrentPage();
  std::vector<std::string> paths = EventPathsSince(from);
  ASSERT_GE(paths.size(), 2u);
  EXPECT_EQ(paths[0], "event/pvr/info");
  EXPECT_EQ(paths[1], "event/pvr/start");
  ASSERT_TRUE(PlayStoryThrough()) << home.session->CurrentPage();
  // The page the story's end opens shows the tips of the first visit.
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady() && TopPopup()->name() == "TipsPopup"; }, 30 * 60));
  EventTopScene* page = WaitTop();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Count("event/pvr/start"), 1);
  EXPECT_EQ(Count("event/pvr/info"), 2);
  EXPECT_EQ(Count("event/pvr/item/get"), 1) << "the story's detour sends no item request";
  EXPECT_EQ(StoredUser().at("Status").at(0).at("status"), 1);
  EXPECT_TRUE(Player::UserData::Event().HasStatus(kEvent, Logic::EventStatus::Joined));
  EXPECT_EQ(page->eventData().id, kEvent);

  // The lesson button opens the event's stages, with the event tab alone;
  // back through the history the tips do not show again.
  ASSERT_TRUE(TapPath(std::string(kContent) + "LessonButton"));
  auto* list = WaitPage<Pages::Lesson::LessonListController>("lesson_list");
  ASSERT_NE(list, nullptr);
  CloseAllPopups();
  EXPECT_EQ(list->lessonType(), EnumList::LessonType::EVENT);
  EXPECT_TRUE(list->_eventTab->gameObject()->activeSelf());
  EXPECT_FALSE(list->_mainTab->gameObject()->activeSelf());
  Game::AppliSceneManager::instance().HistoryPopBackScene();
  page = WaitTop(false);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TopPopup(), nullptr) << "the tips show once";
  EXPECT_EQ(Count("event/pvr/start"), 1);
}

TEST_F(EventTopPage, AfterPlayTheEndIsSentOnceAndTheEndingStoryPlays) {
  EnterHome();
  SeedJoined(300);
  std::string error;
  ASSERT_TRUE(home.session->MoveGameDate(*Cli::Play::ParseDateMove("2031-01-03 12:00", error), error)) << error;
  const std::size_t from = home.Paths().size();
  OpenTop();
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "story"; }, 30 * 60))
      << home.session->CurrentPage();
  const std::vector<std::string> paths = EventPathsSince(from);
  ASSERT_GE(paths.size(), 2u);
  EXPECT_EQ(paths[0], "event/pvr/info");
  EXPECT_EQ(paths[1], "event/pvr/end");
  ASSERT_TRUE(PlayStoryThrough());
  EventTopScene* page = WaitTop();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Count("event/pvr/end"), 1);
  EXPECT_EQ(StoredUser().at("Status").at(0).at("status"), 3) << "joined and ended";
  EXPECT_EQ(TextAt(std::string(kContent) + "EndAt"), Message(MessageDefine::event_end_display));
  EXPECT_EQ(TextAt(std::string(kContent) + "NextReward/Point"), "-pt");
  EXPECT_TRUE(Content(page)->_nextRewardExpiredObject->activeSelf());
  EXPECT_FALSE(Content(page)->_rewardButton->IsEnable());
  EXPECT_TRUE(Content(page)->_rankingButton->IsEnable()) << "no process runs any more";

  // A later visit sends no second end.
  OpenTop();
  ASSERT_NE(WaitTop(), nullptr);
  EXPECT_EQ(Count("event/pvr/end"), 1);
}

TEST_F(EventTopPage, PointsRankAndRewardsFollowTheServer) {
  EnterHome();
  // The player ranks among the content's rivals by points.
  const std::vector<Server::EventRival> rivals = Server::LoadEventRivals(Server::FixturesDir() + "/event_rivals.json");
  const auto rankOf = [&](std::int64_t points) {
    std::int64_t rank = 1;
    for (const Server::EventRival& rival : rivals) rank += rival.eventId == 101 && rival.point > points;
    return rank;
  };
  struct Case {
    std::int64_t points;
    const char* next;
    bool nextCompleted;
    const char* pickup;
    bool pickupCompleted;
  };
  // Point rewards at 100, 200, 1000 (pickup), 3000 (pickup), 5000, 10000
  // and 20000 (pickup) points.
  const Case cases[] = {{50, "50pt", false, "950pt", false},
                        {150, "50pt", false, "850pt", false},
                        {1200, "1800pt", false, "1800pt", false},
                        {100000, "0pt", true, "0pt", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    SeedJoined(c.points);
    OpenTop();
    EventTopScene* page = WaitTop();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextAt(std::string(kContent) + "Points/Total"), std::to_string(c.points) + "pt");
    EXPECT_EQ(TextAt(std::string(kContent) + "NextReward/Point"), c.next);
    EXPECT_EQ(Content(page)->_nextRewardCompletedImage->activeSelf(), c.nextCompleted);
    EXPECT_EQ(TextAt(std::string(kContent) + "PickupReward/Point"), c.pickup);
    EXPECT_EQ(Content(page)->_pickupRewardCompletedImage->activeSelf(), c.pickupCompleted);
    const std::int64_t rank = rankOf(c.points);
    if (rank == 1) {
      // The first rank's picture.
      EXPECT_TRUE(Content(page)->_topRankContainer->activeSelf());
      EXPECT_FALSE(Content(page)->_rankText->gameObject()->activeSelf());
      EXPECT_EQ(TextAt(std::string(kContent) + "Points/TopRank/Text"), "1位");
      EXPECT_EQ(Content(page)->_topRankImage->sprite, "event_rank_1");
    } else {
      EXPECT_GT(rank, 3);
      EXPECT_FALSE(Content(page)->_topRankContainer->activeSelf());
      EXPECT_EQ(TextAt(std::string(kContent) + "Points/Rank"), std::to_string(rank) + "位");
    }
  }
}

TEST_F(EventTopPage, TheCountdownKeepsItsDays) {
  EnterHome();
  const std::string head = Message(MessageDefine::lesson_remain_time);
  struct Case {
    double seconds;
    std::string text;
  };
  const Case cases[] = {{25 * 3600.0, head + "1日 01:00:00"},
                        {2 * 86400.0 + 59, head + "2日 00:00:59"},
                        {600, head + "00:10:00"},
                        {599.5, head + "00:09:59"},
                        {0, head + "00:00:00"},
                        {-30, head + "00:00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Pages::Event::RemainingTimeText(c.seconds), c.text);
  }
}

TEST_F(EventTopPage, ARefusedEntryRequestGoesBackOnceItsPopupCloses) {
  EnterHome();
  home.server().Faults().Add(Server::Fault::Result(Server::ResultCode::kShowMessage, "").ForPath("event/pvr/info"));
  OpenTop();
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }, 30 * 60));
  CloseAllPopups();
  ASSERT_TRUE(
      home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }, 30 * 60))
      << home.session->CurrentPage();
}

}  // namespace
}  // namespace Velmo::EventTopTests
