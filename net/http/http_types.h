// The vocabulary of one HTTP exchange as the connectors report it: the
// method, the kind of failure, the response records and the callbacks.
// Plain values; created by a connector and handed to whoever receives them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_header_map.h"

namespace Velmo::Networking::HTTP {

enum class HTTPMethod : std::int32_t { Get = 0, Post = 1, Put = 2, Delete = 3, Patch = 4 };

// The method as it goes on the wire: the member name in upper case.
std::string_view HTTPMethodName(HTTPMethod method);

enum class HTTPResult : std::int32_t {
  Success = 0,
  UnknownError = 1,
  Aborted = 2,
  TimedOut = 3,
  NotReachable = 4,
  ServerError = 500,
};

std::string_view HTTPResultName(HTTPResult result);

// 200 to 299, and 304 (the cached copy is still good), are a success.
constexpr bool IsSuccessStatus(int statusCode) { return (statusCode >= 200 && statusCode <= 299) || statusCode == 304; }

struct ResponseData {
  virtual ~ResponseData() = default;

  std::int32_t statusCode = 0;  // 0 when no response arrived
  std::optional<std::vector<std::uint8_t>> data;
  // Names match without regard to case.
  std::optional<Engine::HttpHeaderMap> headers;

  // The value of a header, or none when the header (or the map) is absent.
  std::optional<std::string> Header(std::string_view name) const;
  bool HasBody() const { return data.has_value() && !data->empty(); }
};

struct ErrorResponseData : ResponseData {
  // "TimeOut", "NoneConnect", or the transport's own text.
  std::string message;
  HTTPResult result = HTTPResult::UnknownError;
};

using OnConnectFinished = std::function<void(std::shared_ptr<ResponseData> response)>;
using OnConnectError = std::function<void(std::shared_ptr<ErrorResponseData> response)>;
// Progress runs from 0 to 1; it is a double so that a single byte on a long
// download still moves it.
using OnProgress = std::function<void(double prevProgress, double progress)>;

}  // namespace Velmo::Networking::HTTP
