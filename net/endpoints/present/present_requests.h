// The present box: the presents waiting and those received before (shown
// as they come), and the receipt of one present or of all. A receipt merges
// the reward tables it returns; the stored present list is not touched.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"
#include "player/records/progress.h"

namespace Velmo::API {

namespace Presents {

struct ReceiveOnePost {
  std::int32_t id = 0;  // the present-box entry
};
BOOST_DESCRIBE_STRUCT(ReceiveOnePost, (), (id))

struct ListUser {
  std::vector<Logic::Present> Present;
};
BOOST_DESCRIBE_STRUCT(ListUser, (), (Present))

struct ListResponse : ResponseBase {
  ListUser User;
};
BOOST_DESCRIBE_STRUCT(ListResponse, (ResponseBase), (User))

struct ReceiveResponse : ResponseBase {
  RewardResponse::User User;
  std::vector<std::int32_t> NotReceivedIds;  // not read
};
BOOST_DESCRIBE_STRUCT(ReceiveResponse, (ResponseBase), (User, NotReceivedIds))

inline void MergeReceive(const ReceiveResponse& response) { response.User.UpdateToUserData(); }

}  // namespace Presents

class PresentListRequest : public Networking::API::JsonAPIRequest<Networking::API::NullPost, Presents::ListResponse> {};
class PresentHistoryRequest
    : public Networking::API::JsonAPIRequest<Networking::API::NullPost, Presents::ListResponse> {};
class PresentReceiveOneRequest
    : public MergingRequest<Presents::ReceiveOnePost, Presents::ReceiveResponse, &Presents::MergeReceive> {};
class PresentReceiveAllRequest
    : public MergingRequest<Networking::API::NullPost, Presents::ReceiveResponse, &Presents::MergeReceive> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in present_requests.cpp.
#define VELMO_PRESENT_RECORDS(X) \
  X(NullPost, Presents::ListResponse) \
  X(Presents::ReceiveOnePost, Presents::ReceiveResponse) \
  X(NullPost, Presents::ReceiveResponse)
VELMO_PRESENT_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
