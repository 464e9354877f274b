// Round trips of the event kinds Pvr Tvr Mcp Prd.
#include "event_round_trip.h"

namespace {

// Each test calls WriteKind for one event kind and its folder, then expands that kind's table list
// with two checks, one for single-file tables and one for numbered ones.
constexpr int kEventId = 7;

TEST_F(EventRoundTripTest, PvrTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Pvr, "pvr");
  // The list macro drives the checks, so a table added to the list is covered here without a new
  // test.
  VELMO_EVENT_TABLES_PVR(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

TEST_F(EventRoundTripTest, TvrTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Tvr, "tvr");
  VELMO_EVENT_TABLES_TVR(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

TEST_F(EventRoundTripTest, McpTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Mcp, "mcp");
  VELMO_EVENT_TABLES_MCP(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

TEST_F(EventRoundTripTest, PrdTablesLoadFromTheirFolder) {
  WriteKind(kEventId, EventType::Prd, "prd");
  VELMO_EVENT_TABLES_PRD(VELMO_EVENT_CHECK_FILE, VELMO_EVENT_CHECK_NUMBERED)
}

}  // namespace
