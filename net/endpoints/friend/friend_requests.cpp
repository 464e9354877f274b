/*
 * Applies a gift receipt to the player store and instantiates the friend request templates.
 */
#include "net/endpoints/friend/friend_requests.h"

#include "player/store/user_data.h"

namespace Velmo::API::Friends {

void MergeGiftReceive(const GiftReceiveResponse& response) {
  const Player::User& user = response.User;
  Player::UserData::UpdatePrimitiveUserData(user);
  // With no items returned, only the scalars are merged.
  for (const Player::UserItem& item : user.Item) Player::UserData::SetOrAddItem(item.id, item.itemId, item.number);
}

}  // namespace Velmo::API::Friends

VELMO_FRIEND_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
