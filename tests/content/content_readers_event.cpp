// Readers of the content's event tables: the schedule, and every table of
// each event's folder ("event/pvr01/...") through its kind's accessor for
// the event.
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_table_list.h"
#include "masterdata/event/generated/event_tables_bds.h"
#include "masterdata/event/generated/event_tables_ccp.h"
#include "masterdata/event/generated/event_tables_dvr.h"
#include "masterdata/event/generated/event_tables_mcp.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/event/generated/event_tables_ssp.h"
#include "masterdata/event/generated/event_tables_tvr.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "tests/content/content_readers.h"

namespace Velmo::Testing {

namespace {

// The counterpart of ReadTable for accessors that serve several events: the event number goes into
// each call, and the form of the accessor's All decides at compile time which branch exists.
template <class A>
TableReading ReadEventTable(A& accessor, std::int32_t event, std::optional<std::int32_t> index, bool numbered) {
  TableReading reading;
  if constexpr (requires { accessor.All(event, 0); }) {
    // Without an index there is no file to read, so the result stays blank: 0 rows, no error and
    // no columns. A caller must not take that for an empty table.
    if (!numbered || !index) return reading;
    reading.rows = accessor.All(event, *index).size();
    reading.error = accessor.LastError(event, *index);
  } else {
    reading.rows = accessor.All(event).size();
    // Asked after All, so that it tells of this reading.
    reading.error = accessor.LastError(event);
  }
  // The columns come from the record type and not from the data, so they are filled even for a
  // table with 0 rows or an error.
  for (const auto& field : DTO::RecordFields<typename A::ValueType>::Get().All())
    reading.columns.emplace_back(field.name);
  return reading;
}

}  // namespace

void AddEventReaders(TableReaders& readers) {
  // The schedule belongs to no single event, so it goes through the plain ReadTable.
  readers["event/manager"] = [](std::optional<std::int32_t> index) {
    return ReadTable(Game::MasterDataAccessor::eventManager(), index);
  };
// Kind and Table are pasted into the accessor's name. The lambda copies `event`, as the block that
// declares it has ended by the time a reader runs; `folder` is needed only now, for the key.
#define VELMO_CONTENT_EVENT_FILE(Kind, Table, key) \
  readers[folder + (key)] = [event](std::optional<std::int32_t> index) { \
    return ReadEventTable(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), event, index, false); \
  };
// Differs from the macro above only in the last argument, which lets ReadEventTable use the index.
#define VELMO_CONTENT_EVENT_NUMBERED(Kind, Table, key) \
  readers[folder + (key)] = [event](std::optional<std::int32_t> index) { \
    return ReadEventTable(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), event, index, true); \
  };
  // The content's events (tools/content/events.py, tools/content/event_guild.py,
  // tools/content/event_kinds.py, tools/content/event_mcp.py, tools/content/event_prd.py).
  {
    // Number and folder must belong to the same event: the number picks the rows and the folder
    // the key, so a wrong pair would file one event's tables under another's name. Both macros
    // expect exactly these two variable names.
    const std::int32_t event = 101;
    const std::string folder = "event/pvr01/";
    VELMO_EVENT_TABLES_PVR(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
  {
    const std::int32_t event = 201;
    const std::string folder = "event/tvr01/";
    VELMO_EVENT_TABLES_TVR(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
  {
    const std::int32_t event = 301;
    const std::string folder = "event/dvr01/";
    VELMO_EVENT_TABLES_DVR(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
  {
    const std::int32_t event = 401;
    const std::string folder = "event/ccp01/";
    VELMO_EVENT_TABLES_CCP(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
  {
    const std::int32_t event = 501;
    const std::string folder = "event/ssp01/";
    VELMO_EVENT_TABLES_SSP(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
  {
    const std::int32_t event = 601;
    const std::string folder = "event/bds01/";
    VELMO_EVENT_TABLES_BDS(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
  {
    const std::int32_t event = 801;
    const std::string folder = "event/mcp01/";
    VELMO_EVENT_TABLES_MCP(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
  {
    // The order of the blocks does not matter: the map sorts by key, and the folders keep the
    // events' keys apart.
    const std::int32_t event = 701;
    const std::string folder = "event/prd01/";
    VELMO_EVENT_TABLES_PRD(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
  }
#undef VELMO_CONTENT_EVENT_FILE
#undef VELMO_CONTENT_EVENT_NUMBERED
}

}  // namespace Velmo::Testing
