#include "net/endpoints/shop/shop_requests.h"

#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;

namespace {
using Headers = Engine::HttpHeaderMap;
}  // namespace

void ShopItemBuyRequest::OnReceived(const Headers&, const std::shared_ptr<ShopRewardResponse>& response) {
  if (response) response->User.UpdateToUserData();
}

void ShopCostumeBuyRequest::OnReceived(const Headers&, const std::shared_ptr<ShopRewardResponse>& response) {
  if (response) response->User.UpdateToUserData();
}

// The capacity is the server's, even when it is below the stored one.
void ShopInventoryBuyRequest::OnReceived(const Headers&,
                                         const std::shared_ptr<ShopResponse<ShopInventoryBuyUser>>& response) {
  if (!response) return;
  UserData::set_card(response->User.card);
  response->User.UpdateToUserData();
}

void ShopExchangeTradeRequest::OnReceived(const Headers&,
                                          const std::shared_ptr<ShopResponse<ShopExchangeTradeUser>>& response) {
  if (!response) return;
  if (response->User.Shop) Player::ListExtensions::Update(UserData::Shop().Exchange, response->User.Shop->Exchange);
  response->User.UpdateToUserData();
}

void ShopPointBuyRequest::OnReceived(const Headers&, const std::shared_ptr<ShopResponse<ShopPointBuyUser>>& response) {
  if (!response) return;
  const ShopPointBuyUser& user = response->User;
  UserData::set_lpRecoveryAt(user.lpRecoveryAt);
  UserData::set_apRecoveryAt(user.apRecoveryAt);
  UserData::set_lpStock(user.lpStock);
  UserData::set_apStock(user.apStock);
  response->User.UpdateToUserData();
}

}  // namespace Velmo::API
