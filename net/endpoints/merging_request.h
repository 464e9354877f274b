// The one way to declare an endpoint that merges its answer into the player
// state: the merge is a function of the response record, run once the
// answer has passed its checks, on the record the answer decoded to (an
// answer that decoded to nothing merges nothing). The endpoint class
// derives from it under its own name, which gives the path:
//
//   void MergeLessonRetire(const Lesson::RetireResponse& response);  // in the area's .cpp
//   class LessonRetireRequest
//       : public MergingRequest<NullPost, Lesson::RetireResponse, &MergeLessonRetire> {};
#pragma once

#include <memory>

#include "net/api/json_api_request.h"

namespace Velmo::API {

// The merge takes the record as `const Response&`, or as `Response&` when
// it trims the answer before the success callback sees it.
template <class Post, class Response, auto Merge>
class MergingRequest : public Networking::API::JsonAPIRequest<Post, Response> {
 public:
  using PostObject = Post;
  using ResponseObject = Response;

 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<Response>& response) override {
    if (response) Merge(*response);
  }
};

}  // namespace Velmo::API
