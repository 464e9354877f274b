// What the server may add to nearly any answer: notices, gift notices, the
// extra points and scores of the call, and the rewards it granted. A key the
// answer lacks leaves its member absent, and every reader tests for that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/api_records.h"
#include "player/records/progress.h"

namespace Velmo::API {

struct Notice {
  std::string type;  // "REVIEW" and "QURST_TIME_OVER" are acted on
};
BOOST_DESCRIBE_STRUCT(Notice, (), (type))

struct Gift {
  std::int32_t count = 0;
  std::int32_t point = 0;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (count, point))

// Extra points and scores of one call, for the result pages.
struct Extra {
  std::int64_t ExtendSpecialPoint = 0;
  std::int64_t AddedEventPoint = 0;
  std::int64_t TotalEventPoint = 0;
  std::int64_t Benefit = 0;
  std::int64_t AddedCenterPoint = 0;
  std::int32_t CurrentWorkScore = 0;
  std::int32_t BeforeWorkScore = 0;
  std::int32_t CurrentEncoreScore = 0;
  std::int32_t BeforeEncoreScore = 0;
  bool HasPickupEncoreReward = false;
  std::int32_t OddsId = 0;
};
BOOST_DESCRIBE_STRUCT(Extra, (),
                      (ExtendSpecialPoint, AddedEventPoint, TotalEventPoint, Benefit, AddedCenterPoint,
                       CurrentWorkScore, BeforeWorkScore, CurrentEncoreScore, BeforeEncoreScore, HasPickupEncoreReward,
                       OddsId))

struct ResponseBase : Networking::API::APIResponseDataBase {
  std::optional<std::vector<API::Notice>> Notice;
  std::optional<std::vector<API::Gift>> Gift;
  std::optional<API::Extra> Extra;
  std::optional<std::vector<Logic::Reward>> Reward;
};
BOOST_DESCRIBE_STRUCT(ResponseBase, (Networking::API::APIResponseDataBase), (Notice, Gift, Extra, Reward))

}  // namespace Velmo::API
