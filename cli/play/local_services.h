// The servers a play session talks to, both on 127.0.0.1 inside this
// process: the local game server, and an asset store whose tree is written
// into the data folder at start-up from fixed contents (the master package
// with the shipped texts and a music table, the page bundles of the
// repository's layouts/bundles folder, a common bundle, the opening movie,
// one music track and the settings file), so a run in a new data folder
// begins from a fresh install and fetches the same files and bytes. The
// game server keeps its players in the data folder as well.
#pragma once

#include <memory>
#include <string>

#include "tools/asset_store_fixture.h"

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

  // False with `error` set when a server did not start or the store tree
  // could not be written below `dataDir`.
  bool Start(const std::string& dataDir, std::string& error);
  void Stop();

  Server::GameServer& server() const { return *server_; }
  Server::AssetStore& store() const { return *store_; }
  const std::string& resourceVersion() const { return written_.resourceVersion; }

 private:
  std::unique_ptr<Server::GameServer> server_;
  std::unique_ptr<Server::AssetStore> store_;
  Tools::WrittenAssetStore written_;
};

// The store contents; `settingsJson` becomes the settings file of this
// app version.
Tools::AssetStoreFixture FirstRunStore(const std::string& settingsJson);

}  // namespace Velmo::Cli::Play
