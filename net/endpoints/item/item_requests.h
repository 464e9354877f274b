// The diamond history, the use of an item and the refill of lesson and
// activity points with recovery items. Only the refill merges: the item
// rows it names (by row id) take their new numbers or leave below 1, and
// the point stocks and recovery times are set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "player/records/user.h"

namespace Velmo::API {

namespace Item {

// One diamond movement: amounts signed (negative when spent), balances
// after it, and the reason the history page words.
struct CurrencyMovement {
  std::int32_t id = 0;
  std::int32_t masterId = 0;
  std::int32_t paid = 0;
  std::int32_t free = 0;
  std::int32_t paidBalance = 0;
  std::int32_t freeBalance = 0;
  std::int32_t reasonId = 0;
  std::string jsonMessage;
  std::int64_t createdTime = 0;  // whole seconds since 1970-01-01 UTC
};
BOOST_DESCRIBE_STRUCT(CurrencyMovement, (),
                      (id, masterId, paid, free, paidBalance, freeBalance, reasonId, jsonMessage, createdTime))

struct History {
  std::vector<CurrencyMovement> Currency;
};
BOOST_DESCRIBE_STRUCT(History, (), (Currency))

struct HistoryUser {
  Item::History History;
};
BOOST_DESCRIBE_STRUCT(HistoryUser, (), (History))

struct HistoryResponse : ResponseBase {
  HistoryUser User;
};
BOOST_DESCRIBE_STRUCT(HistoryResponse, (ResponseBase), (User))

struct ConsumePost {
  std::int32_t itemId = 0;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumePost, (), (itemId, number))

struct ConsumeResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(ConsumeResponse, (ResponseBase), ())

struct RecoveryPost {
  std::int32_t itemId = 0;
  std::int32_t quantity = 0;
};
BOOST_DESCRIBE_STRUCT(RecoveryPost, (), (itemId, quantity))

struct RecoveryUser {
  std::string lpRecoveryAt;
  std::string apRecoveryAt;
  std::int32_t lpStock = 0;
  std::int32_t apStock = 0;
  std::vector<Player::UserItem> Item;
};
BOOST_DESCRIBE_STRUCT(RecoveryUser, (), (lpRecoveryAt, apRecoveryAt, lpStock, apStock, Item))

struct RecoveryResponse : ResponseBase {
  RecoveryUser User;
};
BOOST_DESCRIBE_STRUCT(RecoveryResponse, (ResponseBase), (User))

void MergeRecovery(const RecoveryResponse& response);

}  // namespace Item

class HistoryCurrencyRequest
    : public Networking::API::JsonAPIRequest<Networking::API::NullPost, Item::HistoryResponse> {};

// Sent by no page.
class ItemConsumeRequest : public Networking::API::JsonAPIRequest<Item::ConsumePost, Item::ConsumeResponse> {};

class RecoveryPointItemRequest
    : public MergingRequest<Item::RecoveryPost, Item::RecoveryResponse, &Item::MergeRecovery> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in item_requests.cpp.
#define VELMO_ITEM_RECORDS(X) \
  X(NullPost, Item::HistoryResponse) \
  X(Item::ConsumePost, Item::ConsumeResponse) \
  X(Item::RecoveryPost, Item::RecoveryResponse)
VELMO_ITEM_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
