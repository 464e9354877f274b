/*
 * Puts the memory and misc round trips into one vector, memory first; the comma closing each
 * expanded entry also separates the two lists.
 */
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "tests/masterdata/catalogue/round_trip.h"

namespace Velmo::Testing {

std::vector<RoundTripTable> MemoryMiscRoundTrips() {
  return {VELMO_CATALOGUE_MEMORY(VELMO_ROUND_TRIP) VELMO_CATALOGUE_MISC(VELMO_ROUND_TRIP)};
}

}  // namespace Velmo::Testing
