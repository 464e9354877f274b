// The endpoint path of a request comes from its own class name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/api/endpoint_path.h"
#include "net/api/json_api_request.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/time_get_request.h"
#include "net/endpoints/user_register_request.h"

namespace Velmo::NetTests {
namespace {

using Networking::API::EndpointPath;
using Networking::API::JsonAPIRequest;
using Networking::API::NullPost;
using Networking::API::NullResponse;

TEST(EndpointPath, RuleOverClassNames) {
  struct Case {
    const char* className;
    const char* path;
  };
  for (const Case& c : std::vector<Case>{
           {"FriendCancelRequest", "friend/cancel"},
           {"UserRegisterRequest", "user/register"},
           {"EventTvrWorkEndRequest", "event/tvr/work/end"},
           {"EventWorkEndRequest", "event/work/end"},
           // A run of capitals is split before each letter.
           {"EventAPIRequest", "event/a/p/i"},
           {"EventMcpMcpChallengeBoardReceiveRequest", "event/mcp/mcp/challenge/board/receive"},
           // Digits and lower-case letters get nothing.
           {"Lesson2StartRequest", "lesson2/start"},
           {"lessonDetailRequest", "lesson/detail"},
           // Every "Request" goes, wherever it stands.
           {"RequestLogRequest", "log"},
           {"TimeGet", "time/get"},
       }) {
    SCOPED_TRACE(c.className);
    EXPECT_EQ(EndpointPath::FromClassName(c.className), c.path);
  }
}

// Classes named like endpoints of other features, to show that the path
// comes from the dynamic class, whatever namespace or outer class holds it.
class EventTvrWorkEndRequest : public JsonAPIRequest<NullPost, NullResponse> {};
class EventAPIRequest : public JsonAPIRequest<NullPost, NullResponse> {};
struct Outer {
  class FriendCancelRequest : public JsonAPIRequest<NullPost, NullResponse> {};
};
template <class T>
class CardListRequest : public JsonAPIRequest<NullPost, NullResponse> {};

TEST(EndpointPath, RequestsTakeThePathOfTheirOwnClass) {
  struct Case {
    std::shared_ptr<Networking::API::IAPIRequest> request;
    const char* path;
  };
  std::vector<Case> cases = {
      {std::make_shared<API::UserRegisterRequest>(), "user/register"},
      {std::make_shared<API::SessionCreateRequest>(), "session/create"},
      {std::make_shared<API::TimeGetRequest>(), "time/get"},
      {std::make_shared<EventTvrWorkEndRequest>(), "event/tvr/work/end"},
      {std::make_shared<EventAPIRequest>(), "event/a/p/i"},
      {std::make_shared<Outer::FriendCancelRequest>(), "friend/cancel"},
      {std::make_shared<CardListRequest<int>>(), "card/list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.request->delegator().apiName(), c.path);
    c.request->Initialize("https://api.example.com/api", c.request->delegator().apiName());
    EXPECT_EQ(c.request->endPoint(), std::string("https://api.example.com/api/") + c.path);
  }
}

}  // namespace
}  // namespace Velmo::NetTests
