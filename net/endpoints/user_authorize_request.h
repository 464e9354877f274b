// "user/authorize": the common key again, for a player who holds a session.
// The answer's "x-authorization-key" holds it masked with this request's
// GUID; the merge stores it for the stored player as moved to this device.
#pragma once

#include <memory>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/response_base.h"

namespace Velmo::API {

struct UserAuthorizeResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(UserAuthorizeResponse, (ResponseBase), ())

class UserAuthorizeRequest
    : public Networking::API::JsonAPIRequestWithGUID<Networking::API::NullPost, UserAuthorizeResponse> {
 public:
  using ResponseObject = UserAuthorizeResponse;
  bool doValidation() const override { return false; }

 protected:
  // Without a usable key the stored identity is kept as it is.
  bool AcceptResponse(const Engine::HttpHeaderMap& headers, const UserAuthorizeResponse& response) override;
  void OnReceived(const Engine::HttpHeaderMap& headers,
                  const std::shared_ptr<UserAuthorizeResponse>& response) override;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in user_authorize_request.cpp.
#define VELMO_USER_AUTHORIZE_RECORDS(X) X(NullPost, UserAuthorizeResponse)
VELMO_USER_AUTHORIZE_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
