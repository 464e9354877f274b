// A fresh install played by a script to where it ends, the session left
// open for the test to go on from: the start of every test that needs a
// logged-in app on the home page.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "cli/play/app_session.h"
#include "cli/play/play_loop.h"
#include "engine/io/app_folders.h"
#include "server/server_options.h"
#include "tests/cli/client_state.h"
#include "tests/cli/run_snapshot.h"

namespace Velmo::CliTests {

struct PlayedSession {
  std::unique_ptr<Cli::Play::AppSession> session;
  int status = -1;
  std::string transcript;
};

inline Cli::Play::AppSessionOptions ScriptOptions(const std::string& script, const std::string& content,
                                                  Cli::Play::AppSessionOptions options) {
  options.contentDir = content;
  if (ScriptHeaderNames(script, "--past-tutorial"))
    options.newPlayerTutorialStep = Server::GameServerOptions::kTutorialDone;
  if (!options.outcomeSeed) options.outcomeSeed = 1;  // a script replays the same dice
  return options;
}

// The app's folders go below `folder`; `content` is the share folder.
inline PlayedSession PlayScript(const std::string& folder, const std::string& content, const std::string& scriptFile,
                                Cli::Play::AppSessionOptions options = {}) {
  ResetClientState();
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder + "/app"));
  options.dataDir = folder;
  const std::string script = ReadWhole(scriptFile);
  options = ScriptOptions(script, content, std::move(options));
  PlayedSession played;
  played.session = std::make_unique<Cli::Play::AppSession>(options);
  std::istringstream in(script);
  std::ostringstream out;
  played.status = Cli::Play::RunPlay(*played.session, in, out, Cli::Play::PlayOptions{});
  played.transcript = out.str();
  return played;
}

// As PlayScript, for the run a test program's fixtures start from: played
// once in the process and put back for each later test (run_snapshot.h).
inline PlayedSession PlayScriptOnce(const std::string& folder, const std::string& content,
                                    const std::string& scriptFile, Cli::Play::AppSessionOptions options = {}) {
  const std::string script = ReadWhole(scriptFile);
  SnapshotRun run = PlayOnce(folder, script, ScriptOptions(script, content, std::move(options)), nullptr);
  return PlayedSession{std::move(run.session), run.status, std::move(run.transcript)};
}

// Steps the session until `done` holds, or `maxFrames` frames have passed
// and at least `minSeconds` of wall time with them (a frame waits for the
// sockets, not for the app's worker threads, so on a loaded machine a frame
// count alone can run out while a file is still being read).
inline bool StepUntil(Cli::Play::PlaySession& session, const std::function<bool()>& done, int maxFrames,
                      double minSeconds = 0) {
  const auto start = std::chrono::steady_clock::now();
  const auto waited = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  for (int frame = 0; frame < maxFrames || waited() < minSeconds; ++frame) {
    if (done()) return true;
    session.Step();
  }
  return done();
}

}  // namespace Velmo::CliTests
