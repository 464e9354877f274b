/*
 * Collects the round trips of the gacha, home and item tables in that order, relying on the comma
 * that ends each expanded entry to join the lists.
 */
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "tests/masterdata/catalogue/round_trip.h"

namespace Velmo::Testing {

std::vector<RoundTripTable> GachaHomeItemRoundTrips() {
  return {VELMO_CATALOGUE_GACHA(VELMO_ROUND_TRIP) VELMO_CATALOGUE_HOME(VELMO_ROUND_TRIP)
              VELMO_CATALOGUE_ITEM(VELMO_ROUND_TRIP)};
}

}  // namespace Velmo::Testing
