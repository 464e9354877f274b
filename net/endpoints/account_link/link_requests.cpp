/*
 * Applies account link answers to the stored player data and takes over a transferred account. For
 * a transfer, AcceptTransfer checks the answer and StoreTransfer registers it; the second repeats
 * no check, so call it only after the first returned true, with the same arguments.
 */
#include "net/endpoints/account_link/link_requests.h"

#include "net/game/api_manager.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API::Link {

namespace {

std::string AuthorizationKey(const Engine::HttpHeaderMap& headers) {
  auto it = headers.find(Networking::API::Headers::kAuthorizationKey);
  return it == headers.end() ? std::string() : it->second;
}

}  // namespace

// Replaces the codes alone; the social links stay as they are.
void ReplaceCodes(const Player::UserLink& link) { Player::UserData::Link().Code = link.Code; }

void UpsertSocial(const Player::UserLink& link) {
  Player::ListExtensions::Update(Player::UserData::Link().Social, link.Social);
}

// The guid must be the one the request was sent with, since it unmasks the key. An empty player id
// or guid is refused before any unmasking.
bool AcceptTransfer(const Engine::HttpHeaderMap& headers, const TransferResponse& response, const std::string& guid) {
  if (response.User.playerId.empty() || guid.empty()) return false;
  return Game::APIManager::UnmaskKey(AuthorizationKey(headers), {guid}).has_value();
}

void StoreTransfer(const Engine::HttpHeaderMap& headers, const TransferResponse& response, const std::string& guid) {
  Game::APIManager::instance().SetRegisterInfo(response.User.playerId, AuthorizationKey(headers), guid,
                                               Game::REGISTER_TYPE::INHERITANCE);
}

}  // namespace Velmo::API::Link

VELMO_LINK_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
