// Readers of the content's event tables: the schedule, and every table of
// the point event's folder ("event/pvr01/...") through its kind's
// accessor for the event.
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_table_list.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/event/generated/event_tables_tvr.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "tests/content/content_readers.h"

namespace Velmo::Testing {

namespace {

// The content's point event (tools/content/events.py) and guild event
// (tools/content/event_guild.py).
constexpr std::int32_t kEvent = 101;
constexpr const char* kFolder = "event/pvr01/";
constexpr std::int32_t kGuildEvent = 201;
constexpr const char* kGuildFolder = "event/tvr01/";

template <std::int32_t kEvent = kEvent, class A>
TableReading ReadEventTable(A& accessor, std::optional<std::int32_t> index, bool numbered) {
  TableReading reading;
  if constexpr (requires { accessor.All(kEvent, 0); }) {
    if (!numbered || !index) return reading;
    reading.rows = accessor.All(kEvent, *index).size();
    reading.error = accessor.LastError(kEvent, *index);
  } else {
    reading.rows = accessor.All(kEvent).size();
    reading.error = accessor.LastError(kEvent);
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
    return ReadEventTable(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, false); \
  };
#define VELMO_CONTENT_EVENT_NUMBERED(Kind, Table, key) \
  readers[std::string(kFolder) + (key)] = [](std::optional<std::int32_t> index) { \
    return ReadEventTable(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, true); \
  };
  VELMO_EVENT_TABLES_PVR(VELMO_CONTENT_EVENT_FILE, VELMO_CONTENT_EVENT_NUMBERED)
#undef VELMO_CONTENT_EVENT_FILE
#undef VELMO_CONTENT_EVENT_NUMBERED
#define VELMO_CONTENT_GUILD_FILE(Kind, Table, key) \
  readers[std::string(kGuildFolder) + (key)] = [](std::optional<std::int32_t> index) { \
    return ReadEventTable<kGuildEvent>(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, false); \
  };
#define VELMO_CONTENT_GUILD_NUMBERED(Kind, Table, key) \
  readers[std::string(kGuildFolder) + (key)] = [](std::optional<std::int32_t> index) { \
    return ReadEventTable<kGuildEvent>(::Velmo::Game::MasterDataAccessor::event##Kind##Table(), index, true); \
  };
  VELMO_EVENT_TABLES_TVR(VELMO_CONTENT_GUILD_FILE, VELMO_CONTENT_GUILD_NUMBERED)
#undef VELMO_CONTENT_GUILD_FILE
#undef VELMO_CONTENT_GUILD_NUMBERED
}

}  // namespace Velmo::Testing
