// The local game server: speaks the client's game API over HTTPS (or plain
// HTTP for debugging) on 127.0.0.1, on a thread of its own from Start until
// Stop. Tests drive it in-process; velmo-server runs it as a program.
#pragma once

#include "server/api_exchange.h"
#include "server/fault_switches.h"
#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"
#include "server/player_store.h"
#include "server/request_log.h"
#include "server/rsa_private_key.h"
#include "server/server_options.h"
#include "server/social_sign_in.h"
#include "server/social_twitter.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Velmo::Server {

class GameServer {
 public:
  explicit GameServer(GameServerOptions options = GameServerOptions::Defaults());
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Loads the keys and the state file, binds and starts serving. False with
  // `error` set when any of it fails; nothing is served then.
  bool Start(std::string* error = nullptr);
  // Releases stalled handlers, stops serving and joins the thread. Safe to
  // call twice or without Start.
  void Stop();
  bool IsRunning() const;

  int Port() const { return port_; }
  // Scheme, address and port, e.g. "https://127.0.0.1:40123".
  std::string Origin() const;
  // The game API's address: requests go to BaseUrl() + "/" + endpoint path.
  std::string BaseUrl() const;
  const std::string& CaFile() const { return options_.caFile; }
  const std::string& PublicKeyXmlFile() const { return options_.publicKeyXmlFile; }
  // The public half of the loaded mask key (after Start).
  std::string PublicKeyXml() const { return maskKey_.PublicKeyXml(); }

  void RegisterHandler(std::string path, Handler handler, EndpointAccess access = EndpointAccess::Session());
  HandlerRegistry& Handlers() { return handlers_; }
  void SetResponseEncryption(ResponseEncryption mode) { exchange_.SetResponseEncryption(mode); }

  FaultSwitches& Faults() { return faults_; }
  RequestLog& Log() { return log_; }
  PlayerStore& Players() { return players_; }
  OutcomeRandom& Outcomes() { return outcomes_; }
  SocialSignIn& SignIn() { return signIn_; }
  SocialTwitter& Twitter() { return twitter_; }
  const MasterTables& Masters() const { return masters_; }

 private:
  void Console(const RequestRecord& record, const ExchangeResponse& response) const;
  void SaveState();

  GameServerOptions options_;
  RsaPrivateKey maskKey_;
  PlayerStore players_;
  HandlerRegistry handlers_;
  FaultSwitches faults_;
  RequestLog log_;
  OutcomeRandom outcomes_;
  SocialSignIn signIn_;
  SocialTwitter twitter_;
  MasterTables masters_;
  ApiExchange exchange_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
  std::mutex stateMutex_;
  int port_ = 0;
};

}  // namespace Velmo::Server
