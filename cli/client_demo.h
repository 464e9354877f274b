// The client's start against a game server: the start-up sequence, a new
// player registered when none is stored, then the app's login (session,
// the player's record merged into the player-state store, the behaviour
// log, the after-login steps) until it reaches the home page "mypage", the
// initial download prompt or the bundle popups, printing each step and each exchange (path,
// result code, whether the call was signed and the answer's signature
// checked). Drives its own runtime frame by frame; no secret is printed.
#pragma once

#include <ostream>
#include <string>

namespace Velmo::Cli {

struct DemoOptions {
  std::string baseUrl;       // the game API's address
  std::string caFile;        // CA to trust; empty for the system store
  std::string publicKeyXml;  // the server's mask key; empty for the built-in one
  std::string nickName = "Velmo";
  std::string contentDir;  // the share folder (its built-in layouts)
};

// 0 when the login reached the home page, the download prompt or the
// bundle popups (which come from an asset store the demo does not run), 1
// otherwise.
int RunClientDemo(const DemoOptions& options, std::ostream& out);

}  // namespace Velmo::Cli
