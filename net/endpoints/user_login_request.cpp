/*
 * Copies only the account links into the store; the granted bonuses stay in the response.
 */
#include "net/endpoints/user_login_request.h"

#include "player/store/user_data.h"

namespace Velmo::API::UserLogin {

void MergeLogin(const Response& response) { Player::UserData::set_Link(response.User.Link); }

}  // namespace Velmo::API::UserLogin

VELMO_USER_LOGIN_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
