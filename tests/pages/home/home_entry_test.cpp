// The home page over the app itself against the local servers, on a fresh
// player and on one filled from the user-info fixture: the entry in its
// order as the server's request log shows it, the player's name, level and
// diamonds on the page, the hand-over to the login bonus page, and the
// entry popup chain step by step (the forced information, the friend gifts,
// the lesson offer before the work offer, the running work of two resumed,
// a popup closed without its action, the back key armed at the end).
#include <gtest/gtest.h>

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "pages/home/mypage/mypage_controller.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::HomeTests {
namespace {

namespace json = boost::json;
using Pages::Home::MypageController;

Pages::Home::MypageController* Page() { return Engine::Runtime::Current().FindObjectOfType<MypageController>(); }

std::string TextAt(const std::string& path) {
  Engine::GameObject* o = Engine::UIDriver::Find(path);
  Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

// The object of the popup on top, once one is open.
Engine::GameObject* TopPopup() {
  auto* top = dynamic_cast<Engine::Component*>(UI::PopupManager::instance().currentPopup());
  return top ? top->gameObject() : nullptr;
}

bool TapTop(const std::string& button) {
  Engine::GameObject* top = TopPopup();
  Engine::GameObject* target = top ? top->Find("PopupBody/ButtonRoot/" + button) : nullptr;
  return target && Engine::UIDriver::Tap(target);
}

std::string TopTitle() {
  Engine::GameObject* top = TopPopup();
  Engine::GameObject* title = top ? top->Find("PopupBody/Title") : nullptr;
  Engine::Text* text = title ? title->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "";
}

// The paths asked for since the last user info, the home page's entry.
std::vector<std::string> SinceUserInfo(const std::vector<std::string>& paths) {
  auto last = std::find(paths.rbegin(), paths.rend(), "user/info");
  return {last.base(), paths.end()};
}

bool Contains(const std::vector<std::string>& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Edits the one player's record on the server.
void EditServerUser(Server::GameServer& server, const std::function<void(json::object&)>& edit) {
  const std::vector<std::string> ids = server.Players().PlayerIds();
  ASSERT_EQ(ids.size(), 1u);
  std::optional<Server::Player> player = server.Players().Find(ids.front());
  ASSERT_TRUE(player);
  edit(player->state["User"].as_object());
  server.Players().Put(*player);
}

class HomeEntry : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  // To the home page, with the chain held at the forced information.
  void EnterHome(std::function<void(Server::GameServer&)> beforeScript = NoLoginBonus) {
    home = PlayToHome(dir.path(), GetParam(), std::move(beforeScript));
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_EQ(home.session->CurrentPage(), "mypage");
  }
  bool WaitForInformation() { return home.WaitForForcedInformation(); }
  bool CloseInformation() { return Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"); }

  Testing::TempFolder dir;
  HomeSession home;
};

TEST_P(HomeEntry, SendsTheLoginTheNoticeAndTheRetweetInfoInOrderAndShowsThePlayer) {
  EnterHome();
  const std::vector<std::string> entry = SinceUserInfo(home.Paths());
  const std::vector<std::string> expected{"user/login", "home/notice", "campaign/retweet/info"};
  auto at = entry.begin();
  for (const std::string& path : expected) {
    at = std::find(at, entry.end(), path);
    ASSERT_NE(at, entry.end()) << path << " missing or out of order";
  }
  EXPECT_FALSE(Contains(entry, "friend/gift/receive")) << "the chain waits on the forced information first";

  EXPECT_EQ(TextAt("AppliSceneManager/MainContent/PlayerName"), Player::UserData::nickName().value_or(""));
  // The header shows the level up to the level cap of the constants (22).
  EXPECT_EQ(TextAt("Header/Bar/Level/LevelText"), std::to_string(std::min(Player::UserData::level(), 50)));
  EXPECT_NE(TextAt("Header/Bar/Diamond/Text"), "<none>");
  for (const char* button : {"LessonButton", "WorkButton", "CardButton", "GachaButton", "ShopButton", "MemoryButton",
                             "AlbumButton", "FriendButton", "ChallengeButton", "PresentBoxButton", "InfoButton"}) {
    SCOPED_TRACE(button);
    EXPECT_NE(Engine::UIDriver::Find(std::string("AppliSceneManager/MainContent/") + button), nullptr);
  }
  EXPECT_FALSE(Engine::UIDriver::Find("AppliSceneManager/MainContent/RetweetButton"))
      << "no retweet campaign is on offer";
  ASSERT_NE(Page(), nullptr);
  EXPECT_FALSE(Page()->banners().empty()) << "the notice's banner is in its term";
  EXPECT_EQ(Page()->appeals().size(), 1u);
}

// The first login of a game day grants its bonuses; while the content set
// carries no login bonus page the entry goes on to the notice rather than
// to the navigator's error popup.
TEST_P(HomeEntry, ALoginBonusWithoutItsPageGoesOnToTheNotice) {
  home = PlayToHome(dir.path(), GetParam(), nullptr);
  ASSERT_EQ(home.status, 0) << home.transcript;
  const std::vector<std::string> entry = SinceUserInfo(home.Paths());
  const auto login = std::find(entry.begin(), entry.end(), "user/login");
  ASSERT_NE(login, entry.end());
  EXPECT_NE(std::find(login, entry.end(), "home/notice"), entry.end());
  EXPECT_EQ(home.session->CurrentPage(), "mypage");
  EXPECT_EQ(home.transcript.find("note: "), std::string::npos) << home.transcript;
}

TEST_P(HomeEntry, TheChainGoesFromTheInformationToTheGiftsAndArmsTheBackKey) {
  EnterHome();
  ASSERT_TRUE(WaitForInformation());
  // Three gifts of 10 points each wait for the player.
  {
    const std::string id = home.server().Players().PlayerIds().front();
    std::optional<Server::Player> player = home.server().Players().Find(id);
    player->state["friendGiftsWaiting"] = 3;
    home.server().Players().Put(*player);
  }
  ASSERT_NE(Page(), nullptr);
  EXPECT_FALSE(Page()->isBackKeyArmed());
  ASSERT_TRUE(CloseInformation());
  ASSERT_TRUE(home.StepUntil([&] { return TopTitle() == "フレンドポイント獲得" && !home.session->IsBusy(); }))
      << "the friend points popup";
  EXPECT_TRUE(Contains(SinceUserInfo(home.Paths()), "friend/gift/receive"));
  const std::string text = TextAt("PopupManager/MessageSmallPopup/PopupBody/Message");
  EXPECT_NE(text.find("3回"), std::string::npos) << text;
  // Closed by its negative button, which does not run the step's action:
  // the chain still goes on to its end.
  ASSERT_TRUE(TapTop("Negative"));
  ASSERT_TRUE(home.StepUntil([] { return Page() && Page()->isBackKeyArmed(); })) << "the chain ended";
}

// A home page entered again over the home page has nothing left to show:
// its chain runs while the page is still coming in and must still arm the
// back key (a page change in progress ended the chain before).
TEST_P(HomeEntry, AHomePageEnteredAgainArmsItsBackKey) {
  EnterHome();
  ASSERT_TRUE(WaitForInformation());
  ASSERT_TRUE(CloseInformation());
  ASSERT_TRUE(home.StepUntil([] { return Page() && Page()->isBackKeyArmed(); })) << "the first entry";
  for (int entry = 0; entry < 2; ++entry) {
    Engine::Handle<MypageController> old(Page());
    Game::AppliSceneManager::instance().ChangePageScene(MypageController::kPageName);
    ASSERT_TRUE(home.StepUntil([&] {
      return !old.get() && Page() && Page()->isBackKeyArmed() && !home.session->IsBusy();
    })) << "entry "
        << entry + 2;
  }
}

TEST_P(HomeEntry, TheLessonOfferComesFirstAndTheRunningWorkOfTwoIsResumed) {
  EnterHome();
  ASSERT_TRUE(WaitForInformation());
  // A running lesson on both sides, and two works of which the second runs.
  json::object lesson{{"id", 7}, {"lessonType", 1}, {"lessonId", 3}, {"status", 1}, {"deckNo", 2}, {"eventId", 0}};
  EditServerUser(home.server(),
                 [&](json::object& user) { user["Lesson"].as_object()["Status"] = json::array{lesson}; });
  Player::UserData::Lesson().Status = {{7, 1, 3, 1, 2, 0}};
  Logic::WorkStatus idle;
  idle.id = 1;
  idle.workId = 1;
  idle.status = 0;
  Logic::WorkStatus running;
  running.id = 2;
  running.workId = 2;
  running.deckNo = 3;
  running.usedAp = 2;
  running.status = 1;
  Player::UserData::Work().Status = {idle, running};

  ASSERT_TRUE(CloseInformation());
  ASSERT_TRUE(home.StepUntil([&] { return TopTitle() == "レッスンの再開" && !home.session->IsBusy(); }))
      << "the lesson offer first";
  ASSERT_TRUE(TapTop("Middle")) << "give the lesson up";
  ASSERT_TRUE(home.StepUntil([&] { return TopTitle() == "お仕事の再開" && !home.session->IsBusy(); }))
      << "then the work offer";
  EXPECT_TRUE(Contains(SinceUserInfo(home.Paths()), "lesson/retire"));
  ASSERT_TRUE(TapTop("Positive")) << "resume";
  const auto& play = App::AppliSaveData::workPlayData();
  ASSERT_TRUE(play);
  EXPECT_EQ(play->workId, 2) << "the running work, not the first of the list";
  EXPECT_EQ(play->deckNo, 3);
  EXPECT_EQ(play->usedAp, 2);
  EXPECT_EQ(play->boost, 2) << "constant 18 for two points";
  ASSERT_TRUE(home.StepUntil([] { return !Page() || !Page()->isPopupChainRunning(); }));
  EXPECT_TRUE(!Page() || !Page()->isBackKeyArmed()) << "a resume ends the chain without its completion";
}

// cli/scripts/home.txt, as `velmo play` replays it: the page, its
// information, the quit offer.
TEST_P(HomeEntry, TheHomeScriptWalksThePageAndComesBack) {
  home = PlayScript(dir.path(), GetParam(), VELMO_HOME_SCRIPT, nullptr);
  EXPECT_EQ(home.status, 0) << home.transcript;
  for (const char* seen : {"== page mypage ==", "InformationPopup  open", "ゲームを終了しますか？",
                           "] AppliSceneManager/MainContent/GachaButton  button"}) {
    EXPECT_NE(home.transcript.find(seen), std::string::npos) << seen;
  }
  EXPECT_FALSE(Engine::Device::quitRequested()) << "the quit offer was cancelled";
  EXPECT_EQ(home.session->CurrentPage(), "mypage");
  EXPECT_EQ(home.transcript.find("note: "), std::string::npos) << home.transcript;
}

INSTANTIATE_TEST_SUITE_P(Players, HomeEntry, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "fixture" : "fresh"; });

}  // namespace
}  // namespace Velmo::HomeTests
