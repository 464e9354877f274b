/*
 * Folds a refill answer into the player store, item rows first, then recovery times and stocks,
 * which are overwritten even when no row matched.
 */
#include "net/endpoints/item/item_requests.h"

#include <algorithm>

#include "player/store/user_data.h"

namespace Velmo::API::Item {

using Player::UserData;

void MergeRecovery(const RecoveryResponse& response) {
  std::vector<Player::UserItem>& items = UserData::Item();
  for (const Player::UserItem& incoming : response.User.Item) {
    auto held =
        std::find_if(items.begin(), items.end(), [&](const Player::UserItem& i) { return i.id == incoming.id; });
    // An id the store lacks is skipped, never added.
    if (held == items.end()) continue;
    // The number replaces the count: held 5, incoming 3 leaves 3.
    if (incoming.number < 1) {
      items.erase(held);
    } else {
      held->number = incoming.number;
    }
  }
  UserData::set_lpRecoveryAt(response.User.lpRecoveryAt);
  UserData::set_apRecoveryAt(response.User.apRecoveryAt);
  UserData::set_lpStock(response.User.lpStock);
  UserData::set_apStock(response.User.apStock);
}

}  // namespace Velmo::API::Item

VELMO_ITEM_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
