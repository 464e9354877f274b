// What a handler gets besides the post record: who is calling, the checked
// values of the request headers, and the player it may change. Lives for the
// handling of one request.
#pragma once

#include "server/header_map.h"
#include "server/player_store.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Velmo::Server {

struct PlayerContext {
  PlayerContext(PlayerStore& store, const HeaderMap& headers) : players(store), requestHeaders(headers) {}

  PlayerStore& players;
  const HeaderMap& requestHeaders;
  std::string endpointPath;
  std::string playerIdHeader;  // "X-PLAYER-ID" as sent (may be empty)
  std::string deviceId;        // "X-DEVICE-ID"
  std::string guid;            // read from "X-MASK-DATA" where the endpoint needs it
  std::string serverTime;      // the "t" of the answer
  // The calling player's record, a copy: the exchange stores it back only
  // when the handler succeeds, so a failed request changes nothing. A
  // registration handler sets it to the new player.
  std::optional<Player> player;
  // Extra headers of the answer (the masked keys).
  HeaderMap responseHeaders;
};

struct HandlerResult {
  std::int32_t code = 0;
  std::string errorText;
  boost::json::value record;  // the "d" of a successful answer

  static HandlerResult Ok(boost::json::value record) {
    HandlerResult r;
    r.record = std::move(record);
    return r;
  }
  static HandlerResult Error(std::int32_t code, std::string text) {
    HandlerResult r;
    r.code = code;
    r.errorText = std::move(text);
    return r;
  }
};

}  // namespace Velmo::Server
