/*
 * Turns behaviours into wire names and instantiates the record templates for both the behaviour
 * and music logs.
 */
#include "net/endpoints/log_behavior_request.h"

#include "net/endpoints/log_bgm_request.h"

namespace Velmo::API {

std::string LogBehaviorName(LogBehavior behavior) {
  switch (behavior) {
    case LogBehavior::Login: return "login";
    case LogBehavior::Logout: return "logout";
    case LogBehavior::Background: return "background";
    case LogBehavior::Return: return "return";
  }
  // Reached only by a value cast from outside the enumeration, such as 4.
  return {};
}

}  // namespace Velmo::API

VELMO_LOG_BEHAVIOR_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)

VELMO_LOG_BGM_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
