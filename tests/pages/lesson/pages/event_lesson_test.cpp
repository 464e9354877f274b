// The content's point event played from the home page on the fixture's
// player: the lesson list opened on the event lists its stages, the
// detail starts one, the lesson plays by itself (the ticket popups closing
// by themselves in the automatic mode) to its end request with every turn
// posted, and the result page shows the event point and event ticket
// result popups before End leads back to the event's stage list; its talk
// comes from the event's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/lesson_synchro_talk.h"
#include "engine/core/runtime.h"
#include "pages/lesson/lesson/lesson_page_controller.h"
#include "pages/lesson/lesson/lesson_stage_objects.h"
#include "pages/lesson/lesson/lesson_talk.h"
#include "pages/lesson/lesson_detail/lesson_detail_controller.h"
#include "pages/lesson/lesson_list/lesson_list_controller.h"
#include "pages/lesson/lesson_result/lesson_result_controller.h"
#include "player/store/user_data.h"
#include "server/request_log.h"
#include "tests/pages/lesson/pages/lesson_session.h"

namespace Velmo::LessonPagesTests {
namespace {

using Pages::Lesson::LessonListController;
using Pages::Lesson::LessonResultController;

constexpr const char* kPage = "AppliSceneManager/MainContent/";
constexpr int kEvent = 101;
constexpr int kTicket = 10101;

class EventLesson : public LessonSession {
 protected:
  static int LessonState() {
    auto* page = Engine::Runtime::Current().FindObjectOfType<Pages::Lesson::LessonPageController>();
    return page && page->controller() ? static_cast<int>(page->controller()->StateMachine().CurrentState()) : -1;
  }
  void GivePoints() {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    ASSERT_FALSE(ids.empty());
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    ASSERT_TRUE(player);
    player->state["User"].as_object()["lpStock"] = 99;
    home.server().Players().Put(*player);
  }
  // A copy of the last logged request of the path (the log is a copy too).
  std::optional<Server::RequestRecord> Last(const std::string& path) const {
    const std::vector<Server::RequestRecord> entries = home.server().Log().Entries();
    const auto at = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& r) { return r.path == path; });
    return at == entries.rend() ? std::nullopt : std::optional<Server::RequestRecord>(*at);
  }
  // Stands in for the event top page's lesson button, which opens the list
  // on the event's stages.
  LessonListController* OpenEventStages() {
    auto param = std::make_shared<App::LessonListParam>();
    param->eventId = kEvent;
    param->lessonType = EnumList::LessonType::EVENT;
    Game::AppliSceneManager::instance().ChangePageSceneHistory("lesson_list", param);
    LessonListController* list = WaitPage<LessonListController>("lesson_list");
    if (!list) return nullptr;
    CloseAllPopups();
    return list;
  }
};

TEST_F(EventLesson, PlaysFromTheEventTabThroughItsResultPopupsBackToTheEventStages) {
  EnterHome();
  GivePoints();
  LessonListController* list = OpenEventStages();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->listType(), LessonListController::ListType::STAGE_LIST);
  EXPECT_EQ(list->lessonType(), EnumList::LessonType::EVENT);

  ASSERT_TRUE(TapPath(std::string(kPage) + "StageList/List/Stage1"));
  ASSERT_NE(WaitPage<Pages::Lesson::LessonDetailController>("lesson_detail"), nullptr);
  App::AppliSaveData::set_lessonAuto(true);
  ASSERT_TRUE(TapPath(std::string(kPage) + "Start/StartButton"));
  ASSERT_TRUE(home.StepUntil([&] { return Last("event/pvr/lesson/end").has_value(); }, 20000))
      << "page " << home.session->CurrentPage() << " last " << home.Paths().back() << " state " << LessonState()
      << " popup " << (TopPopup() ? TopPopup()->name() + " " + TopText("Message") : "none");
  const std::optional<Server::RequestRecord> start = Last("event/pvr/lesson/start");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->post.at("eventId"), kEvent);
  EXPECT_EQ(start->post.at("masterId"), 1);
  const std::optional<Server::RequestRecord> end = Last("event/pvr/lesson/end");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->post.at("eventId"), kEvent);
  ASSERT_EQ(end->post.at("turn").as_array().size(), 3u) << "every turn of the stage is posted";
  for (std::int64_t n = 1; n <= 3; ++n) EXPECT_EQ(end->post.at("turn").at(n - 1).at("number"), n);

  LessonResultController* page = WaitPage<LessonResultController>("lesson_result");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Player::UserData::Event().GetItem(kEvent, kTicket).number, 3) << "the merged event state";
  // The queue by taps; every popup that opens is noted and closed.
  std::set<std::string> seen;
  const Engine::Handle<LessonResultController> live(page);
  for (int tap = 0; tap < 60 && live.get() && !live->_endButton->gameObject()->activeSelf(); ++tap) {
    if (Engine::GameObject* top = TopPopup()) {
      seen.insert(top->name());
      if (top->name() == "EventPvrPointResultPopup") {
        // The points count up to the total (a second at most).
        home.StepUntil([&] { return TopText("Total") == "150pt"; }, 60);
        EXPECT_EQ(TopText("Total"), "150pt");
      }
      // A popup that opened late in the frames below (the mission stars
      // play before their rewards) finishes opening before it is closed.
      for (int frame = 0; frame < 15; ++frame) home.session->Step();
      CloseAllPopups();
      continue;
    }
    if (live->_screenButton->gameObject()->activeInHierarchy()) Tap(live->_screenButton->gameObject());
    for (int frame = 0; frame < 30; ++frame) home.session->Step();
  }
  ASSERT_TRUE(live.get() && live->_endButton->gameObject()->activeSelf());
  EXPECT_TRUE(seen.count("EventPvrPointResultPopup")) << "the event points were added";
  EXPECT_TRUE(seen.count("EventPvrTicketResultPopup")) << "the lesson dropped the event's tickets";

  ASSERT_TRUE(Tap(live->_endButton->gameObject()));
  list = WaitPage<LessonListController>("lesson_list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->lessonType(), EnumList::LessonType::EVENT) << "a fresh event lesson ends on its stages";
}

// A resumed event lesson ends on the event's stages too: the event's top
// page, where it would go, is not part of this client.
TEST_F(EventLesson, EndAfterAResumedEventLessonLeadsToTheEventsStages) {
  EnterHome();
  auto param = std::make_shared<Pages::Lesson::LessonResultParam>();
  param->lessonId = 1;
  param->eventId = kEvent;
  param->lessonType = EnumList::LessonType::EVENT;
  param->deckNo = 1;
  param->isRetried = true;
  Logic::Stage stage(1, kEvent, EnumList::LessonType::EVENT);
  param->TakePrevious(stage, Player::UserData::GetLessonDeck(1));
  Game::AppliSceneManager::instance().ChangePageScene("lesson_result", param);
  LessonResultController* page = WaitPage<LessonResultController>("lesson_result");
  ASSERT_NE(page, nullptr);
  const Engine::Handle<LessonResultController> live(page);
  for (int tap = 0; tap < 40 && live.get() && !live->_endButton->gameObject()->activeSelf(); ++tap) {
    if (TopPopup()) {
      CloseAllPopups();
      continue;
    }
    if (live->_screenButton->gameObject()->activeInHierarchy()) Tap(live->_screenButton->gameObject());
    for (int frame = 0; frame < 30; ++frame) home.session->Step();
  }
  ASSERT_TRUE(live.get() && live->_endButton->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(live->_endButton->gameObject()));
  LessonListController* list = WaitPage<LessonListController>("lesson_list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->lessonType(), EnumList::LessonType::EVENT);
  // The list's first visit shows its tips; no error message shows.
  Engine::GameObject* top = TopPopup();
  EXPECT_TRUE(top == nullptr || top->name() == "TipsPopup") << top->name();
}

// An event lesson talks in the event's own lines: the talk rows of the
// event's table of the stage (with the first partner only), their texts
// and the synchro title from the event's messages, never the main
// lesson's; the balloons of the played lesson show those lines, and the
// members' entry lines are texts, not their names.
TEST_F(EventLesson, TalksWithTheEventsLinesAndSynchroTitles) {
  using ::EnumList::LessonType;
  EnterHome();
  const std::int32_t member = 1;
  const Pages::Lesson::LessonTalkGroups groups =
      Pages::Lesson::FindKindTalk(LessonType::EVENT, 1, 1, 1, member, kEvent);
  ASSERT_EQ(groups.size(), 2U) << "the member's line, then the partner's";
  ASSERT_EQ(groups[0].size(), 1U) << "one row per group: the table holds the first partner's rows";
  EXPECT_EQ(App::LessonTalkMessage(LessonType::EVENT, kEvent, groups[0][0].message), "イベント、がんばろう！");
  EXPECT_EQ(App::LessonTalkMessage(LessonType::EVENT, kEvent, groups[1][0].message), "その意気！");
  EXPECT_EQ(groups[1][0].isPartner, 1);
  EXPECT_EQ(Pages::Lesson::FindKindTalk(LessonType::EVENT, 2, 1, 1, member, kEvent).size(), 2U) << "colourful";
  EXPECT_TRUE(Pages::Lesson::FindKindTalk(LessonType::EVENT, 1, 1, 2, member, kEvent).empty()) << "second partner";
  EXPECT_EQ(Pages::Lesson::KindSynchroTitle(LessonType::EVENT, 1, 1, member, kEvent), "イベントで息ぴったり！");
  EXPECT_EQ(Pages::Lesson::KindSynchroTitle(LessonType::MAIN, 1, 1, member, kEvent), "息ぴったりのふたり");

  GivePoints();
  ASSERT_NE(OpenEventStages(), nullptr);
  ASSERT_TRUE(TapPath(std::string(kPage) + "StageList/List/Stage1"));
  ASSERT_NE(WaitPage<Pages::Lesson::LessonDetailController>("lesson_detail"), nullptr);
  App::AppliSaveData::set_lessonAuto(true);
  ASSERT_TRUE(TapPath(std::string(kPage) + "Start/StartButton"));
  std::set<std::string> shown;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        for (auto* balloon :
             Engine::Runtime::Current().FindObjectsOfType<Pages::Lesson::LessonCharacterMessageBalloon>())
          if (balloon->gameObject()->activeInHierarchy() && !balloon->message().empty())
            shown.insert(balloon->message());
        return Last("event/pvr/lesson/end").has_value();
      },
      20000));
  const std::set<std::string> eventLines = {"イベント、がんばろう！", "その意気！"};
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& m) { return eventLines.count(m) > 0; }))
      << "a talk turn with the first partner shows the event's lines";
  for (const std::string& message : shown) {
    EXPECT_EQ(message.find("talk_"), std::string::npos) << message << ": a name the event's texts lack";
    EXPECT_EQ(message.find("lesson_entry_"), std::string::npos) << message << ": an entry line's name";
    EXPECT_NE(message, "いい感じ！") << "a main lesson line";
  }
}

// The checked-in script plays the event lesson through its result and back
// home: one start and one end of the event's stage 1, every turn posted with
// a card of the deck, and the server holding the event's points, tickets,
// cleared stage and achieved missions.
TEST(EventLessonScript, PlaysTheEventsStageThroughItsResultPopupsAndBackHome) {
  Testing::TempFolder dir;
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), true, VELMO_EVENT_LESSON_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  // Each popup was there to be tapped.
  for (const char* tap : {"tap PopupManager/EventPvrGetTicketPopup/PopupBody/Screen",
                          "tap PopupManager/EventPvrPointResultPopup/PopupBody/Screen",
                          "tap PopupManager/EventPvrTicketResultPopup/PopupBody/ButtonRoot/Close"}) {
    EXPECT_NE(played.transcript.find(tap), std::string::npos) << tap;
  }
  EXPECT_EQ(played.session->CurrentPage(), "mypage");
  std::vector<Server::RequestRecord> starts;
  std::vector<Server::RequestRecord> ends;
  for (const auto& record : played.server().Log().Entries()) {
    if (record.path == "event/pvr/lesson/start") starts.push_back(record);
    if (record.path == "event/pvr/lesson/end") ends.push_back(record);
  }
  ASSERT_EQ(starts.size(), 1U);
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_EQ(starts.front().post.at("eventId"), kEvent);
  EXPECT_EQ(starts.front().post.at("masterId"), 1);
  const std::vector<std::int32_t> deck = Player::UserData::GetLessonDeck(1).CardIdList();
  const boost::json::array& turns = ends.front().post.at("turn").as_array();
  ASSERT_EQ(turns.size(), 3U);
  for (std::size_t i = 0; i < turns.size(); ++i) {
    EXPECT_EQ(turns[i].at("number"), static_cast<std::int64_t>(i + 1));
    EXPECT_NE(std::find(deck.begin(), deck.end(), turns[i].at("userCardId").to_number<std::int32_t>()), deck.end());
  }
  const std::vector<std::string> ids = played.server().Players().PlayerIds();
  ASSERT_EQ(ids.size(), 1U);
  std::optional<Server::Player> player = played.server().Players().Find(ids.front());
  ASSERT_TRUE(player);
  const boost::json::value& module = player->state.at("Event").at("Pvr");
  EXPECT_EQ(module.at("User").at("Point").at(0).at("point"), 150);
  EXPECT_EQ(module.at("User").at("Item").at(0).at("number"), 3);
  EXPECT_EQ(module.at("User").at("Lesson").at("Main").at(0).at("isClear"), 1);
  EXPECT_EQ(module.at("User").at("Lesson").at("Main").at(0).at("isAchievedMission1"), true);
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::LessonPagesTests
