// Declares an endpoint class that merges nothing in one line: its post and
// response records. The class name gives the path, so each endpoint is a
// class of its own. The _OF form takes another base template than
// JsonAPIRequest. An endpoint that merges its answer into the player state
// derives from MergingRequest (net/endpoints/merging_request.h).
//
//   VELMO_ENDPOINT(CampaignSnsInfoRequest, CampaignManagerPost, CampaignResponse::ResponseObject)
#pragma once

#include <memory>

#include "net/api/json_api_request.h"

// A class name and a base template cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_ENDPOINT_OF(Base, Name, Post, Res) \
  class Name : public Base<Post, Res> { \
   public: \
    using PostObject = Post; \
    using ResponseObject = Res; \
  };

// NOLINTEND(bugprone-macro-parentheses)

#define VELMO_ENDPOINT(Name, Post, Res) VELMO_ENDPOINT_OF(::Velmo::Networking::API::JsonAPIRequest, Name, Post, Res)

namespace Velmo::API {

// The base of endpoints whose posts carry personal data (names, addresses,
// phone, mail, bank accounts): their bodies never reach the debug log, even
// with request-body logging on.
template <class Post, class Res>
class PersonalDataRequest : public Networking::API::JsonAPIRequest<Post, Res> {
 public:
  bool doOutputPostData() const override { return false; }
};

}  // namespace Velmo::API
