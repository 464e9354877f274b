// An endpoint whose whole merge is one function of its response record:
// the function runs, once the answer has passed its checks, on the record
// the answer decoded to. The endpoint class derives from it under its own
// name, which gives the path:
//
//   class LessonRetireRequest
//       : public MergingRequest<NullPost, Lesson::RetireResponse, &Lesson::MergeRetire> {};
#pragma once

#include <memory>

#include "net/api/json_api_request.h"

namespace Velmo::API {

template <class Post, class Response, void (*Merge)(const Response&)>
class MergingRequest : public Networking::API::JsonAPIRequest<Post, Response> {
 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<Response>& response) override {
    if (response) Merge(*response);
  }
};

}  // namespace Velmo::API
