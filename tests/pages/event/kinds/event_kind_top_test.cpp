// The event top page of each of the content's term, duel, campaign and
// birthday events, on the fixture player within the event's days: a first
// visit joins on the kind's own paths, plays the opening story and shows
// the kind's content with its term block, lottery counters, key visual,
// ticket counters and term ranks as the tables and the server say. The
// term-ranking event's rank popup of an ended term the player took part in
// shows once, and not again after the app's process ended and started
// again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "app/settings/appli_save_data.h"
#include "cli/play/play_clock.h"
#include "pages/event/shared/event_bds_top_container.h"
#include "pages/event/shared/event_ssp_top_container.h"
#include "tests/pages/event/top/event_top_session.h"

namespace Velmo::EventTopTests {
namespace {

using Pages::Event::EventBdsTopContainer;
using Pages::Event::EventCcpTopContainer;
using Pages::Event::EventDvrTopContainer;
using Pages::Event::EventSspTopContainer;
using Pages::Event::EventTopContainer;

constexpr int kTermRanking = 501;
constexpr const char* kRankPopup = "EventSspRankingPopup";

bool Shown(const Engine::Component* component) { return component && component->gameObject()->activeSelf(); }
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->activeSelf(); }

class EventKindTop : public EventTopSession {
 protected:
  void MoveTo(const char* date) {
    std::string error;
    const std::optional<Cli::Play::DateMove> move = Cli::Play::ParseDateMove(date, error);
    ASSERT_TRUE(move) << error;
    ASSERT_TRUE(home.session->MoveGameDate(*move, error)) << error;
  }
  void Open(int eventId) {
    auto param = std::make_shared<App::EventTopParam>();
    param->eventId = eventId;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(EventTopScene::kPageName, param);
  }
  // The page of the event, its content shown and its popups done; each
  // popup on the way is closed, the rank popups counted.
  EventTopScene* WaitShown(int eventId, int& rankPopups) {
    EventTopScene* page = nullptr;
    const bool reached = home.StepUntil(
        [&] {
          if (home.session->CurrentPage() == "story") return PlayStoryThrough() && false;
          if (TopIsReady() && LivePage<EventTopScene>()) {
            rankPopups += TopPopup()->name() == kRankPopup;
            CloseAllPopups();
          }
          page = LivePage<EventTopScene>();
          auto* ranking = page ? dynamic_cast<EventSspTopContainer*>(page->topContainer()) : nullptr;
          return page && page->eventData().id == eventId && page->isLoadingFinish() && page->popupsShown() &&
                 (!ranking || ranking->rankPopupsDone()) && !TopPopup() && !home.session->IsBusy() &&
                 home.session->CurrentPage() == EventTopScene::kPageName;
        },
        30 * 240);
    return reached ? page : nullptr;
  }
  // Changes the stored player's module of the kind through `edit`.
  void EditModule(const char* kind, int eventId, const std::function<void(boost::json::object&)>& edit) {
    std::optional<Server::Player> player = home.server().Players().Find(home.server().Players().PlayerIds().front());
    ASSERT_TRUE(player);
    boost::json::object& module = player->state.at("Event").as_object()[kind].as_object();
    module["eventId"] = eventId;
    edit(module["User"].as_object());
    home.server().Players().Put(*player);
  }
};

TEST_F(EventKindTop, EachKindsContentOpensWithWhatItsTablesAndTheServerSay) {
  struct Case {
    int eventId;
    const char* date;  // within the event's first term
    const char* path;  // the kind's start path
    std::function<void(EventTopContainer*)> check;
  };
  const std::vector<Case> cases = {
      {301, "2041-01-05 12:00", "event/dvr/start",
       [](EventTopContainer* content) {
         auto* duel = dynamic_cast<EventDvrTopContainer*>(content);
         ASSERT_NE(duel, nullptr);
         EXPECT_TRUE(Shown(duel->_scheduleObject));
         EXPECT_EQ(duel->_scheduleLabelText->text, "前半戦終了まで");
         EXPECT_EQ(duel->_pointTitleText->text, "前半戦のポイント");
         EXPECT_EQ(duel->_schedulePointText->text, "0pt");
         EXPECT_EQ(duel->PointRewards().size(), 2u) << "the first term's rewards";
         // Two lottery rows over three counters: the third hides.
         ASSERT_EQ(duel->_lotteryItemList.size(), 3u);
         EXPECT_TRUE(Shown(duel->_lotteryItemList[0].get()));
         EXPECT_TRUE(Shown(duel->_lotteryItemList[1].get()));
         EXPECT_FALSE(Shown(duel->_lotteryItemList[2].get()));
         EXPECT_EQ(duel->_lotteryItemList[1]->_lotteryId, 2);
         EXPECT_EQ(duel->_lotteryItemList[0]->_possessionText->text, "0");
         EXPECT_FALSE(duel->_lotteryItemList[0]->_resultButton->IsEnable()) << "before the lottery's confirmation";
       }},
      {401, "2042-01-15 12:00", "event/ccp/start",
       [](EventTopContainer* content) {
         auto* campaign = dynamic_cast<EventCcpTopContainer*>(content);
         ASSERT_NE(campaign, nullptr);
         EXPECT_EQ(dynamic_cast<EventSspTopContainer*>(content), nullptr);
         EXPECT_EQ(campaign->_pointTitleText->text, "中盤戦のポイント");
         EXPECT_NE(campaign->_eventTopKv->sprite.find("event_top_kv_2"), std::string::npos)
             << campaign->_eventTopKv->sprite;
         EXPECT_EQ(campaign->_getTicketQtyTxt->text, "0");
         EXPECT_EQ(campaign->_chanceTicketQtyTxt->text, "0");
       }},
      {501, "2043-01-05 12:00", "event/ssp/start",
       [](EventTopContainer* content) {
         auto* ranking = dynamic_cast<EventSspTopContainer*>(content);
         ASSERT_NE(ranking, nullptr);
         ASSERT_EQ(ranking->_termKvWithSchedule.size(), 3u);
         EXPECT_TRUE(Shown(ranking->_termKvWithSchedule[0]));
         EXPECT_FALSE(Shown(ranking->_termKvWithSchedule[1]));
         EXPECT_FALSE(Shown(ranking->_termKvWithSchedule[2]));
         ASSERT_EQ(ranking->_rankingSetting.size(), 3u);
         // No term played yet: each term's block falls back to the player's
         // own score of the event, the only player's rank 1.
         for (const auto& block : ranking->_rankingSetting) {
           EXPECT_FALSE(Shown(block->_rankProgressingText.get()));
           EXPECT_TRUE(Shown(block->_topRankContainer));
           EXPECT_EQ(block->_topRankText->text, "1位");
         }
         EXPECT_EQ(ranking->_pointTitleText->text, "前半戦のポイント");
       }},
      {601, "2044-01-05 12:00", "event/bds/start",
       [](EventTopContainer* content) {
         auto* birthday = dynamic_cast<EventBdsTopContainer*>(content);
         ASSERT_NE(birthday, nullptr);
         EXPECT_EQ(birthday->PointRewards().size(), 1u);
         EXPECT_EQ(birthday->_nextRewardPointText->text, "100pt");
       }},
  };
  EnterHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    MoveTo(c.date);
    const std::size_t from = home.Paths().size();
    Open(c.eventId);
    int rankPopups = 0;
    EventTopScene* page = WaitShown(c.eventId, rankPopups);
    ASSERT_NE(page, nullptr) << home.session->CurrentPage();
    EXPECT_EQ(rankPopups, 0);
    const std::vector<std::string> paths = EventPathsSince(from);
    EXPECT_NE(std::find(paths.begin(), paths.end(), c.path), paths.end()) << "joined on the kind's own path";
    EXPECT_EQ(page->eventData().id, c.eventId);
    c.check(page->topContainer());
  }
}

TEST_F(EventKindTop, ATermsRankPopupShowsOnceAndNotAgainAfterARestart) {
  EnterHome();
  MoveTo("2043-01-05 12:00");
  Open(kTermRanking);
  int rankPopups = 0;
  ASSERT_NE(WaitShown(kTermRanking, rankPopups), nullptr);
  // The player earned points in the second term only.
  EditModule("Ssp", kTermRanking, [](boost::json::object& user) {
    user["Point"] = boost::json::array{boost::json::object{{"id", 1}, {"scheduleId", 0}, {"point", 300}},
                                       boost::json::object{{"id", 2}, {"scheduleId", 2}, {"point", 300}}};
  });
  // Terms 1 and 2 have ended; the third runs.
  MoveTo("2043-01-25 12:00");
  Open(kTermRanking);
  EventTopScene* page = WaitShown(kTermRanking, rankPopups);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(rankPopups, 1) << "one popup, for the second term";
  const auto& shown = App::AppliSaveData::eventRankingResultPopupSchedules();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].eventId, kTermRanking);
  EXPECT_EQ(shown[0].scheduleId, 2);
  auto* ranking = dynamic_cast<EventSspTopContainer*>(page->topContainer());
  ASSERT_NE(ranking, nullptr);
  // The only player of the second term: its block shows the top-rank picture.
  EXPECT_TRUE(Shown(ranking->_rankingSetting[1]->_topRankContainer));
  EXPECT_EQ(ranking->_rankingSetting[1]->_topRankText->text, "1位");
  EXPECT_EQ(ranking->_rankingSetting[1]->_topRankImage->sprite, "event_rank_1");

  // The next visit shows none.
  Open(kTermRanking);
  ASSERT_NE(WaitShown(kTermRanking, rankPopups), nullptr);
  EXPECT_EQ(rankPopups, 1);

  // Nor after the app's process ended and started again.
  home.session.reset();
  CliTests::ResetClientState();
  home = HomeTests::PlayText(dir.path(), true, "", HomeTests::NoLoginBonus);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        if (home.session->IsBusy()) return false;
        if (home.session->CurrentPage() == "mypage" && !TopPopup()) return true;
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
  ASSERT_EQ(App::AppliSaveData::eventRankingResultPopupSchedules().size(), 1u) << "read back from the device";
  MoveTo("2043-01-25 12:00");
  Open(kTermRanking);
  ASSERT_NE(WaitShown(kTermRanking, rankPopups), nullptr);
  EXPECT_EQ(rankPopups, 1) << "none after the restart";
}

}  // namespace
}  // namespace Velmo::EventTopTests
