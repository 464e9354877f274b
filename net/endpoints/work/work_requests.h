// The four endpoints of the plain work loop: "work/start", "work/skip",
// "work/end" and "work/retire". Their merges write the stamina, items and
// stories into the store, hand the answer to the saved work play for the
// result page, and after a skip or end check whether the score released
// the next work. Cards, characters, experience and scores stay in the saved
// play: the result page applies them.
#pragma once

#include <cstdint>
#include <memory>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/work/work_response.h"

namespace Velmo::API {

// The start and the skip post the same three fields.
struct WorkPlayPost {
  std::int32_t deckNo = 0;
  std::int32_t workId = 0;
  std::int32_t usedAp = 0;  // the activity points spent; they choose the boost
};
BOOST_DESCRIBE_STRUCT(WorkPlayPost, (), (deckNo, workId, usedAp))

struct WorkUserResponse : ResponseBase {
  WorkResponse::User User;
};
BOOST_DESCRIBE_STRUCT(WorkUserResponse, (ResponseBase), (User))

template <class Post>
class WorkRequestBase : public Networking::API::JsonAPIRequest<Post, WorkUserResponse> {
 public:
  using PostObject = Post;
  using ResponseObject = WorkUserResponse;
};

class WorkStartRequest : public WorkRequestBase<WorkPlayPost> {
 protected:
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<WorkUserResponse>& response) override;
};

class WorkSkipRequest : public WorkRequestBase<WorkPlayPost> {
 protected:
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<WorkUserResponse>& response) override;
};

class WorkEndRequest : public WorkRequestBase<WorkEndPost> {
 public:
  using WorkTurn = API::WorkTurn;
  using WorkSkill = API::WorkSkill;

 protected:
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<WorkUserResponse>& response) override;
};

// Sent without a post record.
class WorkRetireRequest : public WorkRequestBase<Networking::API::NullPost> {
 protected:
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<WorkUserResponse>& response) override;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in work_requests.cpp.
#define VELMO_WORK_RECORDS(X) \
  X(WorkPlayPost, WorkUserResponse) \
  X(WorkEndPost, WorkUserResponse) \
  X(NullPost, WorkUserResponse)
VELMO_WORK_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
