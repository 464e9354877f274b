// "user/info": the player's whole record. Its merge is the store's full
// update, and it runs only once the answer's signature has been checked.
#pragma once

#include <memory>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/response_base.h"
#include "player/records/user.h"

namespace Velmo::API {

struct UserInfoResponse : ResponseBase {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserInfoResponse, (ResponseBase), (User))

class UserInfoRequest : public Networking::API::JsonAPIRequest<Networking::API::NullPost, UserInfoResponse> {
 public:
  using ResponseObject = UserInfoResponse;

 protected:
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<UserInfoResponse>& response) override;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in user_info_request.cpp.
#define VELMO_USER_INFO_RECORDS(X) X(NullPost, UserInfoResponse)
VELMO_USER_INFO_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
