// Readers of the content's event tables: the schedule, and every table of
// the point event's folder ("event/pvr01/...") through its kind's
// accessor for the event.
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_table_list.h"
#include "masterdata/event/generated/event_tables_mcp.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "tests/content/content_readers.h"

namespace Velmo::Testing {

namespace {

// The content's point event (tools/content/events.py) and board event
// (tools/content/event_mcp.py).
constexpr std::int32_t kEvent = 101;
constexpr const char* kFolder = "event/pvr01/";
constexpr std::int32_t kBoardEvent = 801;
constexpr const char* kBoardFolder = "event/mcp01/";

template <std::int32_t EventId, class A>
TableReading ReadEventTable(A& accessor, std::optional<std::int32_t> index, bool numbered) {
  TableReading reading;
  if constexpr (requires { accessor.All(EventId, 0); }) {
    if (!numbered || !index) return reading;
    reading.rows = accessor.All(EventId, *index).size();
    reading.error = accessor.LastError(EventId, *index);
  } else {
    reading.rows = accessor.All(EventId).size();
    reading.error = accessor.LastError(EventId);
  }
  for (const auto& field : DTO::RecordFields<typename A::ValueType>::Get().All())
    reading.columns.emplace_back(field.name);
  return reading;
}

}  // namespace

void AddEventReaders(TableReaders& readers) {
  readers["event/manager"] = [](std::optional<std::int32_t> index) {
    return ReadTable(Game::MasterDataAccessor::eventManager(), index);
  };
#define VELMO_CONTENT_EVENT_FILE(Kind, Table, key) \
  readers[std::string(kFolder) + (key)] = [](std::optional<std::int32_t> index) { \
    return ReadEventTable<kEvent>(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, false); \
  };
#define VELMO_CONTENT_EVENT_NUMBERED(Kind, Table, key) \
  readers[std::string(kFolder) + (key)] = [](std::optional<std::int32_t> index) { \
    return ReadEventTable<kEvent>(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, true); \
  };
  VELMO_EVENT_TABLES_PVR(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
#undef VELMO_CONTENT_EVENT_FILE
#undef VELMO_CONTENT_EVENT_NUMBERED
#define VELMO_CONTENT_EVENT_FILE(Kind, Table, key) \
  readers[std::string(kBoardFolder) + (key)] = [](std::optional<std::int32_t> index) { \
    return ReadEventTable<kBoardEvent>(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, false); \
  };
#define VELMO_CONTENT_EVENT_NUMBERED(Kind, Table, key) \
  readers[std::string(kBoardFolder) + (key)] = [](std::optional<std::int32_t> index) { \
    return ReadEventTable<kBoardEvent>(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, true); \
  };
  VELMO_EVENT_TABLES_MCP(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
#undef VELMO_CONTENT_EVENT_FILE
#undef VELMO_CONTENT_EVENT_NUMBERED
}

}  // namespace Velmo::Testing
