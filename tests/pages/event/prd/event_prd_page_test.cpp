// The producer event's top page on the fixture player: on the first visit
// the centre selection opens by itself and cannot be put off; a member
// picked and confirmed is sent once and shown. The gift panel gives every
// held point to the centre. The roulette of a full stamp card opens with
// the connecting indicator hidden, sends one request however often its
// button is pressed, turns the wheel to the drawn slot and, once its
// rewards are closed, closes every popup and runs the caller's action.
#include <gtest/gtest.h>

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/master_data_accessor.h"
#include "pages/event/shared/event_prd_popups.h"
#include "pages/event/shared/event_prd_rules.h"
#include "pages/event/shared/event_prd_top_container.h"
#include "player/store/user_data.h"
#include "tests/pages/event/top/event_top_session.h"
#include "ui/indicator_manager.h"

namespace Velmo::EventTopTests {
namespace {

using Pages::Event::EventPrdRoulettePopup;
using Pages::Event::EventPrdTopContainer;

constexpr int kPrdEvent = 701;
constexpr const char* kPrdContent = "AppliSceneManager/MainContent/Container/prd01/";

void OpenPrdTop() {
  auto param = std::make_shared<App::EventTopParam>();
  param->eventId = kPrdEvent;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(EventTopScene::kPageName, param);
}

class EventPrdPage : public EventTopSession {
 protected:
  // Seeds the player's producer module: joined, with the centre and the
  // stamps given.
  void SeedPrd(std::int64_t charaId, std::int64_t centerPoints, std::int64_t stamps) {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    ASSERT_EQ(ids.size(), 1u);
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    ASSERT_TRUE(player);
    boost::json::value& events = player->state["Event"];
    if (!events.is_object()) events = boost::json::object{};
    events.as_object()["Prd"] = boost::json::object{
        {"eventId", kPrdEvent},
        {"User",
         boost::json::object{
             {"Status",
              boost::json::array{boost::json::object{{"id", 1}, {"status", 1}, {"joinedAt", ""}, {"endedAt", ""}}}},
             {"Center", boost::json::object{{"Chara", boost::json::array{boost::json::object{
                                                          {"id", 1}, {"charaId", charaId}, {"centerPickedAt", "x"}}}},
                                            {"Point", boost::json::array{boost::json::object{
                                                          {"id", 1}, {"point", centerPoints}}}}}},
             {"Roulette",
              boost::json::array{boost::json::object{{"id", 1}, {"rehearsalId", 1}, {"counter", stamps}}}}}}};
    home.server().Players().Put(*player);
  }
  boost::json::object PrdUser() const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    return player->state.at("Event").at("Prd").at("User").as_object();
  }
  EventPrdTopContainer* PrdContent(EventTopScene* page) const {
    return page ? dynamic_cast<EventPrdTopContainer*>(page->topContainer()) : nullptr;
  }
};

TEST_F(EventPrdPage, TheFirstVisitForcesTheCentreChoiceAndSendsItOnce) {
  EnterHome();
  OpenPrdTop();
  ASSERT_TRUE(
      home.StepUntil([] { return TopIsReady() && TopPopup()->name() == "EventPrdCharaSelectionPopup"; }, 30 * 120))
      << home.session->CurrentPage();
  ASSERT_TRUE(Idle());
  Engine::GameObject* negative = TopPopup()->Find("PopupBody/ButtonRoot/Negative");
  ASSERT_NE(negative, nullptr);
  EXPECT_FALSE(negative->activeSelf()) << "a forced choice cannot be put off";
  EXPECT_EQ(Count("event/prd/start"), 1);

  // The confirmation's negative button goes back to the selection.
  ASSERT_TRUE(Tap(TopPopup()->Find("PopupBody/Chara2")));
  ASSERT_TRUE(WaitPopup());
  ASSERT_EQ(TopPopup()->name(), "EventPrdCharaSelectionConfirmPopup");
  ASSERT_TRUE(TapTop("Negative"));
  ASSERT_TRUE(WaitPopup());
  ASSERT_EQ(TopPopup()->name(), "EventPrdCharaSelectionPopup");
  ASSERT_TRUE(Tap(TopPopup()->Find("PopupBody/Chara2")));
  ASSERT_TRUE(WaitPopup());
  ASSERT_TRUE(TapTop("Positive"));

  EventTopScene* page = WaitTop();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Count("event/prd/center/choice"), 1);
  EXPECT_EQ(PrdUser().at("Center").at("Chara").at(0).at("charaId"), 2);
  EXPECT_EQ(Player::UserData::Event().GetCenterChara(kPrdEvent).charaId, 2);
  EventPrdTopContainer* content = PrdContent(page);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->_chara->charaId(), 2);
  EXPECT_FALSE(Player::UserData::Event().HasToSelectAnyCharas(kPrdEvent));
  // The point rewards are the centre's gift rewards.
  const auto rewards = content->PointRewards();
  ASSERT_FALSE(rewards.empty());
  EXPECT_EQ(rewards.front().point, 100);
}

TEST_F(EventPrdPage, TheAllPointsToggleGivesEveryHeldPointToTheCentre) {
  EnterHome();
  SeedPrd(1, 120, 0);
  OpenPrdTop();
  EventTopScene* page = WaitTop();
  ASSERT_NE(page, nullptr);
  EventPrdTopContainer* content = PrdContent(page);
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(TapPath(std::string(kPrdContent) + "ShowGiftButton"));
  EXPECT_TRUE(content->isGiftMode());
  // 100 and 50 are held, 10 too; the all toggle leaves nothing.
  ASSERT_TRUE(TapPath(std::string(kPrdContent) + "GiftPanel/Toggle3/Button"));
  EXPECT_EQ(TextAt(std::string(kPrdContent) + "GiftPanel/After"), "0");
  EXPECT_EQ(content->_giftContainer->Point(), 120);
  ASSERT_TRUE(TapPath(std::string(kPrdContent) + "GiftPanel/GiftButton"));
  ASSERT_TRUE(WaitPopup());
  const std::size_t from = home.Paths().size();
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return Count("event/prd/gift/append") == 1 && TopIsReady(); }, 30 * 60));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(EventPathsSince(from), std::vector<std::string>{"event/prd/gift/append"});
  const boost::json::object user = PrdUser();
  EXPECT_EQ(user.at("Center").at("Point").at(0).at("point"), 0);
  EXPECT_EQ(user.at("Chara").at("Gift").at(0).at("point"), 120);
  EXPECT_EQ(Player::UserData::Event().GetCenterPoint(kPrdEvent), 0);
  // The 100-point gift reward is shown.
  EXPECT_EQ(TopPopup()->name(), "ReceiveRewardsResultPopup");
  CloseAllPopups();
  // The back key leaves the gift panel first, the page only then.
  content->OnClickedBack();
  EXPECT_FALSE(content->isGiftMode());
  EXPECT_EQ(home.session->CurrentPage(), EventTopScene::kPageName);
}

TEST_F(EventPrdPage, TheRouletteSendsOneRequestAndTurnsToTheDrawnSlot) {
  EnterHome();
  SeedPrd(1, 0, 5);
  OpenPrdTop();
  EventTopScene* page = WaitTop();
  ASSERT_NE(page, nullptr);
  int finished = 0;
  Pages::Event::OpenEventPrdRoulettePopup(kPrdEvent, 1, [&finished] { ++finished; });
  ASSERT_TRUE(WaitPopup());
  ASSERT_EQ(TopPopup()->name(), "EventPrdRoulettePopup");
  EXPECT_FALSE(UI::IndicatorManager::instance().isApiConnecting) << "the connecting indicator is hidden";
  auto* roulette = TopPopup()->GetComponent<EventPrdRoulettePopup>();
  ASSERT_NE(roulette, nullptr);
  const std::size_t from = home.Paths().size();
  roulette->InvokePositiveButton();
  roulette->InvokePositiveButton();
  ASSERT_TRUE(home.StepUntil([&] { return roulette->HasExecuted(); }, 30 * 60));
  ASSERT_TRUE(home.StepUntil([&] { return roulette->GetPositiveButton()->IsEnable(); }, 30 * 60));
  EXPECT_EQ(EventPathsSince(from), std::vector<std::string>{"event/prd/roulette/execute"});
  std::int32_t order = 0;
  const auto rows = Game::MasterDataAccessor::eventManager().RouletteOddsAll(kPrdEvent, 1);
  for (const auto& row : rows) {
    if (row.id == roulette->resultOddsId()) order = row.order;
  }
  ASSERT_GT(order, 0);
  EXPECT_FLOAT_EQ(roulette->rolledAngle(),
                  Pages::Event::PrdRules::RouletteAngle(static_cast<int>(rows.size()), order, roulette->_rollCount));
  EXPECT_EQ(roulette->RewardList().size(), 1u);
  EXPECT_EQ(Player::UserData::Event().GetRouletteValue(kPrdEvent, 1), 0);

  // The rewards, then every popup closes and the caller hears of it.
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(WaitPopup());
  ASSERT_EQ(TopPopup()->name(), "ReceiveRewardsResultPopup");
  CloseAllPopups();
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Velmo::EventTopTests
