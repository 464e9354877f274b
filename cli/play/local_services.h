// The servers a play session talks to, both on 127.0.0.1 inside this
// process, run from the share folder: the local game server, with its
// certificates, keys and fixtures from the folder's "server" part and its
// players kept in the data folder (so a run with --data of a folder used
// before logs in with the stored account), and the asset store serving the
// folder's store tree, whose settings file names the two servers. A run in
// a new data folder begins as a fresh install and fetches the same files
// and bytes every time.
#pragma once

#include <cstdint>
#include <functional>

#include <chrono>

#include <memory>
#include <optional>
#include <string>

namespace Velmo::Server {
class AssetStore;
class GameServer;
}  // namespace Velmo::Server

namespace Velmo::Cli::Play {

class LocalServices {
 public:
  LocalServices();
  ~LocalServices();
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  // False with `error` set when a server did not start or the content
  // folder lacks what they serve.
  // With `fixturePlayer` each new player's first user info is filled from
  // the folder's user-info fixture (600 cards, every table filled).
  // The tutorial step the server registers new players at (0: the whole
  // first-run tutorial); set before Start.
  std::int64_t newPlayerTutorialStep = 0;
  // The seed of the game server's dice (none: a fresh one); set before Start.
  std::optional<std::uint64_t> outcomeSeed;
  bool Start(const std::string& dataDir, const std::string& contentDir, std::string& error, bool fixturePlayer = false,
             std::function<std::chrono::system_clock::time_point()> clock = nullptr);
  void Stop();

  Server::GameServer& server() const { return *server_; }
  Server::AssetStore& store() const { return *store_; }
  // The resource version of the content's store tree.
  std::string resourceVersion() const;

 private:
  std::unique_ptr<Server::GameServer> server_;
  std::unique_ptr<Server::AssetStore> store_;
};

}  // namespace Velmo::Cli::Play
