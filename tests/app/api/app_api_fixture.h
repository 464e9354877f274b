// Fixture of the app API manager tests: the local game server on 127.0.0.1
// started in-process for each test, fresh app folders, a frame harness and
// the app started as a player starts it (AppBoot over the content set's
// share folder, pointed at the server), with the bundle popups from a
// folder of the repository's layouts in place of an asset store's. The
// texts are the content set's built-in ones. Frames wait on the sockets
// (never on a clock) between steps.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "engine/core/testing/frame_harness.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/network_frames.h"
#include "ui/message_popup.h"

namespace Velmo::AppApiTests {

class AppApiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Another install on the same server: the client's state is put back and
  // started anew with its app folders under `root`.
  void SwitchInstall(const std::filesystem::path& root);

  // Steps frames until `done` holds, waiting for socket activity between.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  void StepFrames(int frames);
  // Whether the server holds back the answer on a connection (the frames
  // need not wait for it).
  ::Velmo::Testing::AnswerHeld HeldByServer();

  // A new player through the app layer; must succeed.
  void Register();
  // Starts the login; `completed` counts the runs of its completion action.
  void StartLogin();
  // Register, then login, until the home page is asked for.
  void LoginToMyPage();

  // The navigator was asked for the home page.
  bool AtMyPage() const;
  // The built-in title page is on screen.
  bool AtTitle() const;

  // The popup on top once its open animation has ended; null when none
  // opens within the frames.
  UI::MessagePopup* WaitTopPopup(int maxFrames = 600);
  std::string TopTitle() const;
  std::string TopText() const;
  std::string TopButton(const std::string& which) const;  // "" when hidden
  bool Tap(const std::string& which);                     // "Positive", "Negative"

  std::vector<Server::RequestRecord> LogFor(const std::string& path) const;
  std::vector<std::string> Paths() const;

  // The app started as a player starts it (AppBoot), its app folders under
  // `root`; and ended.
  void StartClient(const std::filesystem::path& root);
  void StopClient();

  Testing::TempFolder dir;
  std::unique_ptr<Server::GameServer> server;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  int completed = 0;
  bool booted = false;
};

void ResetAppState();

}  // namespace Velmo::AppApiTests
