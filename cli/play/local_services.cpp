#include "cli/play/local_services.h"

#include <filesystem>

#include "server/asset_store.h"
#include "server/content_folder.h"
#include "server/game_server.h"
#include "tools/content_store.h"

namespace Velmo::Cli::Play {

LocalServices::LocalServices() = default;

LocalServices::~LocalServices() { Stop(); }

std::string LocalServices::resourceVersion() const { return std::string(Tools::kContentResourceVersion); }

bool LocalServices::Start(const std::string& dataDir, const std::string& contentDir, std::string& error,
                          bool fixturePlayer, std::function<std::chrono::system_clock::time_point()> clock) {
  if (std::string problem = Server::CheckContentFolder(contentDir); !problem.empty()) {
    error = std::move(problem);
    return false;
  }
  Server::SetFixturesDir(contentDir + "/server");
  Server::SetMasterDir(contentDir + "/master");
  Server::SetWebDir(contentDir + "/web");
  // The players live in the data folder, so a run that keeps its folder
  // (--data) logs in again with the account it stored.
  Server::GameServerOptions options =
      fixturePlayer ? Server::GameServerOptions::WithFixturePlayer() : Server::GameServerOptions::Defaults();
  options.newPlayerTutorialStep = newPlayerTutorialStep;
  options.outcomeSeed = outcomeSeed;
  std::error_code ec;
  std::filesystem::create_directories(dataDir + "/game-server", ec);
  options.stateFile = dataDir + "/game-server/players.json";
  if (clock) options.clock = std::move(clock);
  server_ = std::make_unique<Server::GameServer>(options);
  if (!server_->Start(&error)) {
    error = "the local game server did not start: " + error;
    return false;
  }
  store_ = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(contentDir + "/store"));
  if (!store_->Start(&error)) {
    error = "the local asset store did not start: " + error;
    return false;
  }
  // The store's address is known once it listens; the settings file that
  // names both servers is served from then on, before any client asks.
  if (!Server::ServeContentSettings(*store_, contentDir, server_->Origin(), error)) {
    error = "the settings file cannot be served: " + error;
    return false;
  }
  return true;
}

void LocalServices::Stop() {
  if (store_) store_->Stop();
  if (server_) server_->Stop();
  store_.reset();
  server_.reset();
}

}  // namespace Velmo::Cli::Play
