// The app's start-up as `velmo play` runs it (AppliController over the
// local game server and asset store), and the host's pause notice after
// the first-run script reached the home page: the order of the start-up's
// steps, what they set on the host, and what going to the background and
// returning send, read from the game server's request log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/api/appli_api_manager.h"
#include "app/shell/appli_controller.h"
#include "boot/app_boot.h"
#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "cli/play/play_loop.h"
#include "engine/core/camera.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "engine/web/system_opener.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/scene_object_manager.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/dto_message.h"
#include "masterdata/message_services.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "player/store/user_data.h"
#include "server/game_server.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/ui_settings.h"

namespace {

using namespace Velmo;
using CliTests::ReadWhole;
using CliTests::ResetClientState;
namespace fs = std::filesystem;

// The limit Settle passes on: 30 * 60 = 1800 frames, one minute of game time at the 30 frames a
// second the start-up sets.
constexpr int kMaxFrames = 30 * 60;

class AppPauseTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so the whole first-run script is played again
  // every time, in a data folder of its own. A fatal failure here skips the test's body but still
  // runs TearDown.
  void SetUp() override {
    CliTests::PlayedSession played =
        CliTests::PlayScriptOnce(dir.path() + "/data", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
    // Ownership passes to the fixture before the checks below, so the session outlives the local
    // result, and TearDown destroys it even when one of them fails.
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
    ASSERT_EQ(session->CurrentPage(), "mypage") << played.transcript;
    ASSERT_TRUE(App::AppliAPIManager::instance().IsLogined());
  }
  // The session goes first, while the client's process-wide state is still in place; only then is
  // that state reset. The folder roots need their own call, because ResetClientState leaves them
  // alone.
  void TearDown() override {
    session.reset();
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  // Returns whether the session came to rest, so callers assert on it before they read the log:
  // requests still under way would otherwise be missing from it.
  bool Settle() {
    return CliTests::StepUntil(
        *session, [this] { return !session->IsBusy(); }, kMaxFrames);
  }
  Server::GameServer& server() { return session->services()->server(); }
  // Serves as a mark: taken before an action and handed to ExchangesSince, it leaves out whatever
  // the start-up and earlier steps sent.
  std::size_t LogSize() { return server().Log().Entries().size(); }
  // The exchanges since `from`: the path, and the behaviour's name for a
  // behaviour log.
  std::vector<std::string> ExchangesSince(std::size_t from) {
    std::vector<std::string> out;
    const auto entries = server().Log().Entries();
    for (std::size_t i = from; i < entries.size(); ++i) {
      std::string line = entries[i].path;
      // A post of {"type": "background"} gives "log/behavior background". With the type missing or
      // not a string, the bare path stays.
      if (line == "log/behavior" && entries[i].post.is_object())
        if (const auto* type = entries[i].post.as_object().if_contains("type"); type && type->is_string())
          line += " " + std::string(type->as_string());
      out.push_back(line);
    }
    return out;
  }
  // Raises the notice directly and runs no frame, so what a handler does at once can be checked
  // before the next step.
  void Notify(bool pause) { Engine::Runtime::Current().NotifyPause(pause); }

  // Declared before the session, so it is destroyed after it: the data folder lives under this
  // path.
  Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_F(AppPauseTest, TheStartUpRunsItsStepsInOrderAndSetsTheHost) {
  const std::vector<std::string> expected = {
      "host",         "master data loader", "download queue",  "built-in popups", "API client",   "framework records",
      "app settings", "camera fit",         "multi-touch off", "sleep timeout",   "app services", "title page"};
  // This is a copy, so taking a step out of it below leaves the app's own record as it was.
  std::vector<std::string> steps = App::AppBoot::StartUpSteps();
  // The sound manager, where the app carries one, sits between the input
  // and the sleep timeout; the rest keep their order.
  std::erase(steps, "sound manager");
  // Compares the whole list, so a missing, added or swapped step fails.
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(Engine::Device::vSyncCount(), 0);
  EXPECT_EQ(Engine::Device::targetFrameRate(), 30);
  EXPECT_FALSE(Engine::Device::multiTouchEnabled());
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepSystemSetting);
}

TEST_F(AppPauseTest, GoingToTheBackgroundAndReturningAreReported) {
  // Requests left from the first run must reach the log before the mark is taken, or they would
  // count as the notice's.
  ASSERT_TRUE(Settle());
  std::size_t from = LogSize();
  Notify(true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ExchangesSince(from), std::vector<std::string>{"log/behavior background"});

  // A new mark, so the background log just checked isn't counted again.
  from = LogSize();
  Notify(false);
  // Read before any frame runs: the notice itself has to mark the player, not a later step.
  EXPECT_TRUE(Player::UserData::IsDirty());
  ASSERT_TRUE(Settle());
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ExchangesSince(from), (std::vector<std::string>{"time/get", "log/behavior return"}))
      << "the time request goes before the return log";
}

TEST_F(AppPauseTest, AfterTheLogoutNothingIsSentButReturningMarksThePlayer) {
  ASSERT_TRUE(Settle());
  // Clears just the login flag; the player's data stays loaded, which is why returning can still
  // mark it.
  App::AppliAPIManager::instance().set_IsLogined(false);
  const std::size_t from = LogSize();
  Notify(true);
  // One frame between the two notices gives anything queued by the first a chance to go out and
  // show in the log.
  session->Step();
  Notify(false);
  EXPECT_TRUE(Player::UserData::IsDirty()) << "a player record is held";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ExchangesSince(from), std::vector<std::string>{});
}

TEST_F(AppPauseTest, AfterTheServiceEndNothingIsSentButReturningMarksThePlayer) {
  ASSERT_TRUE(Settle());
  // The built-in service end (constant 66) has passed on the server clock.
  ASSERT_TRUE(Game::GameDateTime::Reset("2099-03-01 00:00:00"));
  const std::size_t from = LogSize();
  Notify(true);
  // Checked with no frame run since the notice, so a request that was queued but not yet sent
  // would show here. The log check at the end covers the sent ones.
  EXPECT_EQ(Game::APIManager::instance().QueuedCount(), 0u);
  Notify(false);
  EXPECT_TRUE(Player::UserData::IsDirty());
  EXPECT_EQ(Game::APIManager::instance().QueuedCount(), 0u);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ExchangesSince(from), std::vector<std::string>{});
}

TEST_F(AppPauseTest, ABuiltInTableIsReadAfreshOnEachCall) {
  using ::DTO::DTOMessageContainer;
  const auto first = App::AppliController::LoadMasterDataFromResources<DTOMessageContainer>("message");
  const auto second = App::AppliController::LoadMasterDataFromResources<DTOMessageContainer>("message");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both results are still held here, so equal addresses could only mean a shared container, not
  // memory used again.
  EXPECT_NE(first, second) << "no cache: two calls, two containers";
  EXPECT_EQ(App::AppliController::LoadMasterDataFromResources<DTOMessageContainer>("no_such_table"), nullptr);
}

}  // namespace
