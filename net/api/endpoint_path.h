// The endpoint path of a request, made from its class name: "Request"
// removed, "/" before each capital, all lower case. FriendCancelRequest
// posts to "friend/cancel", EventTvrWorkEndRequest to "event/tvr/work/end".
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Velmo::Networking::API {

struct EndpointPath {
  // The rule on a short class name (no namespace, no enclosing class).
  static std::string FromClassName(std::string_view className);
  // The class name of a type without namespaces, enclosing classes or
  // template arguments.
  static std::string ShortClassName(const std::type_info& type);
  static std::string Of(const std::type_info& type) { return FromClassName(ShortClassName(type)); }
};

}  // namespace Velmo::Networking::API
