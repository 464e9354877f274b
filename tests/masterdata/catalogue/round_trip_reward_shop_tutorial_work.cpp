/*
 * Chains four table lists, reward, shop, tutorial and work, into a single vector of round trips. A
 * comma written between two lists would double the one each entry ends in and not compile.
 */
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "tests/masterdata/catalogue/round_trip.h"

namespace Velmo::Testing {

std::vector<RoundTripTable> RewardShopTutorialWorkRoundTrips() {
  return {VELMO_CATALOGUE_REWARD(VELMO_ROUND_TRIP) VELMO_CATALOGUE_SHOP(VELMO_ROUND_TRIP)
              VELMO_CATALOGUE_TUTORIAL(VELMO_ROUND_TRIP) VELMO_CATALOGUE_WORK(VELMO_ROUND_TRIP)};
}

}  // namespace Velmo::Testing
