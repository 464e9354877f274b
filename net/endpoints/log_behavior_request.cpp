#include "net/endpoints/log_behavior_request.h"

namespace Velmo::API {

std::string LogBehaviorName(LogBehavior behavior) {
  switch (behavior) {
    case LogBehavior::Login: return "login";
    case LogBehavior::Logout: return "logout";
    case LogBehavior::Background: return "background";
    case LogBehavior::Return: return "return";
  }
  return {};
}

}  // namespace Velmo::API
