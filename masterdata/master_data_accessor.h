// MasterDataAccessor: the registry through which every feature reads master
// data, one static member per table (`MasterDataAccessor::card().Find(id)`).
// Members are made on first use; a table loads on the first use of its
// accessor. Clear() drops every accessor with its containers, the built-in
// message copy and the table cache; it runs at the end of each login and
// after an initial download that fetched files.
//
// Members come from structs this class derives from, each a list of
// VELMO_MASTER_DATA_MEMBER lines (master_data_registry.h):
//   - MasterDataAccessorTables, the ordinary game tables
//     (masterdata/catalogue/master_data_accessor_tables.h);
//   - MasterDataAccessorEventTables, the event tables and the event schedule
//     (masterdata/event/master_data_accessor_event_tables.h).
// Adding a table is one line in one of those lists.
#pragma once

#include "masterdata/master_data_registry.h"
#include "masterdata/message_master_accessor.h"

#include "masterdata/catalogue/master_data_accessor_tables.h"

// The event tables join with the event master data; until then the list is
// empty.
#if __has_include("masterdata/event/master_data_accessor_event_tables.h")
#include "masterdata/event/master_data_accessor_event_tables.h"
#else
namespace Velmo::Game {
struct MasterDataAccessorEventTables {};
}  // namespace Velmo::Game
#endif

namespace Velmo::Game {

class MasterDataAccessor : public MasterDataAccessorTables, public MasterDataAccessorEventTables {
 public:
  VELMO_MASTER_DATA_MEMBER(message, ::DTO::Accessor::MessageMasterAccessor)

  // Replaces every accessor by a fresh one, then empties the table cache.
  static void Clear();
};

}  // namespace Velmo::Game
