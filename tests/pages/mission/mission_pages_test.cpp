// The mission pages over the app itself against the local servers on
// 127.0.0.1 that each session starts: the missions' play script (a real
// lesson, the list opened on the event tab, the completed mission claimed
// and paid once), a claim chain over two events, the beginner page of a new
// player through the end of its series, and a failed info request that
// leaves the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/challenge/challenge_requests.h"
#include "pages/mission/beginner/challenge_beginner_scene.h"
#include "pages/mission/list/challenge_list_scene.h"
#include "pages/mission/list/mission_claims.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "server/result_code.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::MissionTests {
namespace {

namespace json = boost::json;
using HomeTests::LivePage;
using HomeTests::TopPopup;
using Pages::Mission::ChallengeBeginnerScene;
using Pages::Mission::ChallengeListScene;
using Pages::Mission::TabType;

constexpr std::int32_t kEvent = 101;

class MissionSession : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  bool Tap(const std::string& path) {
    const bool tapped = Engine::UIDriver::Tap(path);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped && Idle();
  }
  template <class Page>
  Page* WaitForPage() {
    Page* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<Page>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    })) << Engine::UIDump::Dump();
    return page;
  }
  // The only player's stored record.
  Server::Player StoredPlayer() {
    const auto ids = home.server().Players().PlayerIds();
    EXPECT_EQ(ids.size(), 1u);
    return *home.server().Players().Find(ids.front());
  }
  json::object& Achieve(json::object& state, std::string_view module = "") {
    json::value& root = module.empty() ? state["User"] : state["Event"].as_object()[module].as_object()["User"];
    json::value& challenge = root.as_object()["Challenge"];
    if (!challenge.is_object()) challenge = json::object();
    json::value& achieve = challenge.as_object()["Achieve"];
    if (!achieve.is_object()) achieve = json::object();
    return achieve.as_object();
  }
  static json::object* RecordOf(json::object& achieve, std::string_view list, std::string_view key, std::int64_t id) {
    json::value* rows = achieve.if_contains(list);
    if (rows == nullptr || !rows->is_array()) return nullptr;
    for (json::value& row : rows->as_array()) {
      if (row.is_object() && row.as_object().at(key) == id) return &row.as_object();
    }
    return nullptr;
  }
  std::size_t Count(const std::string& path) const {
    const auto paths = home.Paths();
    return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
  }
  void CloseTopPopup() {
    Engine::GameObject* top = TopPopup();
    ASSERT_TRUE(top);
    for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Positive",
                               "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton"}) {
      Engine::GameObject* target = top->Find(button);
      if (target && target->activeInHierarchy()) {
        ASSERT_TRUE(Engine::UIDriver::Tap(target));
        for (int frame = 0; frame < 12; ++frame) home.session->Step();
        ASSERT_TRUE(Idle());
        return;
      }
    }
    FAIL() << "no button closes " << top->name();
  }

  // The beginner page from the home page's mission button.
  ChallengeBeginnerScene* OpenBeginner() {
    if (home.session->CurrentPage() != "mypage") {
      Game::AppliSceneManager::instance().ChangePageScene("mypage");
      EXPECT_TRUE(home.StepUntil([&] {
        return home.session->CurrentPage() == "mypage" && !home.session->IsBusy() &&
               !Game::SceneManager::instance().isProgressing();
      }));
    }
    UI::PopupManager::instance().Clear();
    EXPECT_TRUE(Tap("AppliSceneManager/MainContent/ChallengeButton"));
    return WaitForPage<ChallengeBeginnerScene>();
  }
  // The server's beginner records, one a mission: its received step by
  // `received` (-1: no record), each reached.
  void SetBeginner(std::size_t total, const std::function<int(std::size_t)>& received) {
    Server::Player player = StoredPlayer();
    json::array& records = Achieve(player.state)["Beginner"].emplace_array();
    for (std::size_t id = 1; id <= total; ++id) {
      const int step = received(id);
      if (step < 0) continue;
      records.push_back(json::object{
          {"id", id}, {"challengeBeginnerId", id}, {"currentStep", 1}, {"receivedStep", step}, {"value", 5}});
    }
    home.server().Players().Put(player);
  }
  static std::string Text(const Engine::Component* page, const char* path) {
    const Engine::GameObject* object = page->gameObject()->Find(path);
    const auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

// The play script: a lesson, then the list on the event tab with the
// lesson mission's first step claimed; the server counted the lesson and
// paid the step once, and the rebuilt rows show it received without a
// second info request.
TEST_F(MissionSession, ALessonCompletesTheEventsLessonMissionWhichTheListClaimsOnce) {
  home = HomeTests::PlayScript(dir.path(), true, VELMO_MISSIONS_SCRIPT, nullptr);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ChallengeListScene* list = WaitForPage<ChallengeListScene>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->selectedType(), TabType::Event) << "the event's mission has a step to receive";
  EXPECT_EQ(Count("challenge/info"), 1u);
  EXPECT_EQ(Count("challenge/receive"), 1u);

  Server::Player player = StoredPlayer();
  json::object* lesson = RecordOf(Achieve(player.state, "Pvr"), "Common", "challengeCommonId", 1);
  ASSERT_TRUE(lesson) << "the lesson was counted for the event";
  EXPECT_EQ(lesson->at("value"), 1);
  EXPECT_EQ(lesson->at("receivedStep"), 1);

  // The rows: the event's label, then its missions; the step just claimed
  // is a received row now, and the next step of the mission is open.
  const auto& rows = list->rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_TRUE(rows[0].IsLabel());
  bool received = false;
  for (const auto& row : rows) {
    if (row.challenge && row.challenge->eventId == kEvent && row.challenge->masterId == 1 && row.challenge->step == 1)
      received = row.challenge->IsReceivedReward();
  }
  EXPECT_TRUE(received);
  // The label row and a mission row have the heights of their templates.
  auto* view = list->gameObject()->Find("List")->GetComponent<Engine::RecyclingListView>();
  ASSERT_TRUE(view);
  EXPECT_LT(list->GetCellViewSize(*view, 0), list->GetCellViewSize(*view, 1));
  // The daily balloon shows only on the daily tabs; the campaign tab is
  // hidden with no campaign in term.
  EXPECT_FALSE(list->gameObject()->Find("Balloon")->activeSelf());
  EXPECT_FALSE(list->gameObject()->Find("Tabs/Campaign")->activeSelf());
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Tabs/Daily"));
  EXPECT_EQ(list->selectedType(), TabType::Daily);
  EXPECT_TRUE(list->gameObject()->Find("Balloon")->activeSelf());
  EXPECT_EQ(Count("challenge/info"), 1u) << "a tab change reads the merged state";

  // The same step claimed again is refused and pays nothing.
  const json::value before = StoredPlayer().state["User"];
  bool done = false;
  Pages::Mission::SendClaims(
      {{kEvent, EnumList::ChallengeType::Common, {1}}}, false, [&](const std::vector<Logic::Reward>&) { done = true; },
      [&] { done = true; });
  ASSERT_TRUE(home.StepUntil([&] { return done && !home.session->IsBusy(); }));
  for (int guard = 0; guard < 3 && TopPopup(); ++guard) CloseTopPopup();
  EXPECT_EQ(StoredPlayer().state["User"].at("Item"), before.at("Item"));
}

// Two events' claims: one request each, in order, each with its own
// event's ids only, and the rewards of both.
TEST_F(MissionSession, AClaimChainOverTwoEventsSendsEachItsOwnIds) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  // The plain lesson mission's first step (detail 1) and the event's work
  // mission's first step (detail 4) reached on the server.
  Server::Player player = StoredPlayer();
  json::object* plain = RecordOf(Achieve(player.state), "Common", "challengeCommonId", 1);
  ASSERT_TRUE(plain);
  (*plain)["value"] = 10;
  (*plain)["currentStep"] = 1;
  (*plain)["receivedStep"] = 0;
  json::object& module = player.state["Event"].is_object() ? player.state["Event"].as_object()
                                                           : (player.state["Event"] = json::object()).as_object();
  module["Pvr"] = json::object{{"eventId", kEvent}, {"User", json::object{}}};
  json::array& eventCommon = Achieve(player.state, "Pvr")["Common"].emplace_array();
  eventCommon.push_back(
      json::object{{"id", 1}, {"challengeCommonId", 2}, {"currentStep", 1}, {"receivedStep", 0}, {"value", 1}});
  home.server().Players().Put(player);

  bool done = false;
  std::vector<Logic::Reward> rewards;
  Pages::Mission::SendClaims(
      {{0, EnumList::ChallengeType::Common, {1}}, {kEvent, EnumList::ChallengeType::Common, {4}}}, false,
      [&](std::vector<Logic::Reward> got) {
        rewards = std::move(got);
        done = true;
      });
  ASSERT_TRUE(home.StepUntil([&] { return done && !home.session->IsBusy(); })) << Engine::UIDump::Dump();
  std::vector<json::object> posts;
  for (const auto& record : home.server().Log().Entries()) {
    if (record.path == "challenge/receive") posts.push_back(record.post.as_object());
  }
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].at("eventId"), 0);
  EXPECT_EQ(posts[0].at("challengeDetailIds"), (json::array{1}));
  EXPECT_EQ(posts[1].at("eventId"), kEvent);
  EXPECT_EQ(posts[1].at("challengeDetailIds"), (json::array{4}));
  EXPECT_GE(rewards.size(), 2u) << "the rewards of both claims";
}

// A new player: the home page's mission button opens the beginner page on
// mission 1; a reached mission is claimed with one popup and the next one
// shows without a new info request; the last one's claim shows its
// rewards, then the completion's, then the home page, whose mission button
// then opens the list.
TEST_F(MissionSession, ANewPlayerWorksThroughTheBeginnerSeriesToTheMissionList) {
  home = HomeTests::PlayToHome(dir.path(), false);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  UI::PopupManager::instance().Clear();
  ASSERT_FALSE(Logic::IsClearedBeginnerChallenge());
  ChallengeBeginnerScene* page = OpenBeginner();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->currentChallenge().masterId, 1);
  const std::size_t total = Game::MasterDataAccessor::challengeBeginner().All().size();
  ASSERT_GE(total, 2u);
  EXPECT_EQ(Text(page, "Status/Count"), "0/" + std::to_string(total));
  EXPECT_FALSE(page->gameObject()->Find("Mission/ReceiveButton")->activeSelf()) << "one login of three";
  EXPECT_TRUE(page->gameObject()->Find("Mission/ChallengeButton")->activeSelf());

  // Mission 1 reached on the server: claimed, one popup, then mission 2.
  SetBeginner(total, [](std::size_t id) { return id == 1 ? 0 : -1; });
  page = OpenBeginner();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->gameObject()->Find("Mission/ReceiveButton")->activeSelf());
  EXPECT_FALSE(page->gameObject()->Find("Mission/ChallengeButton")->activeSelf()) << "a reached mission: no link";
  const std::size_t infos = Count("challenge/info");
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Mission/ReceiveButton"));
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() && TopPopup()->name() == "ReceiveRewardsResultPopup"; }));
  CloseTopPopup();
  EXPECT_EQ(TopPopup(), nullptr) << "no completion yet";
  EXPECT_EQ(page->currentChallenge().masterId, 2);
  EXPECT_EQ(Text(page, "Status/Count"), "1/" + std::to_string(total));
  EXPECT_EQ(Count("challenge/info"), infos) << "the next mission comes from the merged records";

  // All but the last received and the last reached: its claim completes
  // the series.
  SetBeginner(total, [total](std::size_t id) { return id == total ? 0 : 1; });
  page = OpenBeginner();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->currentChallenge().masterId, static_cast<std::int32_t>(total));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Mission/ReceiveButton"));
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() && TopPopup()->name() == "ReceiveRewardsResultPopup"; }));
  CloseTopPopup();
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() && TopPopup()->name() == "ReceiveRewardsResultPopup"; }))
      << "the completion rewards follow";
  CloseTopPopup();
  ASSERT_TRUE(home.StepUntil([&] {
    return home.session->CurrentPage() == "mypage" && !home.session->IsBusy() &&
           !Game::SceneManager::instance().isProgressing();
  })) << home.session->CurrentPage();
  EXPECT_TRUE(Logic::IsClearedBeginnerChallenge());
  UI::PopupManager::instance().Clear();
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/ChallengeButton"));
  EXPECT_TRUE(WaitForPage<ChallengeListScene>());
}

// The info request refused: the error is shown, and once it is closed the
// page goes back to the home page instead of staying on its loading.
TEST_F(MissionSession, AFailedInfoRequestLeavesThePageOnceTheErrorIsRead) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  UI::PopupManager::instance().Clear();
  home.server().Handlers().Register("challenge/info", [](const json::value&, Server::PlayerContext&) {
    return Server::HandlerResult::Error(Server::ResultCode::kShowMessage, "missions are resting");
  });
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/ChallengeButton"));
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() != nullptr; })) << Engine::UIDump::Dump();
  CloseTopPopup();
  ASSERT_TRUE(home.StepUntil([&] {
    return home.session->CurrentPage() == "mypage" && !LivePage<ChallengeListScene>() && !home.session->IsBusy() &&
           !Game::SceneManager::instance().isProgressing();
  })) << home.session->CurrentPage()
      << "\n"
      << Engine::UIDump::Dump();
}

}  // namespace
}  // namespace Velmo::MissionTests
