// "user/authorize": the common key again, for a player who holds a session.
// The answer's "x-authorization-key" holds it masked with this request's
// GUID; the merge stores it for the stored player as moved to this device.
#pragma once

#include <memory>

#include "net/api/json_api_request.h"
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
