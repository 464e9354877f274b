// The gacha endpoints: what is on offer with the player's draw counts, and
// a draw. The info answer replaces the stored draw counts whole; a draw
// merges its rewards, upserts the counts it returns and removes the
// tickets it consumed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <boost/describe.hpp>

#include "masterdata/records/gacha.h"
#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"
#include "player/records/user.h"

namespace Velmo::API {

namespace Gacha {

struct InfoUser {
  std::optional<Player::UserGacha> Gacha;  // none: the stored counts stay
};
BOOST_DESCRIBE_STRUCT(InfoUser, (), (Gacha))

struct InfoResponse : ResponseBase {
  std::vector<::DTO::DTOGacha> Gacha;  // the gachas on offer now
  InfoUser User;
};
BOOST_DESCRIBE_STRUCT(InfoResponse, (ResponseBase), (Gacha, User))

// `consumeRewardTypeId`: 5 a ticket draw, 4 a friend-point draw, 1 any other.
struct DrawPost {
  std::int32_t gachaId = 0;
  std::int32_t gachaDetailId = 0;
  std::int32_t consumeRewardTypeId = 0;
};
BOOST_DESCRIBE_STRUCT(DrawPost, (), (gachaId, gachaDetailId, consumeRewardTypeId))

struct DrawUser : RewardResponse::User {
  std::optional<Player::UserGacha> Gacha;
};
BOOST_DESCRIBE_STRUCT(DrawUser, (RewardResponse::User), (Gacha))

struct DrawResponse : ResponseBase {
  DrawUser User;
  std::optional<std::vector<std::int32_t>> DeletedUserTicketIds;
};
BOOST_DESCRIBE_STRUCT(DrawResponse, (ResponseBase), (User, DeletedUserTicketIds))

void MergeInfo(const InfoResponse& response);
// Rewards, then the draw counts by id, then the consumed tickets.
void MergeDraw(const DrawResponse& response);

}  // namespace Gacha

class GachaInfoRequest : public MergingRequest<Networking::API::NullPost, Gacha::InfoResponse, &Gacha::MergeInfo> {};
class GachaDrawRequest : public MergingRequest<Gacha::DrawPost, Gacha::DrawResponse, &Gacha::MergeDraw> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in gacha_requests.cpp.
#define VELMO_GACHA_RECORDS(X) \
  X(NullPost, Gacha::InfoResponse) \
  X(Gacha::DrawPost, Gacha::DrawResponse)
VELMO_GACHA_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
