// Round trips of the event kinds Dvr Ccp Bds Ssp.
#include "event_round_trip.h"

namespace {

// Each test pairs one event kind with the folder name given to WriteKind, then runs the two checks
// over that kind's table list, the first on single-file tables and the second on numbered ones.
constexpr int kEventId = 7;

TEST_F(EventRoundTripTest, DvrTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Dvr, "dvr");
  // WriteKind has to run first, because these checks load what it put in the folder.
  VELMO_EVENT_TABLES_DVR(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

TEST_F(EventRoundTripTest, CcpTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Ccp, "ccp");
  VELMO_EVENT_TABLES_CCP(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

TEST_F(EventRoundTripTest, BdsTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Bds, "bds");
  VELMO_EVENT_TABLES_BDS(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

TEST_F(EventRoundTripTest, SspTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Ssp, "ssp");
  VELMO_EVENT_TABLES_SSP(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

}  // namespace
