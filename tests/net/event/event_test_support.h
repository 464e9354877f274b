// What the event endpoint tests share: a request whose merge a test can
// call without a server, and answers decoded from JSON text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/record_mapper.h"
#include "net/endpoints/event_api_request.h"

namespace Velmo::EventTests {

// The endpoint with its merge callable from the test.
template <class R>
class Merging : public R {
 public:
  using R::OnReceived;

  template <class P>
  void Post(const P& post) {
    ASSERT_TRUE(this->SetData(post));
  }
  void Receive(std::string_view answer) {
    auto record = std::make_shared<typename R::ResponseObject>();
    ASSERT_TRUE(Engine::Json::Read(answer, *record).IsOk()) << answer;
    OnReceived({}, record);
  }
};

// One answer to a request whose post names the event.
template <class R, class Post = API::EventAPIRequestPostObject>
void ReceiveFor(int eventId, const std::string& answer) {
  Merging<R> request;
  Post post;
  post.eventId = eventId;
  request.Post(post);
  request.Receive(answer);
}

}  // namespace Velmo::EventTests
