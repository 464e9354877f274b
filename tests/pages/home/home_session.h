// A fresh install played through the checked-in first-run script to the
// home page, with the local servers of the session reachable: the session
// is left open so a test goes on from the home page. Before the script
// runs, a test may add fields to the server's answers (a running work, a
// login without bonus) through `beforeScript`.
#pragma once

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "cli/play/play_loop.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/scene/scene_scan.h"
#include "server/answer_additions.h"
#include "server/game_server.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/cli/hooked_session.h"
#include "tests/cli/run_snapshot.h"
#include "ui/popup_base.h"
#include "ui/popup_manager.h"

namespace Velmo::HomeTests {

// The live page of type T, once the navigator shows one.
template <class T>
T* LivePage() {
  for (const auto& found : Game::SceneScan::Find<T>()) {
    if (T* page = found.get(); page && page->gameObject()->activeInHierarchy()) return page;
  }
  return nullptr;
}

// The object of the popup on top, once one is open.
inline Engine::GameObject* TopPopup() {
  auto* top = dynamic_cast<Engine::Component*>(UI::PopupManager::instance().currentPopup());
  return top ? top->gameObject() : nullptr;
}

// The popup on top is shown and its opening has ended: it takes taps. A
// popup pushed over another opens once the other has closed.
inline bool TopIsReady() {
  auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
  return top && top->gameObject()->activeInHierarchy() && !top->isDoingAnimation();
}

using HookedSession = CliTests::HookedSession;

struct HomeSession {
  std::unique_ptr<HookedSession> session;
  int status = -1;
  std::string transcript;

  Server::GameServer& server() const { return session->services()->server(); }
  // The paths the server was asked for, in order.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& record : server().Log().Entries()) paths.push_back(record.path);
    return paths;
  }
  // Steps until `done` holds, or `maxFrames` have passed and at least
  // `minSeconds` of wall time with them (CliTests::StepUntil).
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 900, double minSeconds = 0) {
    return CliTests::StepUntil(*session, done, maxFrames, minSeconds);
  }
  // Steps to the home page's forced information, closing the day's appeal
  // on the way when it shows (without its action; the first run's back
  // keys close it when no login bonus page came between).
  bool WaitForForcedInformation() {
    // The entry reads the information's pictures off the disk on the way.
    constexpr double kEntrySeconds = 30;
    const auto shown = [](const char* path) {
      const Engine::GameObject* popup = Engine::UIDriver::Find(path);
      return popup && popup->activeInHierarchy();
    };
    if (!StepUntil(
            [&] {
              return (shown("PopupManager/MypageAppealPopup") || shown("PopupManager/InformationPopup")) &&
                     !session->IsBusy();
            },
            900, kEntrySeconds)) {
      std::cerr << "the home page's entry popups did not show; the screen:\n" << Engine::UIDump::Dump();
      return false;
    }
    if (shown("PopupManager/MypageAppealPopup") &&
        !Engine::UIDriver::Tap("PopupManager/MypageAppealPopup/PopupBody/CloseButton"))
      return false;
    const bool reached = StepUntil(
        [&] {
          return shown("PopupManager/InformationPopup") && !shown("PopupManager/MypageAppealPopup") &&
                 Engine::UIDriver::IsReachable(
                     Engine::UIDriver::Find("PopupManager/InformationPopup/PopupBody/CloseButton")) &&
                 !session->IsBusy();
        },
        900, kEntrySeconds);
    if (!reached) std::cerr << "the home page's information did not show; the screen:\n" << Engine::UIDump::Dump();
    return reached;
  }
};

// The answers of a login without a login bonus, for the entries that must
// reach the home page itself.
inline void NoLoginBonus(Server::GameServer& server) {
  Server::AddAnswerFields(server.Handlers(), "user/login", {{"Reward", boost::json::array{}}});
}

// With `once` the run is played once in the test program and put back for
// each later test that asks for the same run (tests/cli/run_snapshot.h).
inline HomeSession PlayText(const std::string& folder, bool fixturePlayer, const std::string& script,
                            std::function<void(Server::GameServer&)> beforeScript, bool once = false) {
  Cli::Play::AppSessionOptions options;
  options.outcomeSeed = 1;
  options.contentDir = VELMO_SHARE_DIR;
  options.fixturePlayer = fixturePlayer;
  if (CliTests::ScriptHeaderNames(script, "--past-tutorial"))
    options.newPlayerTutorialStep = Server::GameServerOptions::kTutorialDone;
  if (once) {
    CliTests::SnapshotRun run = CliTests::PlayOnce(folder, script, options, beforeScript);
    return HomeSession{std::move(run.session), run.status, std::move(run.transcript)};
  }
  CliTests::ResetClientState();
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder + "/app"));
  options.dataDir = folder;
  HomeSession played;
  played.session = std::make_unique<HookedSession>(options, std::move(beforeScript));
  std::istringstream in(script);
  std::ostringstream out;
  played.status = Cli::Play::RunPlay(*played.session, in, out, Cli::Play::PlayOptions{});
  played.transcript = out.str();
  return played;
}

inline HomeSession PlayScript(const std::string& folder, bool fixturePlayer, const std::string& scriptFile,
                              std::function<void(Server::GameServer&)> beforeScript = NoLoginBonus, bool once = false) {
  return PlayText(folder, fixturePlayer, CliTests::ReadWhole(scriptFile), std::move(beforeScript), once);
}

// The first run to the home page, once per test program (see PlayText).
// Its script ends with the back keys that pass the first login's bonus
// displays; with a `beforeScript` (which keeps the login bonus away:
// NoLoginBonus) there are none to pass, so they are left out and the home
// page's entry popups wait for the test.
inline HomeSession PlayToHome(const std::string& folder, bool fixturePlayer,
                              std::function<void(Server::GameServer&)> beforeScript = NoLoginBonus) {
  std::string script = CliTests::ReadWhole(VELMO_FIRST_RUN_SCRIPT);
  if (beforeScript) {
    while (script.ends_with("back\n")) script.resize(script.size() - 5);
  }
  return PlayText(folder, fixturePlayer, script, std::move(beforeScript), true);
}

}  // namespace Velmo::HomeTests
