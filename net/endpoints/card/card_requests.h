// The endpoints that change owned cards: level-up, the two limit breaks,
// lock, sale, the favourite cards of the home page and the profile, the
// potential board's pieces and the card registration nothing sends. Each
// merge writes the answer's tables into the store.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"

namespace Velmo::API {

// Post records ------------------------------------------------------------------

struct CardEnhancePost {
  // The answered tables, not this post, change the store: MergeCardEnhance reads only the
  // response, so nothing posted here is applied locally.
  std::int32_t userCardId = 0;
  std::int32_t amount = 0;  // the enhance points to spend
};
// Boost.Describe sees only the members named in this list, so a field added to the struct has to
// be added here too or code that walks the record will miss it.
BOOST_DESCRIBE_STRUCT(CardEnhancePost, (), (userCardId, amount))

struct CardExceedCardPost {
  std::int32_t userCardId = 0;
  // The merge ignores this list. The cards dropped from the store are those the answer names in
  // DeletedUserCardIds.
  std::vector<std::int32_t> spendUserCardIds;  // the owned cards spent
};
BOOST_DESCRIBE_STRUCT(CardExceedCardPost, (), (userCardId, spendUserCardIds))

struct CardExceedItemPost {
  std::int32_t userCardId = 0;
  std::int32_t exceed = 1;  // one break per call; the card page sends it as made
};
BOOST_DESCRIBE_STRUCT(CardExceedItemPost, (), (userCardId, exceed))

struct CardProtectPost {
  std::int32_t userCardId = 0;
  std::int32_t flagProtection = 0;  // 1 lock, 0 unlock
};
BOOST_DESCRIBE_STRUCT(CardProtectPost, (), (userCardId, flagProtection))

struct CardSellPost {
  // These are row ids of owned cards, the same kind of id that the answer returns for removal and
  // that is matched against Player::Card::id.
  std::vector<std::int32_t> userCardIds;
};
BOOST_DESCRIBE_STRUCT(CardSellPost, (), (userCardIds))

// The home page's and the profile's favourite card.
struct CardFavoritePost {
  // One post serves both favourite endpoints. They stay separate classes because the class name
  // gives the path and their answers fill different fields.
  std::int32_t userCardId = 0;
  std::int32_t exceed = 0;  // the card's limit-break count
};
BOOST_DESCRIBE_STRUCT(CardFavoritePost, (), (userCardId, exceed))

// One piece of a card's potential board.
struct CardCharmPiecePost {
  // The three fields only name the piece. Which pieces the card then has comes back as its board
  // bits in the answer's Card rows.
  std::int32_t userCardId = 0;
  std::int32_t depth = 0;
  std::int32_t position = 0;
};
BOOST_DESCRIBE_STRUCT(CardCharmPiecePost, (), (userCardId, depth, position))

struct CardPotentialPost : CardCharmPiecePost {
  bool useDiamond = false;
};
// Naming the base here lets reflection reach userCardId, depth and position; with an empty base
// list only useDiamond would be described.
BOOST_DESCRIBE_STRUCT(CardPotentialPost, (CardCharmPiecePost), (useDiamond))

struct CardRegisterPost {
  std::int32_t cardId = 0;
  std::int32_t sceneId = 0;
};
BOOST_DESCRIBE_STRUCT(CardRegisterPost, (), (cardId, sceneId))

// Answer records ----------------------------------------------------------------

struct CardRewardResponse : ResponseBase {
  RewardResponse::User User;
};
BOOST_DESCRIBE_STRUCT(CardRewardResponse, (ResponseBase), (User))

// The answers that spend or sell cards name the cards that are gone.
struct CardDeletingResponse : CardRewardResponse {
  // Absent and empty both remove nothing. With owned cards 5, 8 and 9, a list of 8, 8 leaves 5 and
  // 9, since the second 8 finds no match.
  std::optional<std::vector<std::int32_t>> DeletedUserCardIds;
};
// User is described through the base, so it is not repeated in the member list.
BOOST_DESCRIBE_STRUCT(CardDeletingResponse, (CardRewardResponse), (DeletedUserCardIds))

struct CardFavoriteMypageUser {
  // All three values are written to the store unconditionally, so one still at its default of 0 is
  // stored as 0.
  std::int32_t mypageFavoriteCardId = 0;
  std::int32_t mypageFavoriteUserCardId = 0;
  std::int32_t mypageFavoriteCardExceed = 0;
};
BOOST_DESCRIBE_STRUCT(CardFavoriteMypageUser, (),
                      (mypageFavoriteCardId, mypageFavoriteUserCardId, mypageFavoriteCardExceed))

struct CardFavoriteMypageResponse : ResponseBase {
  CardFavoriteMypageUser User;
};
BOOST_DESCRIBE_STRUCT(CardFavoriteMypageResponse, (ResponseBase), (User))

struct CardFavoriteProfileUser {
  std::int32_t profileFavoriteCardId = 0;
  std::int32_t profileFavoriteUserCardId = 0;
  std::int32_t profileFavoriteCardExceed = 0;
};
BOOST_DESCRIBE_STRUCT(CardFavoriteProfileUser, (),
                      (profileFavoriteCardId, profileFavoriteUserCardId, profileFavoriteCardExceed))

struct CardFavoriteProfileResponse : ResponseBase {
  CardFavoriteProfileUser User;
};
BOOST_DESCRIBE_STRUCT(CardFavoriteProfileResponse, (ResponseBase), (User))

struct CardCharmUnlockItemUser {
  // Rows are matched by id to owned cards, and just flagCharmBoard and extendParam1 to
  // extendParam3 are copied; whatever else a row holds is dropped.
  std::vector<Player::Card> Card;
  // The number in a row is the count left, not the amount spent. If 12 are owned and 3 are spent,
  // the row says 9 and 9 is stored; a row with 0 removes the item.
  std::vector<Player::UserItem> Item;
  // Of this record the merge takes the Movie, Voice and Story.Card lists, and does so even when
  // the card itself is not owned.
  Player::UserMemory Memory;
};
BOOST_DESCRIBE_STRUCT(CardCharmUnlockItemUser, (), (Card, Item, Memory))

struct CardCharmUnlockItemResponse : ResponseBase {
  CardCharmUnlockItemUser User;
};
BOOST_DESCRIBE_STRUCT(CardCharmUnlockItemResponse, (ResponseBase), (User))

struct CardCharmUnlockCurrencyUser {
  std::vector<Player::Card> Card;
  Player::UserMemory Memory;
  // Handed whole to UserData::UpdateCurrency, where the item variant walks its own rows instead.
  std::vector<Player::UserCurrency> Currency;
};
BOOST_DESCRIBE_STRUCT(CardCharmUnlockCurrencyUser, (), (Card, Memory, Currency))

struct CardCharmUnlockCurrencyResponse : ResponseBase {
  CardCharmUnlockCurrencyUser User;
};
BOOST_DESCRIBE_STRUCT(CardCharmUnlockCurrencyResponse, (ResponseBase), (User))

struct CardRegisterUser {
  std::int32_t cardId = 0;
  // Picks which favourite is set: 0 sets the home page's, and any other value, such as 1 or 2, the
  // profile's. Only the user card id changes; the stored card id and limit-break count stay as
  // they were.
  std::int32_t sceneId = 0;
};
BOOST_DESCRIBE_STRUCT(CardRegisterUser, (), (cardId, sceneId))

struct CardRegisterResponse : ResponseBase {
  CardRegisterUser User;
};
BOOST_DESCRIBE_STRUCT(CardRegisterResponse, (ResponseBase), (User))

// Endpoints ---------------------------------------------------------------------

void MergeCardEnhance(const CardRewardResponse& response);
// The merge function is a template argument, so it has to be declared before the class that names
// it. The other merging endpoints below follow the same pattern.
class CardEnhanceRequest : public MergingRequest<CardEnhancePost, CardRewardResponse, &MergeCardEnhance> {};

// Removal runs after the reward tables are written, so a spent card is gone at the end even if
// those tables carried a row for it.
void MergeCardExceedCard(const CardDeletingResponse& response);
class CardExceedCardRequest : public MergingRequest<CardExceedCardPost, CardDeletingResponse, &MergeCardExceedCard> {};

// Uses the plain reward answer, which has no list of deleted cards, so this kind of limit break
// removes no card from the store.
void MergeCardExceedItem(const CardRewardResponse& response);
class CardExceedItemRequest : public MergingRequest<CardExceedItemPost, CardRewardResponse, &MergeCardExceedItem> {};

// The lock state changes in the store only through the answer's tables, not when the request is
// made.
void MergeCardProtect(const CardRewardResponse& response);
class CardProtectRequest : public MergingRequest<CardProtectPost, CardRewardResponse, &MergeCardProtect> {};

// Removal runs first here, so it cannot touch a card row that the answer's own tables bring in
// afterwards.
void MergeCardSell(const CardDeletingResponse& response);
class CardSellRequest : public MergingRequest<CardSellPost, CardDeletingResponse, &MergeCardSell> {};

void MergeCardFavoriteMypage(const CardFavoriteMypageResponse& response);
class CardFavoriteMypageRequest
    : public MergingRequest<CardFavoritePost, CardFavoriteMypageResponse, &MergeCardFavoriteMypage> {};

void MergeCardFavoriteProfile(const CardFavoriteProfileResponse& response);
class CardFavoriteProfileRequest
    : public MergingRequest<CardFavoritePost, CardFavoriteProfileResponse, &MergeCardFavoriteProfile> {};

// Boards first, then memories, then items. The steps do not read each other's results, and a card
// or item the player does not own is skipped without stopping the rest.
void MergeCardCharmUnlockItem(const CardCharmUnlockItemResponse& response);
class CardCharmUnlockItemRequest
    : public MergingRequest<CardCharmPiecePost, CardCharmUnlockItemResponse, &MergeCardCharmUnlockItem> {};

// Shares the board and memory steps with the item variant, so a change to either helper affects
// both ways of paying.
void MergeCardCharmUnlockCurrency(const CardCharmUnlockCurrencyResponse& response);
class CardCharmUnlockCurrencyRequest
    : public MergingRequest<CardCharmPiecePost, CardCharmUnlockCurrencyResponse, &MergeCardCharmUnlockCurrency> {};

// Reads the scene and card from the answer, not from the post, though both records have the same
// two fields.
void MergeCardRegister(const CardRegisterResponse& response);
class CardRegisterRequest : public MergingRequest<CardRegisterPost, CardRegisterResponse, &MergeCardRegister> {};

// Declared for the server; nothing is merged.
class CardPotentialRequest : public Networking::API::JsonAPIRequest<CardPotentialPost, ResponseBase> {
 public:
  using PostObject = CardPotentialPost;
  using ResponseObject = ResponseBase;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in card_requests.cpp.
#define VELMO_CARD_RECORDS(X) \
  X(CardEnhancePost, CardRewardResponse) \
  X(CardExceedCardPost, CardDeletingResponse) \
  X(CardExceedItemPost, CardRewardResponse) \
  X(CardProtectPost, CardRewardResponse) \
  X(CardSellPost, CardDeletingResponse) \
  X(CardFavoritePost, CardFavoriteMypageResponse) \
  X(CardFavoritePost, CardFavoriteProfileResponse) \
  X(CardCharmPiecePost, CardCharmUnlockItemResponse) \
  X(CardCharmPiecePost, CardCharmUnlockCurrencyResponse) \
  X(CardRegisterPost, CardRegisterResponse) \
  X(CardPotentialPost, ResponseBase)
// card_requests.cpp expands the same list with another macro, so a pair added to it reaches both
// places. Entries are pairs of records, not endpoints: CardFavoritePost and CardCharmPiecePost
// each appear twice, with different answers.
VELMO_CARD_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
