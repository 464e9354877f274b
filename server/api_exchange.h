// One game-API exchange from the server's side, apart from HTTP: checks the
// headers and the caller, takes the envelope (and its encryption) off the
// body, runs the endpoint's handler, and builds the signed answer with any
// fault applied. Called on the worker thread of each request; the game
// logic itself runs one request at a time.
#pragma once

#include "server/fault_switches.h"
#include "server/handler_registry.h"
#include "server/header_map.h"
#include "server/player_store.h"
#include "server/request_log.h"
#include "server/rsa_private_key.h"
#include "server/server_options.h"

#include <boost/json/value.hpp>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Velmo::Server {

struct ExchangeRequest {
  std::string endpointPath;
  HeaderMap headers;
  std::string body;
  int clientPort = -1;  // the port it came from, on the client's side
};

struct ExchangeResponse {
  int status = 200;
  HeaderMap headers;  // without Content-Type, which travels apart
  std::string contentType = "application/json";
  std::string body;
  // A fault the HTTP layer acts out while sending (a drop or a trickle).
  std::optional<Fault> transport;
  // The answer's record before any encryption, for the verbose console.
  boost::json::value record;
};

class ApiExchange {
 public:
  ApiExchange(HandlerRegistry& handlers, PlayerStore& players, FaultSwitches& faults, const RsaPrivateKey& maskKey);

  // Fills `record` with what the log keeps of the exchange.
  ExchangeResponse Handle(const ExchangeRequest& request, RequestRecord& record);

  void SetResponseEncryption(ResponseEncryption mode) { encryption_ = mode; }
  // Whether a request id answered before in the player's session is
  // refused (on by default; see GameServerOptions::refuseReplays).
  void SetRefuseReplays(bool refuse) { refuseReplays_ = refuse; }
  void SetClock(ServerClock clock) { clock_ = std::move(clock); }
  // Called, inside the game-logic lock, after a handler changed a player.
  void SetOnPlayersChanged(std::function<void()> callback) { onPlayersChanged_ = std::move(callback); }

 private:
  struct Answer;

  Answer Process(const ExchangeRequest& request, const std::optional<Fault>& fault, RequestRecord& record);
  ExchangeResponse Render(const Answer& answer, RequestRecord& record) const;
  std::string Now() const;

  HandlerRegistry& handlers_;
  PlayerStore& players_;
  FaultSwitches& faults_;
  const RsaPrivateKey& maskKey_;
  std::atomic<ResponseEncryption> encryption_{ResponseEncryption::LikeRequest};
  ServerClock clock_;
  std::function<void()> onPlayersChanged_;
  std::mutex logicMutex_;
  // The request ids each player's session has had answered with success:
  // the session key they were signed with and the ids. A new session
  // starts an empty set. Kept in memory for the run.
  struct AnsweredIds {
    std::string sessionKey;
    std::unordered_set<std::string> ids;
  };
  std::unordered_map<std::string, AnsweredIds> answered_;
  bool refuseReplays_ = true;
};

}  // namespace Velmo::Server
