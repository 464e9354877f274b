// Fields a test adds to the "d" of one endpoint's successful answers: a
// notice, a gift list, anything the client reacts to whatever the
// endpoint. The endpoint's own handler still runs; the fields are merged
// over its record (a field of the same name is replaced).
//
//   AddAnswerFields(server.Handlers(), "user/info",
//                   {{"Notice", boost::json::array{{{"type", "REVIEW"}}}}}, 1);
#pragma once

#include <string>

#include <boost/json/object.hpp>

#include "server/fault_switches.h"
#include "server/handler_registry.h"

namespace Velmo::Server {

// For the next `times` successful answers of the path, or for every one
// with Fault::kUntilCleared. False when no handler serves the path.
bool AddAnswerFields(HandlerRegistry& handlers, const std::string& path, boost::json::object fields,
                     int times = Fault::kUntilCleared);

}  // namespace Velmo::Server
