/*
 * Joins the card, chara and challenge table lists into one vector of round trips; no comma stands
 * between the lists because every VELMO_ROUND_TRIP expansion already ends in one.
 */
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "tests/masterdata/catalogue/round_trip.h"

namespace Velmo::Testing {

std::vector<RoundTripTable> CardCharaChallengeRoundTrips() {
  return {VELMO_CATALOGUE_CARD(VELMO_ROUND_TRIP) VELMO_CATALOGUE_CHARA(VELMO_ROUND_TRIP)
              VELMO_CATALOGUE_CHALLENGE(VELMO_ROUND_TRIP)};
}

}  // namespace Velmo::Testing
