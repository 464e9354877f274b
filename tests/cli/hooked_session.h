// A play session whose game server is handed to hooks once both servers
// run and before the client's first frame: a test adds fields to the
// server's answers (a running work, a login without bonus) or puts back
// the server's state of an earlier run.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "server/game_server.h"

namespace Velmo::CliTests {

using ServerHook = std::function<void(Server::GameServer&)>;

class HookedSession : public Cli::Play::AppSession {
 public:
  HookedSession(Cli::Play::AppSessionOptions options, ServerHook hook) : AppSession(std::move(options)) {
    AddHook(std::move(hook));
  }
  // Hooks run in the order added.
  void AddHook(ServerHook hook) {
    if (hook) hooks_.push_back(std::move(hook));
  }
  bool Start(std::string& error) override {
    if (!AppSession::Start(error)) return false;
    for (const ServerHook& hook : hooks_) hook(services()->server());
    return true;
  }

 private:
  std::vector<ServerHook> hooks_;
};

}  // namespace Velmo::CliTests
