// The content's point event's work over the app on the fixture player: the
// event's route opens the work's detail page with the event, whose start
// sends the event's start; the game plays by itself without appeal turns
// to the event's end request, and the result page shows the event points
// the server counted, then offers the encore the work's odds opened. Given
// up, the encore's retire is sent and the played work's detail page comes
// back; taken, the encore's detail page opens and its play ends in the
// encore's end request. A refused end gives a way home once its error
// popup closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/work_param.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/time.h"
#include "masterdata/message_master_accessor.h"
#include "pages/work/detail/work_detail_scene.h"
#include "pages/work/game/work_controller.h"
#include "pages/work/result/work_result_scene.h"
#include "server/fault_switches.h"
#include "server/result_code.h"
#include "tests/pages/work/pages/work_session.h"
#include "ui/popup_manager.h"

namespace Velmo::WorkTests {
namespace {

using Pages::Work::WorkParam;
using Pages::Work::WorkResultScene;
using Pages::Work::WorkResultState;

constexpr std::int32_t kEvent = 101;

std::string Message(std::int32_t id) { return ::DTO::Accessor::MessageMasterAccessor::GetMessage(id); }

class EventWorkPage : public WorkSession {
 protected:
  // Stands in for the event's top page, which opens the detail page of
  // one of its works.
  WorkDetailScene* OpenEventDetail(std::int32_t workId, bool encore) {
    auto param = std::make_shared<WorkParam>();
    param->workId = workId;
    param->eventId = kEvent;
    param->isEncore = encore;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(WorkDetailScene::kPageName, param);
    return WaitDetail();
  }

  WorkDetailScene* WaitDetail() {
    WorkDetailScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil(
        [&] {
          page = LivePage<WorkDetailScene>();
          return page && page->isLoadingFinish() && !home.session->IsBusy();
        },
        30 * 60));
    CloseAllPopups();
    return LivePage<WorkDetailScene>();
  }

  std::vector<Server::RequestRecord> Records(const std::string& path) const {
    std::vector<Server::RequestRecord> found;
    for (const auto& record : home.server().Log().Entries()) {
      if (record.path == path) found.push_back(record);
    }
    return found;
  }

  boost::json::value Module() const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    EXPECT_EQ(ids.size(), 1u);
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    EXPECT_TRUE(player);
    return player ? player->state.at("Event").at("Pvr") : boost::json::value();
  }

  // Starts the shown detail page's play and waits for its result page.
  WorkResultScene* PlayToResult(const std::string& endPath) {
    const FastAutoPlay fast;
    EXPECT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/StartButton"));
    WorkResultScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil(
        [&] {
          page = LivePage<WorkResultScene>();
          return page && page->state() == WorkResultState::User && !home.session->IsBusy();
        },
        30 * 300))
        << home.session->CurrentPage() << " " << Records(endPath).size();
    return LivePage<WorkResultScene>();
  }

  // Steps the result page on to its encore offer (or its end): each view's
  // continue button, each popup closed; the point popup's total is noted.
  void StepToEncore(WorkResultScene& page, std::string& total) {
    const Engine::Handle<WorkResultScene> live(&page);
    for (int step = 0; step < 80 && live.get() && live->state() != WorkResultState::Encore; ++step) {
      if (Engine::GameObject* top = TopPopup()) {
        if (top->name() == "EventPvrPointResultPopup") total = TopText("Total");
        if (!TapTop("Close") && !Tap(top->Find("PopupBody/Screen"))) TapTop("Positive");
        continue;
      }
      if (Engine::GameObject* view = live->currentView()) {
        Engine::GameObject* effect = view->Find("EffectButton");
        if (effect && effect->activeInHierarchy()) Engine::UIDriver::Tap(effect);
        Engine::GameObject* button = view->Find("Continue");
        if (button && button->activeInHierarchy()) Tap(button);
      }
      for (int frame = 0; frame < 30; ++frame) home.session->Step();
    }
    // The offer's buttons answer once the popup has opened.
    for (int frame = 0; frame < 30; ++frame) home.session->Step();
  }
};

TEST_F(EventWorkPage, AWorkOfTheEventPlaysToItsResultWithTheServersPointsAndTheEncoreIsGivenUp) {
  EnterHome();
  WorkDetailScene* detail = OpenEventDetail(1, false);
  ASSERT_NE(detail, nullptr);
  WorkResultScene* page = PlayToResult("event/pvr/work/end");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Records("event/pvr/work/start").size(), 1u);
  EXPECT_EQ(Records("event/pvr/work/start").front().post.at("workId"), 1);
  const std::vector<Server::RequestRecord> ends = Records("event/pvr/work/end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends.front().post,
            (boost::json::value{{"eventId", kEvent}, {"workId", 1}, {"turns", boost::json::array{}}}));
  // The result shows what the server counted.
  const std::int64_t counted = Module().at("User").at("Point").at(0).at("point").to_number<std::int64_t>();
  EXPECT_EQ(page->param()->eventId, kEvent);
  EXPECT_EQ(page->param()->totalEventPoint, counted);
  EXPECT_GT(page->param()->addedEventPoint, 0);
  std::string total;
  StepToEncore(*page, total);
  EXPECT_EQ(total, std::to_string(counted) + "pt");
  ASSERT_EQ(LivePage<WorkResultScene>(), page);
  ASSERT_EQ(page->state(), WorkResultState::Encore) << "the work's odds opened the encore";
  ASSERT_NE(TopPopup(), nullptr);
  EXPECT_EQ(TopPopup()->name(), "EventPvrEncorePopup") << "the offer is the encore popup";

  // Given up: the retire goes first, then the played work's detail page.
  ASSERT_TRUE(TapTop("Negative"));
  detail = WaitDetail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->param()->workId, 1);
  EXPECT_FALSE(detail->param()->isEncore);
  EXPECT_EQ(Records("event/pvr/encore/retire").size(), 1u);
  EXPECT_EQ(Module().at("User").at("Encore").at("Stage").at(0).at("endAt"), "");
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(kEvent)->workId, 0) << "the event's saved play is cleared";
}

TEST_F(EventWorkPage, ATakenEncoreOpensItsDetailAndItsPlayEndsInTheEncoresEnd) {
  EnterHome();
  ASSERT_NE(OpenEventDetail(1, false), nullptr);
  WorkResultScene* page = PlayToResult("event/pvr/work/end");
  ASSERT_NE(page, nullptr);
  std::string total;
  StepToEncore(*page, total);
  ASSERT_EQ(page->state(), WorkResultState::Encore);
  ASSERT_TRUE(TapTop("Positive"));
  WorkDetailScene* detail = WaitDetail();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->param()->isEncore);
  EXPECT_EQ(detail->param()->workId, 1);

  page = PlayToResult("event/pvr/encore/end");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Records("event/pvr/encore/start").size(), 1u);
  EXPECT_EQ(Records("event/pvr/encore/start").front().post.at("encoreId"), 1);
  ASSERT_EQ(Records("event/pvr/encore/end").size(), 1u);
  EXPECT_TRUE(page->param()->isEncore);
  EXPECT_EQ(page->param()->totalEventPoint,
            Module().at("User").at("Point").at(0).at("point").to_number<std::int64_t>());
  StepToEncore(*page, total);
  // The encore stays open: its detail page comes back.
  detail = WaitDetail();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->param()->isEncore);
}

// A refused end leaves the play on its finish view with nothing to do
// once the common error popup closes: the work error popup follows and
// takes the player home.
TEST_F(EventWorkPage, ARefusedEndGivesAWayHomeOnceItsErrorPopupCloses) {
  EnterHome();
  home.server().Faults().Add(Server::Fault::Result(Server::ResultCode::kShowMessage, "").ForPath("work/end"));
  auto param = std::make_shared<WorkParam>();
  param->workId = 1;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(WorkDetailScene::kPageName, param);
  ASSERT_NE(WaitDetail(), nullptr);
  const FastAutoPlay fast;
  ASSERT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/StartButton"));
  // The common handling's popup of the refusal.
  ASSERT_TRUE(home.StepUntil([&] { return Records("work/end").size() == 1 && TopPopup() != nullptr; }, 30 * 300))
      << home.session->CurrentPage();
  ASSERT_NE(LivePage<Pages::Work::WorkController>(), nullptr);
  Engine::GameObject* refusal = TopPopup();
  for (int frame = 0; frame < 30; ++frame) home.session->Step();
  ASSERT_TRUE(TapTop("Positive"));
  // Then the way home.
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup() != nullptr && TopPopup() != refusal; }, 30 * 60));
  for (int frame = 0; frame < 30; ++frame) home.session->Step();
  EXPECT_EQ(TopText("Message"), Message(Pages::Work::WorkController::kEndFailedText));
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(
      home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }, 30 * 60));
}

}  // namespace
}  // namespace Velmo::WorkTests
