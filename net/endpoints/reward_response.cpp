/*
 * Copies the reward tables of an answer into the player store, one table after another. Items go
 * entry by entry through their own setter, currencies through a dedicated update, and the other
 * tables through the shared list merge.
 */
#include "net/endpoints/reward_response.h"

#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API::RewardResponse {

using Player::UserData;
namespace Merge = Player::ListExtensions;

void User::UpdateItem() const {
  for (const Player::UserItem& item : Item) UserData::SetOrAddItem(item.id, item.itemId, item.number);
}

void User::UpdateToUserData() const {
  UpdateItem();
  Merge::Update(UserData::Ticket(), Ticket);
  UserData::UpdateCurrency(Currency);
  Merge::Update(UserData::Card(), Card);
  Merge::Update(UserData::Costume(), Costume);
  Merge::Update(UserData::Emblem(), Emblem);
  // Held by reference so that the six merges below change the stored memory lists and not a copy.
  Player::UserMemory& memory = UserData::Memory();
  Merge::Update(memory.Movie, Memory.Movie);
  Merge::Update(memory.Voice, Memory.Voice);
  Merge::Update(memory.Card, Memory.Card);
  Merge::Update(memory.Story.Card, Memory.Story.Card);
  Merge::Update(memory.Story.Chara, Memory.Story.Chara);
  Merge::Update(memory.Story.Main, Memory.Story.Main);
}

}  // namespace Velmo::API::RewardResponse
