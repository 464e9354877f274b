// Declares an endpoint class in one line: its post and response records and,
// for the endpoints that merge their answer into the player state, the merge
// (OnReceived, defined in the area's .cpp). The class name gives the path,
// so each endpoint is a class of its own. The _OF forms take another base
// template than JsonAPIRequest.
//
//   VELMO_ENDPOINT(CampaignSnsInfoRequest, CampaignManagerPost, CampaignResponse::ResponseObject)
//   VELMO_ENDPOINT_WITH_MERGE(CampaignFreebieInfoRequest, CampaignManagerPost, CampaignRewardUserPlainResponse)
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

#define VELMO_ENDPOINT_WITH_MERGE_OF(Base, Name, Post, Res) \
  class Name : public Base<Post, Res> { \
   public: \
    using PostObject = Post; \
    using ResponseObject = Res; \
\
   protected: \
    void OnReceived(const ::Velmo::Engine::HttpHeaderMap& headers, const std::shared_ptr<Res>& response) override; \
  };

// NOLINTEND(bugprone-macro-parentheses)

#define VELMO_ENDPOINT(Name, Post, Res) VELMO_ENDPOINT_OF(::Velmo::Networking::API::JsonAPIRequest, Name, Post, Res)
#define VELMO_ENDPOINT_WITH_MERGE(Name, Post, Res) \
  VELMO_ENDPOINT_WITH_MERGE_OF(::Velmo::Networking::API::JsonAPIRequest, Name, Post, Res)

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
