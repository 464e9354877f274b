/*
 * Turns the lesson table list into round trips, with VELMO_ROUND_TRIP picking the one-file or
 * numbered form per table.
 */
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "tests/masterdata/catalogue/round_trip.h"

namespace Velmo::Testing {

std::vector<RoundTripTable> LessonRoundTrips() { return {VELMO_CATALOGUE_LESSON(VELMO_ROUND_TRIP)}; }

}  // namespace Velmo::Testing
