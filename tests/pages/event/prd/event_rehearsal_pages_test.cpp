// The rehearsal pages of the producer event on the fixture player: the
// detail page's boost and lesson-point checks (a boost no button offers
// selects none and spends nothing; too few points open the recovery and
// send nothing; the chosen boost is the one sent and paid), the result
// page's parts and popups in their order before the detail page opens
// again, and an app ended during the rehearsal page: the server has played
// and paid the rehearsal once, and the next start sends nothing again.
#include <gtest/gtest.h>

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_prd_rehearsal_param.h"
#include "app/navigation/event_top_param.h"
#include "app/settings/appli_save_data.h"
#include "pages/event/rehearsal/event_prd_rehearsal_scene.h"
#include "pages/event/rehearsal_detail/event_prd_rehearsal_detail_scene.h"
#include "pages/event/rehearsal_result/event_prd_rehearsal_result_scene.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"
#include "server/player_store.h"
#include "tests/pages/event/top/event_top_session.h"

namespace Velmo::EventTopTests {
namespace {

using Pages::Event::EventPrdRehearsalDetailScene;
using Pages::Event::EventPrdRehearsalResultScene;
using Pages::Event::EventPrdRehearsalScene;

constexpr int kPrdEvent = 701;
constexpr std::int64_t kCost = 10;  // the content's rehearsal 1

class EventRehearsalPages : public EventTopSession {
 protected:
  void TearDown() override {
    App::AppliSaveData::set_rehearsalAnimationSkip(false);
    EventTopSession::TearDown();
  }
  // The lesson points the player holds, on both sides: the stock alone.
  void HoldLessonPoints(std::int32_t stock) {
    Player::User& user = Player::UserData::data();
    user.lpStock = stock;
    user.lpRecoveryAt = "2099-01-01 00:00:00";
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    ASSERT_TRUE(player);
    player->state["User"].as_object()["lpStock"] = stock;
    player->state["User"].as_object()["lpRecoveryAt"] = "2099-01-01 00:00:00";
    home.server().Players().Put(*player);
  }
  std::int64_t StoredLessonStock() const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    return home.server().Players().Find(ids.front())->state.at("User").at("lpStock").to_number<std::int64_t>();
  }
  boost::json::object PrdUser() const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    return home.server().Players().Find(ids.front())->state.at("Event").at("Prd").at("User").as_object();
  }
  EventPrdRehearsalDetailScene* OpenDetail(std::int32_t boost) {
    auto param = std::make_shared<App::EventPrdRehearsalDetailParam>();
    param->eventId = kPrdEvent;
    param->deckNo = 1;
    param->boost = boost;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(EventPrdRehearsalDetailScene::kPageName, param);
    EventPrdRehearsalDetailScene* page =
        WaitPage<EventPrdRehearsalDetailScene>(EventPrdRehearsalDetailScene::kPageName);
    CloseAllPopups();
    return page;
  }
  int Rehearsals() const { return Count("event/prd/rehearsal/execute"); }
};

TEST_F(EventRehearsalPages, TheBoostSentIsTheOneShownAndPaidOnlyWithEnoughPoints) {
  EnterHome();
  EventPrdRehearsalDetailScene* page = OpenDetail(5);
  ASSERT_NE(page, nullptr);
  // No button offers 5: none is chosen, nothing is paid at a boost never shown.
  EXPECT_FALSE(page->currentBoostButtonIndex().has_value());
  EXPECT_EQ(page->Cost(), 0);
  for (const auto& button : page->_boostButtonList) EXPECT_FALSE(button->IsSelected());
  HoldLessonPoints(100);
  page->OnClickedStart();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Rehearsals(), 0);
  EXPECT_EQ(TopPopup(), nullptr);

  // Boost 3 costs 30: one point short opens the recovery and sends nothing.
  page->OnClickedBoost(2);
  EXPECT_EQ(page->Cost(), 3 * kCost);
  EXPECT_EQ(TextAt("AppliSceneManager/MainContent/Cost"), "消費LP 30");
  HoldLessonPoints(3 * kCost - 1);
  page->OnClickedStart();
  ASSERT_TRUE(WaitPopup());
  EXPECT_EQ(TopPopup()->name(), "PointRecoveryPopup");
  CloseAllPopups();
  EXPECT_EQ(Rehearsals(), 0);

  // Enough points: the boost shown is sent once and paid once.
  App::AppliSaveData::set_rehearsalAnimationSkip(true);
  HoldLessonPoints(3 * kCost);
  page->OnClickedStart();
  page->OnClickedStart();
  auto* result = WaitPage<EventPrdRehearsalResultScene>(EventPrdRehearsalResultScene::kPageName);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Rehearsals(), 1);
  const std::vector<Server::RequestRecord> log = home.server().Log().Entries();
  const auto sent =
      std::find_if(log.rbegin(), log.rend(), [](const auto& r) { return r.path == "event/prd/rehearsal/execute"; });
  ASSERT_NE(sent, log.rend());
  EXPECT_EQ(sent->post.at("lpBoost"), 3);
  EXPECT_EQ(sent->post.at("masterId"), 1);
  EXPECT_EQ(StoredLessonStock(), 0);
  EXPECT_EQ(App::AppliSaveData::lastUsedDeckNoInRehearsal(), 1);
}

TEST_F(EventRehearsalPages, TheResultShowsItsPartsThenItsPopupsInTurnThenTheDetailPage) {
  EnterHome();
  // The state after a rehearsal: two stamps now, none before, 120 centre
  // points and an event point reward.
  const std::vector<std::string> ids = home.server().Players().PlayerIds();
  std::optional<Server::Player> player = home.server().Players().Find(ids.front());
  boost::json::value& events = player->state["Event"];
  if (!events.is_object()) events = boost::json::object{};
  events.as_object()["Prd"] = boost::json::object{
      {"eventId", kPrdEvent},
      {"User",
       boost::json::object{
           {"Status",
            boost::json::array{boost::json::object{{"id", 1}, {"status", 1}, {"joinedAt", ""}, {"endedAt", ""}}}},
           {"Center", boost::json::object{{"Chara", boost::json::array{boost::json::object{
                                                        {"id", 1}, {"charaId", 1}, {"centerPickedAt", "x"}}}}}},
           {"Roulette", boost::json::array{boost::json::object{{"id", 1}, {"rehearsalId", 1}, {"counter", 2}}}}}}};
  home.server().Players().Put(*player);
  auto top = std::make_shared<App::EventTopParam>();
  top->eventId = kPrdEvent;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(EventTopScene::kPageName, top);
  ASSERT_NE(WaitTop(), nullptr);
  ASSERT_EQ(Player::UserData::Event().GetRouletteValue(kPrdEvent, 1), 2);

  auto param = std::make_shared<App::EventPrdRehearsalResultParam>();
  param->eventId = kPrdEvent;
  param->rehearsalId = 1;
  param->deckNo = 2;
  param->boost = 2;
  param->prevLevel = Logic::Level();
  param->prevExperience = Player::UserData::data().experience;
  param->prevTotalExperience = Logic::TotalExp();
  param->prevNextExperience = Logic::NextLevelExp();
  param->prevRouletteValue = 0;
  param->addedCenterPoint = 120;
  param->totalCenterPoint = 120;
  Logic::Reward reward;
  reward.type = 4;
  reward.masterId = 1;
  reward.number = 200;
  reward.reasonId = 26;
  param->rewards = {reward};
  Game::AppliSceneManager::instance().ChangePageScene(EventPrdRehearsalResultScene::kPageName, param);
  auto* page = WaitPage<EventPrdRehearsalResultScene>(EventPrdRehearsalResultScene::kPageName);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->currentComponent(), nullptr) << "the user part shows first";
  // A tap ends the gauge, the next moves on: no story part, so the popups.
  ASSERT_TRUE(TapPath("AppliSceneManager/MainContent/Screen"));
  ASSERT_TRUE(TapPath("AppliSceneManager/MainContent/Screen"));
  std::vector<std::string> names;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        if (home.session->CurrentPage() == EventPrdRehearsalDetailScene::kPageName) return true;
        if (TopIsReady() && !home.session->IsBusy()) {
          names.push_back(TopPopup()->name());
          CloseAllPopups();
        }
        return false;
      },
      30 * 120))
      << home.session->CurrentPage();
  EXPECT_EQ(names, (std::vector<std::string>{"EventPrdRouletteCounterPopup", "EventPrdPointResultPopup",
                                             "ReceiveRewardsResultPopup"}));
  auto* detail = WaitPage<EventPrdRehearsalDetailScene>(EventPrdRehearsalDetailScene::kPageName);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->param()->deckNo, 2);
  EXPECT_EQ(detail->param()->boost, 2);
  EXPECT_EQ(detail->param()->rehearsalId, 1);
}

TEST_F(EventRehearsalPages, AnAppEndedDuringTheRehearsalKeepsItsResultPaidOnce) {
  EnterHome();
  EventPrdRehearsalDetailScene* page = OpenDetail(1);
  ASSERT_NE(page, nullptr);
  HoldLessonPoints(kCost);
  page->OnClickedStart();
  auto* rehearsal = WaitPage<EventPrdRehearsalScene>(EventPrdRehearsalScene::kPageName);
  ASSERT_NE(rehearsal, nullptr);
  EXPECT_FALSE(rehearsal->isAnimationFinished());
  const boost::json::object before = PrdUser();
  EXPECT_EQ(before.at("Roulette").at(0).at("counter"), 1);
  EXPECT_EQ(before.at("Center").at("Point").at(0).at("point"), 120);
  EXPECT_EQ(StoredLessonStock(), 0);

  // The process ends on the rehearsal page; the app starts again.
  home.session.reset();
  CliTests::ResetClientState();
  home = HomeTests::PlayText(dir.path(), true, "", HomeTests::NoLoginBonus);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Rehearsals(), 0) << "nothing is played again";
  EXPECT_EQ(PrdUser(), before);
  EXPECT_EQ(StoredLessonStock(), 0);
}

}  // namespace
}  // namespace Velmo::EventTopTests
