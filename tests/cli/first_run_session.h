// A fresh install played by a script to where it ends, the session left
// open for the test to go on from: the start of every test that needs a
// logged-in app on the home page.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "cli/play/app_session.h"
#include "cli/play/play_loop.h"
#include "engine/io/app_folders.h"
#include "server/server_options.h"
#include "tests/cli/client_state.h"

namespace Velmo::CliTests {

struct PlayedSession {
  std::unique_ptr<Cli::Play::AppSession> session;
  int status = -1;
  std::string transcript;
};

// The app's folders go below `folder`; `content` is the share folder.
inline PlayedSession PlayScript(const std::string& folder, const std::string& content, const std::string& scriptFile,
                                Cli::Play::AppSessionOptions options = {}) {
  ResetClientState();
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder + "/app"));
  options.dataDir = folder;
  options.contentDir = content;
  const std::string script = ReadWhole(scriptFile);
  if (ScriptHeaderNames(script, "--past-tutorial"))
    options.newPlayerTutorialStep = Server::GameServerOptions::kTutorialDone;
  if (!options.outcomeSeed) options.outcomeSeed = 1;  // a script replays the same dice
  PlayedSession played;
  played.session = std::make_unique<Cli::Play::AppSession>(options);
  std::istringstream in(script);
  std::ostringstream out;
  played.status = Cli::Play::RunPlay(*played.session, in, out, Cli::Play::PlayOptions{});
  played.transcript = out.str();
  return played;
}

// Steps the session until `done` holds or `maxFrames` frames have passed.
inline bool StepUntil(Cli::Play::PlaySession& session, const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    session.Step();
  }
  return done();
}

}  // namespace Velmo::CliTests
