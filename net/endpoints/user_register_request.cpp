/*
 * Takes a registration answer in two parts: AcceptResponse tests the player id, the GUID and the
 * masked key, and OnReceived hands the same three to the API manager.
 */
#include "net/endpoints/user_register_request.h"

namespace Velmo::API {

namespace {

// A missing header and an empty one look the same to the callers.
std::string HeaderValue(const Engine::HttpHeaderMap& headers, std::string_view name) {
  auto it = headers.find(name);
  return it == headers.end() ? std::string() : it->second;
}

}  // namespace

bool UserRegisterRequest::AcceptResponse(const Engine::HttpHeaderMap& headers, const UserRegisterResponse& response) {
  if (response.User.playerId.empty() || guid().empty()) return false;
  return Game::APIManager::UnmaskKey(HeaderValue(headers, Networking::API::Headers::kAuthorizationKey), {guid()})
      .has_value();
}

// The player id comes from the answer, and the key goes on still masked, so the GUID must go with
// it.
void UserRegisterRequest::OnReceived(const Engine::HttpHeaderMap& headers,
                                     const std::shared_ptr<UserRegisterResponse>& response) {
  Game::APIManager::instance().SetRegisterInfo(response->User.playerId,
                                               HeaderValue(headers, Networking::API::Headers::kAuthorizationKey),
                                               guid(), Game::REGISTER_TYPE::REGISTER);
}

}  // namespace Velmo::API

VELMO_USER_REGISTER_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
