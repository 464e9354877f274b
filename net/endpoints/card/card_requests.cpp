#include "net/endpoints/card/card_requests.h"

#include <algorithm>

#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;
namespace Merge = Player::ListExtensions;

namespace {

// Every owned card of each id goes; an id named twice, or not owned,
// removes nothing more.
void RemoveCards(const std::optional<std::vector<std::int32_t>>& ids) {
  if (!ids) return;
  std::vector<Player::Card>& cards = UserData::Card();
  for (std::int32_t id : *ids) {
    std::erase_if(cards, [id](const Player::Card& card) { return card.id == id; });
  }
}

// A board piece changes only the card's board bits and its potential
// bonuses; a card the player does not own is ignored.
void TakeBoards(const std::vector<Player::Card>& incoming) {
  std::vector<Player::Card>& cards = UserData::Card();
  for (const Player::Card& card : incoming) {
    auto owned = std::find_if(cards.begin(), cards.end(), [&](const Player::Card& c) { return c.id == card.id; });
    if (owned == cards.end()) continue;
    owned->flagCharmBoard = card.flagCharmBoard;
    owned->extendParam1 = card.extendParam1;
    owned->extendParam2 = card.extendParam2;
    owned->extendParam3 = card.extendParam3;
  }
}

void MergeBoardMemory(const Player::UserMemory& memory) {
  Player::UserMemory& stored = UserData::Memory();
  Merge::Update(stored.Movie, memory.Movie);
  Merge::Update(stored.Voice, memory.Voice);
  Merge::Update(stored.Story.Card, memory.Story.Card);
}

}  // namespace

void MergeCardEnhance(const CardRewardResponse& response) { response.User.UpdateToUserData(); }

void MergeCardExceedItem(const CardRewardResponse& response) { response.User.UpdateToUserData(); }

void MergeCardProtect(const CardRewardResponse& response) { response.User.UpdateToUserData(); }

void MergeCardExceedCard(const CardDeletingResponse& response) {
  response.User.UpdateToUserData();
  RemoveCards(response.DeletedUserCardIds);
}

// Unlike a limit break, a sale removes the sold cards before the rewards
// are merged.
void MergeCardSell(const CardDeletingResponse& response) {
  RemoveCards(response.DeletedUserCardIds);
  response.User.UpdateToUserData();
}

void MergeCardFavoriteMypage(const CardFavoriteMypageResponse& response) {
  const CardFavoriteMypageUser& user = response.User;
  UserData::set_mypageFavoriteCardId(user.mypageFavoriteCardId);
  UserData::set_mypageFavoriteUserCardId(user.mypageFavoriteUserCardId);
  UserData::set_mypageFavoriteCardExceed(user.mypageFavoriteCardExceed);
}

void MergeCardFavoriteProfile(const CardFavoriteProfileResponse& response) {
  const CardFavoriteProfileUser& user = response.User;
  UserData::set_profileFavoriteCardId(user.profileFavoriteCardId);
  UserData::set_profileFavoriteUserCardId(user.profileFavoriteUserCardId);
  UserData::set_profileFavoriteCardExceed(user.profileFavoriteCardExceed);
}

void MergeCardCharmUnlockItem(const CardCharmUnlockItemResponse& response) {
  const CardCharmUnlockItemUser& user = response.User;
  TakeBoards(user.Card);
  MergeBoardMemory(user.Memory);
  // The spent items by row id: used up below 1, else the new count; an
  // item the player does not own is not added.
  std::vector<Player::UserItem>& items = UserData::Item();
  for (const Player::UserItem& item : user.Item) {
    auto owned = std::find_if(items.begin(), items.end(), [&](const Player::UserItem& i) { return i.id == item.id; });
    if (owned == items.end()) continue;
    if (item.number < 1) {
      items.erase(owned);
    } else {
      owned->number = item.number;
    }
  }
}

void MergeCardCharmUnlockCurrency(const CardCharmUnlockCurrencyResponse& response) {
  const CardCharmUnlockCurrencyUser& user = response.User;
  TakeBoards(user.Card);
  MergeBoardMemory(user.Memory);
  UserData::UpdateCurrency(user.Currency);
}

// Scene 0 is the home page; any other scene is the profile.
void MergeCardRegister(const CardRegisterResponse& response) {
  if (response.User.sceneId != 0) {
    UserData::set_profileFavoriteUserCardId(response.User.cardId);
  } else {
    UserData::set_mypageFavoriteUserCardId(response.User.cardId);
  }
}

}  // namespace Velmo::API

VELMO_CARD_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
