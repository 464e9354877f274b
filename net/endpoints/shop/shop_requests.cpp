/*
 * Writes the answers of the shop purchases into the player store. Each merge first stores the
 * fields particular to its endpoint, if it has any, and then runs the shared reward merge on the
 * same user record.
 */
#include "net/endpoints/shop/shop_requests.h"

#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;

void MergeShopItemBuy(const ShopRewardResponse& response) { response.User.UpdateToUserData(); }

void MergeShopCostumeBuy(const ShopRewardResponse& response) { response.User.UpdateToUserData(); }

// The capacity is the server's, even when it is below the stored one.
void MergeShopInventoryBuy(const ShopResponse<ShopInventoryBuyUser>& response) {
  UserData::set_card(response.User.card);
  response.User.UpdateToUserData();
}

void MergeShopExchangeTrade(const ShopResponse<ShopExchangeTradeUser>& response) {
  // An answer without the shop record leaves the stored exchange counters untouched; the rewards
  // are still merged.
  if (response.User.Shop) Player::ListExtensions::Update(UserData::Shop().Exchange, response.User.Shop->Exchange);
  response.User.UpdateToUserData();
}

void MergeShopPointBuy(const ShopResponse<ShopPointBuyUser>& response) {
  const ShopPointBuyUser& user = response.User;
  // The recovery times are passed on without a test, so an absent time reaches the setter as
  // absent.
  UserData::set_lpRecoveryAt(user.lpRecoveryAt);
  UserData::set_apRecoveryAt(user.apRecoveryAt);
  UserData::set_lpStock(user.lpStock);
  UserData::set_apStock(user.apStock);
  response.User.UpdateToUserData();
}

}  // namespace Velmo::API

VELMO_SHOP_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
