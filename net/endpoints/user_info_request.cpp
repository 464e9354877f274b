/*
 * Hands the answer's user record to the store's full update; a null answer leaves the store
 * untouched.
 */
#include "net/endpoints/user_info_request.h"

#include "player/store/user_data.h"

namespace Velmo::API {

void UserInfoRequest::OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<UserInfoResponse>& response) {
  if (response) Player::UserData::UpdateUserData(response->User);
}

}  // namespace Velmo::API

VELMO_USER_INFO_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
