// The story page's test fixture: a fresh install that has played the first
// run to the home page against the local game server and asset store of the
// built content set, with helpers that open a story and step the app.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "pages/story/story/story_top_controller.h"
#include "server/game_server.h"
#include "story/play/story_manager.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Pages::Story {

constexpr int kMaxFrames = 30 * 120;

class StoryPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CliTests::PlayedSession played =
        CliTests::PlayScriptOnce(dir.path() + "/data", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT, {});
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
    ASSERT_EQ(session->CurrentPage(), "mypage") << played.transcript;
  }
  void TearDown() override {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool RunUntil(const std::function<bool()>& done, double minSeconds = 0) {
    return CliTests::StepUntil(*session, done, kMaxFrames, minSeconds);
  }
  // A popup's buttons take taps once its opening has run.
  void Settle() {
    int frames = 0;
    RunUntil([&] { return ++frames > 30; });
  }
  Server::GameServer& server() { return session->services()->server(); }
  std::vector<Server::RequestRecord> Requests(const std::string& path) {
    std::vector<Server::RequestRecord> found;
    for (const auto& record : server().Log().Entries()) {
      if (record.path == path) found.push_back(record);
    }
    return found;
  }
  StoryTopController* Page() { return Engine::Runtime::Current().FindObjectOfType<StoryTopController>(); }
  bool Playing() { return Game::Story::StoryManager::exists() && Game::Story::StoryManager::instance().isPlaying(); }
  void Open(std::shared_ptr<StoryParam> param) {
    Settle();
    Game::AppliSceneManager::instance().ChangePageSceneHistory(StoryParam::kPageName, std::move(param));
    // The page's layout is read off the disk on the way.
    constexpr double kLoadSeconds = 30;
    ASSERT_TRUE(RunUntil([&] { return Page() != nullptr; }, kLoadSeconds)) << Dump();
  }

  std::string Dump() {
    std::string out =
        "page " + session->CurrentPage() +
        (Page() ? " failure=" + Page()->failure() + " ended=" + std::to_string(Page()->endReported()) : std::string()) +
        ";";
    for (const auto& record : server().Log().Entries()) out += " " + record.path;
    return out;
  }
  Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
};

}  // namespace Velmo::Pages::Story
