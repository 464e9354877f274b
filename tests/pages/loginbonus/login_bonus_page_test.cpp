// The login bonus page in the app, opened as the home page opens it: the
// day's login against the local game server, then the page as an outing
// with the login record. Every kind of the content set plays in the fixed
// order and the page lands on "mypage"; the back key ends a display at any
// moment; a tap ends one only after its entrance; a parameter without a
// login record and picture downloads that never end still reach "mypage".
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/login_bonus_param.h"
#include "assets/download_asset_manager.h"
#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "net/endpoints/user_login_request.h"
#include "pages/loginbonus/loginbonus/login_bonus_controller.h"
#include "server/asset_store.h"
#include "server/fault_switches.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Pages::LoginBonus {
namespace {

constexpr int kMaxFrames = 30 * 120;

class LoginBonusPageTest : public ::testing::Test {
 protected:
  // The first run's home page takes the first login of its game day (and
  // passes its bonus displays); the tests then log in on the next day.
  void SetUp() override {
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.serverClock = [this] { return std::chrono::system_clock::now() + dayShift; };
    CliTests::PlayedSession played =
        CliTests::PlayScript(dir.path() + "/data", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT, options);
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
    ASSERT_EQ(session->CurrentPage(), "mypage") << played.transcript;
    dayShift = std::chrono::hours(24);
  }
  void TearDown() override {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool RunUntil(const std::function<bool()>& done) { return CliTests::StepUntil(*session, done, kMaxFrames); }
  // The back key is looked at once per half second of real time, and not
  // while a transition or a download runs: it is pressed again until it
  // is taken, as a player would.
  bool PressBackAndRunUntil(const std::function<bool()>& done) {
    for (int press = 0; press < 40; ++press) {
      session->Back();
      for (int frame = 0; frame < 30; ++frame) {
        if (done()) return true;
        session->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return done();
  }

  // The login as the home page sends it; the parameter it builds.
  std::shared_ptr<App::LoginBonusParam> Login() {
    auto request = App::AppliAPIManager::CreateRequest<API::UserLoginRequest>();
    bool done = false;
    request->Send([&](const auto&) { done = true; }, nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return request->Response() ? App::LoginBonusParam::FromLoginAnswer(*request->Response()) : nullptr;
  }

  LoginBonusController* Open(std::shared_ptr<App::LoginBonusParam> param) {
    Game::AppliSceneManager::instance().ChangePageScene(LoginBonusController::kPageName, std::move(param), true);
    LoginBonusController* page = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      for (const auto& found : Game::SceneScan::Find<LoginBonusController>()) page = found.get();
      return page != nullptr;
    }));
    return page;
  }

  // The kinds of the displays in the order they run, each ended by `end`.
  std::vector<std::string> PlayAll(LoginBonusController& page, const std::function<void(LoginBonusDisplayBase&)>& end) {
    std::vector<std::string> order;
    const auto& displays = page.displays();
    for (const auto& handle : displays) {
      EXPECT_TRUE(RunUntil([&] { return !handle || handle->isRunning(); }));
      if (!handle) break;
      order.push_back(handle->gameObject()->name());
      end(*handle);
      EXPECT_FALSE(handle->gameObject()->activeSelf()) << order.back() << " hides when it ends";
    }
    return order;
  }

  Testing::TempFolder dir;
  std::chrono::system_clock::duration dayShift{};
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_F(LoginBonusPageTest, EveryKindPlaysInTheFixedOrderAndTheLastTapLandsOnTheHomePage) {
  auto param = Login();
  ASSERT_NE(param, nullptr) << "the first login of the next day brings the bonuses";
  EXPECT_EQ(param->changeSceneMask, "not_change");
  // The birthday bonus lasts one day: the first run's home page had it.
  EXPECT_EQ(param->Login->Bonus.size(), 3u);
  LoginBonusController* page = Open(param);
  ASSERT_NE(page, nullptr);
  const auto paths = page->AssetPaths();
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size()) << "each bundle once";

  bool first = true;
  const auto order = PlayAll(*page, [&](LoginBonusDisplayBase& display) {
    const std::string tap = Engine::UIDriver::PathOf(display.gameObject()) + "/TapArea";
    if (first) {
      ASSERT_TRUE(Engine::UIDriver::Tap(tap));
      session->Step();
      EXPECT_TRUE(display.isRunning()) << "a tap during the entrance does nothing";
      first = false;
    }
    ASSERT_TRUE(RunUntil([&] { return display.IsLastTap; })) << "the entrance ends";
    if (LoginBonusItem* today = display.todayItem()) {
      EXPECT_TRUE(today->isGot()) << "today's reward is stamped";
    }
    ASSERT_TRUE(Engine::UIDriver::Tap(tap));
    session->Step();
  });
  EXPECT_EQ(order, (std::vector<std::string>{"Beginner_1", "Limited_2", "Daily_3"}));
  EXPECT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; }));
}

TEST_F(LoginBonusPageTest, TheBackKeyEndsEachDisplayAtOnce) {
  LoginBonusController* page = Open(Login());
  ASSERT_NE(page, nullptr);
  const auto order = PlayAll(*page, [&](LoginBonusDisplayBase& display) {
    EXPECT_FALSE(display.IsLastTap);
    ASSERT_TRUE(PressBackAndRunUntil([&] { return !display.isRunning(); }));
  });
  EXPECT_EQ(order.size(), 3u);
  EXPECT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; }));
}

TEST_F(LoginBonusPageTest, ASecondLoginOnTheSameDayBringsNoPage) {
  ASSERT_NE(Login(), nullptr);
  EXPECT_EQ(Login(), nullptr) << "no login record and no rewards the second time";
}

TEST_F(LoginBonusPageTest, AParameterWithoutALoginRecordGoesOnToTheHomePage) {
  auto param = std::make_shared<App::LoginBonusParam>();
  param->changeSceneMask = "not_change";
  LoginBonusController* page = Open(param);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->displays().empty());
  EXPECT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; }));
}

// The stamp that comes down on today's reward plays its animator's "Push"
// state and only its end (the state's last moment) marks the day as
// received: the display waits for the animation, not a moment less.
TEST_F(LoginBonusPageTest, TodaysStampWaitsForTheEndOfItsPushAnimation) {
  LoginBonusController* page = Open(Login());
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->displays().empty());
  LoginBonusDisplayBase* first = page->displays().front().get();
  LoginBonusItem* stamp = nullptr;
  const auto pushing = [&] {
    for (LoginBonusItem* item : Engine::Runtime::Current().FindObjectsOfType<LoginBonusItem>()) {
      const Engine::Animator* animator = item->GetComponent<Engine::Animator>();
      if (animator && animator->GetCurrentAnimatorStateInfo().IsName("Push")) stamp = item;
    }
    return stamp != nullptr;
  };
  ASSERT_TRUE(RunUntil(pushing)) << "the stamp plays its push";
  LoginBonusItem* today = first->todayItem();
  ASSERT_NE(today, nullptr);
  const Engine::Animator* animator = stamp->GetComponent<Engine::Animator>();
  const double length = animator->GetCurrentAnimatorStateInfo().length;
  EXPECT_GT(length, 0.5) << "the push has a length of its own";
  const double started = Engine::Time::time();
  EXPECT_FALSE(today->isGot());
  ASSERT_TRUE(RunUntil([&] { return today->isGot(); })) << "the push ends and the day is stamped";
  // Started within the frame before it was seen; ended in the frame after
  // the state's end.
  EXPECT_GE(Engine::Time::time() - started + 1.0 / 30, length) << "not before the push ended";
  EXPECT_LE(Engine::Time::time() - started, length + 0.2);
  EXPECT_EQ(animator->unreceivedEvents(), 0);
}

// A picture download that never ends: the page's own wait ends and the
// first display runs with its layout pictures, and the download's time
// limit brings the asset subsystem's retry question; nothing waits for
// ever.
TEST_F(LoginBonusPageTest, PicturesThatNeverArriveStillLetTheDisplaysRun) {
  auto param = Login();
  ASSERT_NE(param, nullptr);
  // The daily display draws its member at random, and the first run's may
  // have been the same one: no member picture is left in the cache, so the
  // page has something to download whichever member it draws.
  auto& bundles = Networking::DownloadAsset::DownloadAssetManager::assetBundleManager();
  const auto& catalog = bundles.partial().bundleCatalog();
  ASSERT_TRUE(catalog);
  for (const std::string& key : catalog->keys()) {
    if (key.starts_with("partial/textures/zemra/member/")) bundles.DestoryCache(key);
  }
  Server::FaultSwitches& faults = session->services()->store().Faults();
  Server::Fault stall = Server::Fault::StallUntilReleased();
  stall.count = Server::Fault::kUntilCleared;
  faults.Add(stall);
  LoginBonusController* page = Open(param);
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->displays().empty());
  LoginBonusDisplayBase* first = page->displays().front().get();
  ASSERT_TRUE(RunUntil([&] { return first->isRunning(); })) << "the first display starts without its pictures";
  EXPECT_TRUE(RunUntil([&] { return first->IsLastTap; })) << "and plays its entrance to the end";
  EXPECT_TRUE(RunUntil([&] { return !session->TapScope().empty(); })) << "the download's time limit asks to retry";
  faults.Clear();
  faults.ReleaseStalls();
}

}  // namespace
}  // namespace Velmo::Pages::LoginBonus
