// A play script's run from a fresh install to the home page, played once
// per test program and put back for every later test that asks for the
// same run: the same script, share folder, options and server hook.
//
// The first run watches the game server's logins. Its last login is where
// the fresh install's path (terms, registration, the download) has ended:
// the players and the dice as that login found them, the request log
// before it, and the script's commands after it are kept, with a copy of
// the data folder once the run has ended. A later run copies the folder
// into its own, starts its servers with those players and dice, taps the
// title's start (the stored account logs in, as the first run's last
// login did, with the same answers) and plays the kept commands. The
// request log is then the first run's before that login and this run's
// from it on, and the transcript and status are the first run's. A run
// with a server clock, a start date, faults or a hook that is not a plain
// function is never kept: it is played whole every time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "cli/play/play_loop.h"
#include "engine/io/app_folders.h"
#include "server/game_server.h"
#include "server/player_context.h"
#include "tests/cli/client_state.h"
#include "tests/cli/hooked_session.h"

namespace Velmo::CliTests {

struct SnapshotRun {
  std::unique_ptr<HookedSession> session;
  int status = -1;
  std::string transcript;
};

namespace RunSnapshots {

namespace fs = std::filesystem;

// The game server as a login found it, before the login changed anything.
struct LoginMoment {
  std::mutex mutex;
  bool taken = false;
  std::vector<Server::Player> players;
  std::optional<Server::OutcomeRandom> dice;
  std::size_t logSize = 0;

  void Take(Server::GameServer& server) {
    std::lock_guard lock(mutex);
    taken = true;
    players.clear();
    for (const std::string& id : server.Players().PlayerIds()) {
      if (std::optional<Server::Player> player = server.Players().Find(id)) players.push_back(std::move(*player));
    }
    dice.emplace(server.Outcomes());
    logSize = server.Log().Size();
  }
};

struct Snapshot {
  std::string folder;  // the data folder at the end of the first run
  int status = -1;
  std::string transcript;
  std::vector<Server::Player> players;
  std::optional<Server::OutcomeRandom> dice;
  std::vector<Server::RequestRecord> logBefore;
  std::string replay;  // the title's start tap, then the commands after the last login
};

// The kept runs of this process, their folders under one temporary folder
// removed when the process ends.
class Store {
 public:
  static Store& Instance() {
    static Store store;
    return store;
  }
  ~Store() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  std::string NewFolder() {
    if (root_.empty()) {
      std::string pattern = (fs::temp_directory_path() / "velmo-runs-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) return {};
      root_ = pattern;
    }
    return (fs::path(root_) / std::to_string(++count_)).string();
  }
  std::map<std::string, Snapshot>& snapshots() { return snapshots_; }

 private:
  Store() = default;
  std::string root_;
  int count_ = 0;
  std::map<std::string, Snapshot> snapshots_;
};

// Hands out a script a line at a time, saying which line is asked for
// next: the play loop reads a command only once the one before settled.
class LineFeed : public std::streambuf {
 public:
  LineFeed(const std::vector<std::string>& lines, std::function<void(std::size_t)> onLine)
      : lines_(lines), onLine_(std::move(onLine)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ >= lines_.size()) return traits_type::eof();
    onLine_(next_);
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  const std::vector<std::string>& lines_;
  std::function<void(std::size_t)> onLine_;
  std::size_t next_ = 0;
  std::string current_;
};

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline bool IsCommand(const std::string& line) { return !line.empty() && line.front() != '#'; }

// The run's key, or nothing when the run is not to be kept.
inline std::optional<std::string> KeyOf(const std::string& script, const Cli::Play::AppSessionOptions& options,
                                        const ServerHook& hook) {
  if (options.serverClock || options.startDate || !options.faults.empty()) return std::nullopt;
  using HookFunction = void (*)(Server::GameServer&);
  const HookFunction* function = hook ? hook.target<HookFunction>() : nullptr;
  if (hook && !function) return std::nullopt;
  std::ostringstream key;
  key << options.contentDir << '\n'
      << options.fixturePlayer << ' ' << options.newPlayerTutorialStep << ' '
      << (options.outcomeSeed ? std::to_string(*options.outcomeSeed) : "-") << ' ' << options.randomSeed << ' '
      << reinterpret_cast<std::uintptr_t>(function ? *function : nullptr) << '\n'
      << options.nickName << '\n'
      << script;
  return key.str();
}

// Wraps the server's login so that each login takes the moment first.
inline void WatchLogins(Server::GameServer& server, const std::shared_ptr<LoginMoment>& moment) {
  std::optional<Server::HandlerRegistry::Endpoint> endpoint = server.Handlers().Find("user/login");
  if (!endpoint) return;
  Server::Handler inner = endpoint->handler;
  server.Handlers().Register(
      "user/login",
      [inner = std::move(inner), moment, &server](const boost::json::value& post, Server::PlayerContext& context) {
        moment->Take(server);
        return inner(post, context);
      },
      endpoint->access, endpoint->answers);
}

// The fresh run, kept under `key` when it ended well after a login.
inline SnapshotRun PlayFresh(const std::string& script, const Cli::Play::AppSessionOptions& options,
                             const ServerHook& hook, const std::optional<std::string>& key) {
  SnapshotRun run;
  run.session = std::make_unique<HookedSession>(options, hook);
  auto moment = std::make_shared<LoginMoment>();
  if (key) run.session->AddHook([moment](Server::GameServer& server) { WatchLogins(server, moment); });
  const std::vector<std::string> lines = Lines(script);
  constexpr std::size_t kNotAsked = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> logAt(lines.size(), kNotAsked);
  HookedSession* session = run.session.get();
  LineFeed feed(lines, [&](std::size_t line) {
    logAt[line] = session->services() ? session->services()->server().Log().Size() : 0;
  });
  std::istream in(&feed);
  std::ostringstream out;
  run.status = Cli::Play::RunPlay(*run.session, in, out, Cli::Play::PlayOptions{});
  run.transcript = out.str();
  if (!key || run.status != 0 || !session->services()) return run;

  std::lock_guard lock(moment->mutex);
  if (!moment->taken) return run;
  // The command during which the last login came: the last one asked for
  // before the log reached it.
  std::optional<std::size_t> during;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (logAt[line] != kNotAsked && logAt[line] <= moment->logSize) during = line;
  }
  const auto first = std::find_if(lines.begin(), lines.end(), IsCommand);
  if (!during || first == lines.end()) return run;

  Snapshot snapshot;
  snapshot.folder = Store::Instance().NewFolder();
  std::error_code ec;
  if (snapshot.folder.empty()) return run;
  fs::copy(options.dataDir, snapshot.folder, fs::copy_options::recursive, ec);
  if (ec) return run;
  snapshot.status = run.status;
  snapshot.transcript = run.transcript;
  snapshot.players = moment->players;
  snapshot.dice = moment->dice;
  std::vector<Server::RequestRecord> log = session->services()->server().Log().Entries();
  log.resize(std::min(log.size(), moment->logSize));
  snapshot.logBefore = std::move(log);
  snapshot.replay = *first + "\n";
  for (std::size_t line = *during + 1; line < lines.size(); ++line) snapshot.replay += lines[line] + "\n";
  Store::Instance().snapshots().emplace(*key, std::move(snapshot));
  return run;
}

// A later run from the kept one.
inline SnapshotRun PlayRestored(const Snapshot& snapshot, const Cli::Play::AppSessionOptions& options,
                                const ServerHook& hook) {
  SnapshotRun run;
  std::error_code ec;
  fs::create_directories(options.dataDir, ec);
  fs::copy(snapshot.folder, options.dataDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    run.transcript = "the kept data folder did not copy: " + ec.message() + "\n";
    return run;
  }
  run.session = std::make_unique<HookedSession>(options, hook);
  run.session->AddHook([&snapshot](Server::GameServer& server) {
    server.Players().Clear();
    for (const Server::Player& player : snapshot.players) server.Players().Put(player);
    server.Outcomes() = *snapshot.dice;
    server.Log().Clear();
  });
  std::istringstream in(snapshot.replay);
  std::ostringstream out;
  const int status = Cli::Play::RunPlay(*run.session, in, out, Cli::Play::PlayOptions{});
  if (run.session->services()) {
    Server::RequestLog& log = run.session->services()->server().Log();
    const std::vector<Server::RequestRecord> since = log.Entries();
    const auto login = std::find_if(since.begin(), since.end(), [](const auto& r) { return r.path == "user/login"; });
    log.Clear();
    for (const Server::RequestRecord& record : snapshot.logBefore) log.Add(record);
    for (auto it = login; it != since.end(); ++it) log.Add(*it);
  }
  run.status = status == 0 ? snapshot.status : status;
  run.transcript = snapshot.transcript;
  if (status != 0) run.transcript += "\nthe run from the kept folder:\n" + out.str();
  return run;
}

}  // namespace RunSnapshots

// Plays `script` on a fresh install under `folder` (the app's folders below
// "folder/app"), or puts back the same run made before in this process.
inline SnapshotRun PlayOnce(const std::string& folder, const std::string& script, Cli::Play::AppSessionOptions options,
                            const ServerHook& hook) {
  ResetClientState();
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder + "/app"));
  options.dataDir = folder;
  const std::optional<std::string> key = RunSnapshots::KeyOf(script, options, hook);
  auto& snapshots = RunSnapshots::Store::Instance().snapshots();
  if (key) {
    if (auto kept = snapshots.find(*key); kept != snapshots.end())
      return RunSnapshots::PlayRestored(kept->second, options, hook);
  }
  return RunSnapshots::PlayFresh(script, options, hook, key);
}

}  // namespace Velmo::CliTests
