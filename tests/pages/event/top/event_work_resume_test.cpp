// An event work cut off by the end of the app's process: its start reached
// the server, then the app ended. After the app starts again on the same
// folders against the same servers, the event top page's work button
// offers to resume the work (which plays on to its result and its end) or
// to give it up (the retire is sent once and the server's run stops). An
// open encore shows the encore button with its countdown, and a running
// encore is offered by the encore's own popup.
#include <gtest/gtest.h>

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "app/settings/appli_save_data.h"
#include "cli/play/play_clock.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "framework/game/game_date_time.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "server/player_store.h"
#include "tests/pages/event/top/event_top_session.h"

namespace Velmo::EventTopTests {
namespace {

using ::DTO::Accessor::MessageMasterAccessor;

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

class EventWorkResume : public EventTopSession {
 protected:
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    App::AppliSaveData::set_workAuto(false);
    EventTopSession::TearDown();
  }

  // Work 1 of the event starts on the server for team 1, as the detail
  // page starts it; the app then ends before the game page plays a turn.
  void StartWorkThenEndTheApp() {
    SeedJoined(0);
    ASSERT_NE(OpenTop(), nullptr);
    auto start = API::EventAPIFactory::CreateRequest<API::EventWorkStartRequest>(kEvent);
    ASSERT_TRUE(start);
    API::EventWorkStartPost post;
    post.eventId = kEvent;
    post.deckNo = 1;
    post.workId = 1;
    post.usedAp = 1;
    start->SetData(post);
    bool started = false;
    start->Send([&](const auto&) { started = true; }, nullptr);
    ASSERT_TRUE(home.StepUntil([&] { return started; }, 30 * 60));
    ASSERT_EQ(StoredWorkStatus(), 1);
    Restart();
  }

  // The process ends; the app starts again on the same folders, through the
  // title's tap and the login to the home page, its popups closed.
  void Restart() {
    home.session.reset();
    CliTests::ResetClientState();
    home = HomeTests::PlayText(dir.path(), true, "", HomeTests::NoLoginBonus);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.StepUntil(
        [&] {
          if (home.session->IsBusy()) return false;
          if (home.session->CurrentPage() == "mypage" && !TopPopup() && Engine::UIDriver::Find(kEventButton) &&
              Engine::UIDriver::IsReachable(Engine::UIDriver::Find(kEventButton)))
            return true;
          if (TopIsReady()) {
            Engine::GameObject* top = TopPopup();
            for (const char* button : {"PopupBody/ButtonRoot/Negative", "PopupBody/ButtonRoot/Close",
                                       "PopupBody/CloseButton", "PopupBody/ButtonRoot/Positive"}) {
              Engine::GameObject* target = top->Find(button);
              if (target && target->activeInHierarchy() && Engine::UIDriver::Tap(target)) break;
            }
            return false;
          }
          Engine::GameObject* mask = Engine::UIDriver::Find("AppliSceneManager/MainContent/FrontCanvas/TouchMask");
          if (!TopPopup() && mask && mask->activeInHierarchy()) Engine::UIDriver::Tap(mask);
          return false;
        },
        30 * 120))
        << home.session->CurrentPage();
  }

  EventTopScene* OpenTop() {
    EXPECT_TRUE(TapPath(kEventButton));
    EventTopScene* page = WaitTop();
    EXPECT_NE(page, nullptr) << home.session->CurrentPage() << " popup "
                             << (TopPopup() ? TopPopup()->name() + " " + LessonPagesTests::TopText("Title") : "none");
    return page;
  }

  void TapWorkButton() {
    ASSERT_TRUE(TapPath(std::string(kContent) + "Work/WorkButton"));
    ASSERT_TRUE(WaitPopup());
  }

  std::int64_t StoredWorkStatus() const { return StoredUser().at("Work").at("Status").at(0).at("status").as_int64(); }
};

TEST_F(EventWorkResume, AWorkCutOffByTheEndOfTheAppResumesToItsResult) {
  EnterHome();
  StartWorkThenEndTheApp();
  ASSERT_NE(OpenTop(), nullptr);
  TapWorkButton();
  EXPECT_EQ(LessonPagesTests::TopText("Title"), Message(MessageDefine::work_restart_ttle));
  Engine::Time::SetTimeScale(4.0);
  App::AppliSaveData::set_workAuto(true);
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "work/result/index"; }, 30 * 300))
      << home.session->CurrentPage();
  EXPECT_EQ(Count("event/pvr/work/start"), 0) << "the run the server holds is played, not a new one";
  EXPECT_EQ(Count("event/pvr/work/end"), 1);
  EXPECT_EQ(StoredWorkStatus(), 0);
}

TEST_F(EventWorkResume, AWorkCutOffByTheEndOfTheAppIsGivenUpOnce) {
  EnterHome();
  StartWorkThenEndTheApp();
  EventTopScene* page = OpenTop();
  ASSERT_NE(page, nullptr);
  TapWorkButton();
  ASSERT_TRUE(TapTop("Middle"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Count("event/pvr/work/retire"), 1);
  EXPECT_EQ(StoredWorkStatus(), 0);
  EXPECT_FALSE(Content(page)->IsExistWorkStatus());
  EXPECT_EQ(home.session->CurrentPage(), EventTopScene::kPageName);
}

TEST_F(EventWorkResume, AnOpenEncoreCountsDownWithItsDaysAndARunningOneHasItsOwnPopup) {
  EnterHome();
  SeedJoined(0);
  // An encore open for 25 more hours, running on the server for team 1.
  EditModule([](boost::json::object& user) {
    user["Encore"] = boost::json::object{
        {"Score", boost::json::array{}},
        {"Stage", boost::json::array{boost::json::object{{"id", 1},
                                                         {"encoreId", 1},
                                                         {"nextLevel", 1},
                                                         {"isComplete", 0},
                                                         {"receivedAt", ""},
                                                         {"endAt", "2030-06-02 13:00:00"}}}},
        {"Status",
         boost::json::array{boost::json::object{
             {"id", 1}, {"encoreId", 1}, {"deckNo", 1}, {"usedAp", 1}, {"useEventItemId", 0}, {"status", 1}}}},
        {"Reward", boost::json::array{}}};
  });
  std::string error;
  ASSERT_TRUE(home.session->MoveGameDate(*Cli::Play::ParseDateMove("2030-06-01 12:00", error), error)) << error;
  EventTopScene* page = OpenTop();
  ASSERT_NE(page, nullptr);
  EventPvrTopContainer* content = Content(page);
  ASSERT_TRUE(content->_workButton->isEncoreShown());
  EXPECT_FALSE(content->_workButton->_workButton->gameObject()->activeSelf());
  const std::string shown = TextAt(std::string(kContent) + "Work/EncoreButton/RemainingTime");
  EXPECT_NE(shown.find("1日 00:"), std::string::npos) << shown;
  ASSERT_TRUE(TapPath(std::string(kContent) + "Work/EncoreButton"));
  ASSERT_TRUE(WaitPopup());
  EXPECT_EQ(LessonPagesTests::TopText("Title"), Message(MessageDefine::encore_restart_title));
  ASSERT_TRUE(TapTop("Middle"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Count("event/pvr/encore/retire"), 1);
  // The retire closed the encore: the button pair follows it.
  EXPECT_FALSE(content->_workButton->isEncoreShown());
  EXPECT_TRUE(content->_workButton->_workButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Velmo::EventTopTests

namespace Velmo::EventTopTests {
namespace {

// The button pair on its own, on the app's clock: the text starts from the
// span, the countdown runs a second short of it (at least one second), its
// end brings the work button back and disables the encore button, and an
// end time already past or no date at all shows the work button.
TEST_F(EventWorkResume, TheEncoreCountdownStartsFromTheSpanAndEndsOnTheWorkButton) {
  EnterHome();
  Engine::GameObject* root = Engine::GameObject::Create("WorkButtonPair");
  auto* pair = root->AddComponent<Pages::Event::EventPvrWorkButton>();
  Engine::GameObject* work = Engine::GameObject::Create("Work", root);
  Engine::GameObject* encore = Engine::GameObject::Create("Encore", root);
  pair->_workButton = Engine::Handle<UI::ButtonBase>(work->AddComponent<UI::ButtonBase>());
  pair->_encoreButton = Engine::Handle<UI::ButtonBase>(encore->AddComponent<UI::ButtonBase>());
  pair->_remainingTimeText = Engine::Handle<Engine::Text>(encore->AddComponent<Engine::Text>());
  // The times are whole seconds: a second more, so the span left lies in
  // (seconds, seconds + 1].
  const auto at = [](double seconds) {
    seconds += 1;
    return (Game::GameDateTime::Now() + Engine::TimeSpan::FromMilliseconds(static_cast<std::int64_t>(seconds * 1000)))
        .ToString();
  };
  const std::string head = Message(MessageDefine::lesson_remain_time);

  pair->Initialize(at(600));
  EXPECT_TRUE(pair->isEncoreShown());
  EXPECT_EQ(pair->_remainingTimeText->text, head + "00:10:00");
  EXPECT_GT(pair->remainingSeconds(), 599);
  EXPECT_LE(pair->remainingSeconds(), 600);
  EXPECT_FALSE(work->activeSelf());

  pair->Initialize(at(0.2));
  EXPECT_DOUBLE_EQ(pair->remainingSeconds(), 1.0) << "at least one full second";
  for (int frame = 0; frame < 45; ++frame) home.session->Step();
  EXPECT_TRUE(work->activeSelf()) << "the countdown's end";
  EXPECT_TRUE(encore->activeSelf());
  EXPECT_FALSE(pair->_encoreButton->IsEnable());

  for (const std::optional<std::string>& end :
       {std::optional<std::string>(at(-60)), std::optional<std::string>("not a date"), std::optional<std::string>()}) {
    SCOPED_TRACE(end.value_or("none"));
    pair->Initialize(end);
    EXPECT_FALSE(pair->isEncoreShown());
    EXPECT_TRUE(work->activeSelf());
  }
  Engine::Runtime::Current().Destroy(root);
}

}  // namespace
}  // namespace Velmo::EventTopTests
