// The game's endpoints by path: what each needs of the caller and the
// handler that answers it. Filled before or while the server runs; looked up
// by the worker threads.
#pragma once

#include "server/player_context.h"

#include <boost/json/value.hpp>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server {

using Handler = std::function<HandlerResult(const boost::json::value& post, PlayerContext& context)>;

struct EndpointAccess {
  bool needsPlayer = true;          // "X-PLAYER-ID" names a known player
  bool needsSession = true;         // and "X-SIGNATURE" matches its session key
  bool needsMaskData = false;       // "X-MASK-DATA" carries the request GUID
  bool needsAuthorization = false;  // "X-AUTHORIZATION" proves the common key

  // A logged-in call: the default for game endpoints.
  static EndpointAccess Session() { return {}; }
  // Before login, with no player at all (resource version, name check).
  static EndpointAccess Open() { return {false, false, false, false}; }
  // A new player: a GUID and nothing else.
  static EndpointAccess Registration() { return {false, false, true, false}; }
  // A new session: the common key proves the player.
  static EndpointAccess SessionCreation() { return {true, false, true, true}; }
  // A logged-in call that also receives a key masked with its GUID.
  static EndpointAccess SessionWithMask() { return {true, true, true, false}; }
};

// What a handler answers with: the outcome of the game's rules, or only
// the player's stored state (an endpoint the server does not play yet,
// until the pages that send it are built).
enum class HandlerAnswers { Rules, StoredState };

class HandlerRegistry {
 public:
  struct Endpoint {
    Handler handler;
    EndpointAccess access;
    HandlerAnswers answers = HandlerAnswers::Rules;
  };

  // A later registration of the same path replaces the earlier one. A
  // session and the common key both belong to a player, so an endpoint that
  // needs either is stored as needing the player as well: its checks then
  // always have a player record to read.
  void Register(std::string path, Handler handler, EndpointAccess access = EndpointAccess::Session(),
                HandlerAnswers answers = HandlerAnswers::Rules);
  std::optional<Endpoint> Find(std::string_view path) const;
  std::vector<std::string> Paths() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Endpoint, std::less<>> endpoints_;
};

}  // namespace Velmo::Server
