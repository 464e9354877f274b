// "log/behavior": a fire-and-forget report of what the player did (logged
// in, went to the background, came back). Its errors never reach the
// player and its answer is not signed.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"

namespace Velmo::API {

// The behaviours reported; the wire carries the name in lower case.
enum class LogBehavior : std::int32_t { Login = 0, Logout = 1, Background = 2, Return = 3 };

// "login", "logout", "background", "return"; empty for a value outside the
// enumeration.
std::string LogBehaviorName(LogBehavior behavior);

struct LogBehaviorPost {
  std::string type;
};
BOOST_DESCRIBE_STRUCT(LogBehaviorPost, (), (type))

class LogBehaviorRequest : public Networking::API::JsonAPIRequest<LogBehaviorPost, Networking::API::NullResponse> {
 public:
  using PostObject = LogBehaviorPost;

  bool ignoreError() const override { return true; }
  bool doValidation() const override { return false; }
};

}  // namespace Velmo::API

// The record pairs of this area, built once in log_behavior_request.cpp.
#define VELMO_LOG_BEHAVIOR_RECORDS(X) X(LogBehaviorPost, NullResponse)
VELMO_LOG_BEHAVIOR_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
