// The play session over what the client has today: a runtime of 30 frames a
// second, the popup kit with its built-in popups, the scene manager with
// the stand-in title and home pages, the API client and the initial bundle
// group, against the local game server and an asset store both started on
// 127.0.0.1 inside this process. The store's tree is written at start-up
// into the data folder, so every run begins from a fresh install.
#pragma once

#include <memory>
#include <string>

#include "cli/play/play_session.h"

namespace Velmo::Engine {
class Runtime;
}
namespace Velmo::Server {
class AssetStore;
class GameServer;
}  // namespace Velmo::Server

namespace Velmo::Cli::Play {

class FirstRunFlow;

struct CoreSessionOptions {
  std::string dataDir;  // the app's folders are set up by the caller; the store goes below
  std::string nickName = "Velmo";
};

class CoreSession : public PlaySession {
 public:
  explicit CoreSession(CoreSessionOptions options);
  ~CoreSession() override;
  CoreSession(const CoreSession&) = delete;
  CoreSession& operator=(const CoreSession&) = delete;

  bool Start(std::string& error) override;
  void Step() override;
  double FrameSeconds() const override;
  bool IsBusy() const override;
  std::string CurrentPage() const override;
  std::optional<DownloadProgress> Progress() const override;

 private:
  bool StartServers(std::string& error);
  void Shutdown();

  CoreSessionOptions options_;
  std::unique_ptr<Server::GameServer> server_;
  std::unique_ptr<Server::AssetStore> store_;
  std::unique_ptr<Engine::Runtime> runtime_;
  std::unique_ptr<FirstRunFlow> flow_;
};

}  // namespace Velmo::Cli::Play
