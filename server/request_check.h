// The form checks of the request headers every call carries. Runs on the
// worker thread of each exchange, before any player is looked at.
#pragma once

#include "server/header_map.h"
#include "server/request_log.h"

#include <optional>
#include <string>

namespace Velmo::Server {

// nullopt when every header has its form; otherwise what is wrong, as a
// short text fit for "ed" and the log (names only, never values). Records
// the outcome of the request-id form check.
std::optional<std::string> CheckRequestHeaders(const HeaderMap& headers, RequestRecord& record);

}  // namespace Velmo::Server
