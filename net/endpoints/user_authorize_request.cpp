/*
 * Tests a "user/authorize" answer by unmasking its header key with the request's GUID, and
 * registers that key for the player id already in the save data.
 */
#include "net/endpoints/user_authorize_request.h"

#include "framework/game/velmo_save_data.h"

namespace Velmo::API {

namespace {

std::string AuthorizationKey(const Engine::HttpHeaderMap& headers) {
  auto it = headers.find(Networking::API::Headers::kAuthorizationKey);
  return it == headers.end() ? std::string() : it->second;
}

}  // namespace

// The unmasked key is only tested for presence and then dropped; OnReceived reads the header again
// and passes the key on still masked, with its GUID.
bool UserAuthorizeRequest::AcceptResponse(const Engine::HttpHeaderMap& headers, const UserAuthorizeResponse&) {
  if (guid().empty()) return false;
  return Game::APIManager::UnmaskKey(AuthorizationKey(headers), {guid()}).has_value();
}

void UserAuthorizeRequest::OnReceived(const Engine::HttpHeaderMap& headers,
                                      const std::shared_ptr<UserAuthorizeResponse>&) {
  Game::APIManager::instance().SetRegisterInfo(Game::VelmoSaveData::playerID(), AuthorizationKey(headers), guid(),
                                               Game::REGISTER_TYPE::INHERITANCE);
}

}  // namespace Velmo::API

VELMO_USER_AUTHORIZE_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
