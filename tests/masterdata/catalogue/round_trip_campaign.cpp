/*
 * Expands the campaign table list through VELMO_ROUND_TRIP, whose trailing comma makes each table
 * one element of the returned vector.
 */
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/master_data_accessor.h"
#include "tests/masterdata/catalogue/round_trip.h"

namespace Velmo::Testing {

std::vector<RoundTripTable> CampaignRoundTrips() { return {VELMO_CATALOGUE_CAMPAIGN(VELMO_ROUND_TRIP)}; }

}  // namespace Velmo::Testing
