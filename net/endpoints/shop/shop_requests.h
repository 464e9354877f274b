// The endpoints that spend in-game currencies: shop items, card-box
// extensions, costumes, medal and ticket exchanges, and stamina recovery.
// Each merge is the shared reward merge plus the few fields its answer adds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"

namespace Velmo::API {

// Post records ------------------------------------------------------------------

struct ShopItemBuyPost {
  // Both fields start at 0, so the caller must fill them before sending.
  std::int32_t shopItemId = 0;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(ShopItemBuyPost, (), (shopItemId, number))

struct ShopInventoryBuyPost {
  // Names a shop entry, not a capacity. The resulting capacity comes back in ShopInventoryBuyUser.
  std::int32_t shopInventoryId = 0;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(ShopInventoryBuyPost, (), (shopInventoryId, number))

struct ShopCostumeBuyPost {
  // Unlike the item and inventory posts, this one carries no number.
  std::int32_t shopCostumeId = 0;
};
BOOST_DESCRIBE_STRUCT(ShopCostumeBuyPost, (), (shopCostumeId))

struct ShopExchangeTradePost {
  // A trade is identified by two ids, the exchange and its detail, and both must be set.
  std::int32_t shopExchangeId = 0;
  std::int32_t shopExchangeDetailId = 0;
};
BOOST_DESCRIBE_STRUCT(ShopExchangeTradePost, (), (shopExchangeId, shopExchangeDetailId))

struct ShopPointBuyPost {
  std::int32_t shopPointId = 0;
};
BOOST_DESCRIBE_STRUCT(ShopPointBuyPost, (), (shopPointId))

// Answer records ----------------------------------------------------------------

struct ShopInventoryBuyUser : RewardResponse::User {
  // Differs only in case from the inherited Card, which is the list of granted cards. Mixing them
  // up would confuse a capacity with card records.
  std::int32_t card = 0;  // the card-box capacity after the purchase
};
// Naming the base in the second argument keeps the inherited reward tables part of the
// description; without it only card would be described.
BOOST_DESCRIBE_STRUCT(ShopInventoryBuyUser, (RewardResponse::User), (card))

struct ShopExchangeTradeUser : RewardResponse::User {
  // Optional, so that an answer without counters can be told from one that returns an empty set of
  // them.
  std::optional<Player::UserShop> Shop;  // the exchange counters
};
BOOST_DESCRIBE_STRUCT(ShopExchangeTradeUser, (RewardResponse::User), (Shop))

struct ShopPointBuyUser : RewardResponse::User {
  // An absent time is a state of its own here, distinct from an empty string, and the merge hands
  // it on as it is.
  std::optional<std::string> lpRecoveryAt;
  std::optional<std::string> apRecoveryAt;
  // The stocks are plain integers, so a missing value cannot be told from 0, and the merge stores
  // whichever number stands here.
  std::int32_t lpStock = 0;
  std::int32_t apStock = 0;
};
BOOST_DESCRIBE_STRUCT(ShopPointBuyUser, (RewardResponse::User), (lpRecoveryAt, apRecoveryAt, lpStock, apStock))

template <class UserRecord>
struct ShopResponse : ResponseBase {
  // The concrete record type decides which extra fields the merge can read, while the reward
  // tables are common to all four instantiations.
  UserRecord User;
};
// The macro describes a concrete type, so each instantiation has its own line. A new user record
// for ShopResponse needs another one here.
BOOST_DESCRIBE_STRUCT(ShopResponse<RewardResponse::User>, (ResponseBase), (User))
BOOST_DESCRIBE_STRUCT(ShopResponse<ShopInventoryBuyUser>, (ResponseBase), (User))
BOOST_DESCRIBE_STRUCT(ShopResponse<ShopExchangeTradeUser>, (ResponseBase), (User))
BOOST_DESCRIBE_STRUCT(ShopResponse<ShopPointBuyUser>, (ResponseBase), (User))

using ShopRewardResponse = ShopResponse<RewardResponse::User>;

// Endpoints ---------------------------------------------------------------------

void MergeShopItemBuy(const ShopRewardResponse& response);
// The merge is a template argument, so it has to be declared before the class that names it.
class ShopItemBuyRequest : public MergingRequest<ShopItemBuyPost, ShopRewardResponse, &MergeShopItemBuy> {};

void MergeShopInventoryBuy(const ShopResponse<ShopInventoryBuyUser>& response);
// Needs its own answer type because the merge reads the capacity besides the rewards.
class ShopInventoryBuyRequest
    : public MergingRequest<ShopInventoryBuyPost, ShopResponse<ShopInventoryBuyUser>, &MergeShopInventoryBuy> {};

void MergeShopCostumeBuy(const ShopRewardResponse& response);
// Shares its answer type with the item purchase, but has its own merge function, so either can
// change without the other.
class ShopCostumeBuyRequest : public MergingRequest<ShopCostumeBuyPost, ShopRewardResponse, &MergeShopCostumeBuy> {};

void MergeShopExchangeTrade(const ShopResponse<ShopExchangeTradeUser>& response);
// The merge updates the exchange counters along with the rewards, so both come from the same
// answer.
class ShopExchangeTradeRequest
    : public MergingRequest<ShopExchangeTradePost, ShopResponse<ShopExchangeTradeUser>, &MergeShopExchangeTrade> {};

void MergeShopPointBuy(const ShopResponse<ShopPointBuyUser>& response);
// The recovery times and stocks are replaced by the answer's values, not added to the stored ones.
class ShopPointBuyRequest
    : public MergingRequest<ShopPointBuyPost, ShopResponse<ShopPointBuyUser>, &MergeShopPointBuy> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in shop_requests.cpp.
#define VELMO_SHOP_RECORDS(X) \
  X(ShopItemBuyPost, ShopRewardResponse) \
  X(ShopInventoryBuyPost, ShopResponse<::Velmo::API::ShopInventoryBuyUser>) \
  X(ShopCostumeBuyPost, ShopRewardResponse) \
  X(ShopExchangeTradePost, ShopResponse<::Velmo::API::ShopExchangeTradeUser>) \
  X(ShopPointBuyPost, ShopResponse<::Velmo::API::ShopPointBuyUser>)
// The item and costume purchases share an answer type, but their posts differ, so each has its own
// entry. A new shop request with a new pair must be added to the list, which the .cpp expands as
// well.
VELMO_SHOP_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
