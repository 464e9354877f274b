// The first run of the client against a game server: register a new
// player, open a session, send one signed call and read the player's record
// into the player-state store (a one-line summary of it), printing each exchange
// (path, result code, whether the call was signed and the answer's
// signature checked). Drives its own runtime frame by frame; no secret is
// printed.
#pragma once

#include <ostream>
#include <string>

namespace Velmo::Cli {

struct DemoOptions {
  std::string baseUrl;       // the game API's address
  std::string caFile;        // CA to trust; empty for the system store
  std::string publicKeyXml;  // the server's mask key; empty for the built-in one
  std::string nickName = "Velmo";
};

// 0 when every exchange succeeded, 1 otherwise.
int RunClientDemo(const DemoOptions& options, std::ostream& out);

}  // namespace Velmo::Cli
