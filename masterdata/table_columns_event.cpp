// The event tables' columns, in a file of their own: every kind's records
// are many, and describing them beside the ordinary tables would make one
// long compile of both.
#include "masterdata/event/generated/event_table_list.h"
#include "masterdata/event/generated/event_tables_bds.h"
#include "masterdata/event/generated/event_tables_ccp.h"
#include "masterdata/event/generated/event_tables_dvr.h"
#include "masterdata/event/generated/event_tables_mcp.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/event/generated/event_tables_ssp.h"
#include "masterdata/event/generated/event_tables_tvr.h"
#include "masterdata/table_columns.h"
#include "masterdata/table_columns_of.h"

namespace Velmo::MasterData {

namespace {

#define VELMO_COLUMNS_FILE(Kind, Name, key) \
  Columns::Table{#Kind, key, false, Columns::Of<::DTO::DTOEvent##Kind##Name>()},
#define VELMO_COLUMNS_NUMBERED(Kind, Name, key) \
  Columns::Table{#Kind, key, true, Columns::Of<::DTO::DTOEvent##Kind##Name>()},

const std::vector<Columns::Table>& Tables() {
  static const std::vector<Columns::Table> tables = {VELMO_EVENT_TABLES(VELMO_COLUMNS_FILE, VELMO_COLUMNS_NUMBERED)};
  return tables;
}

#undef VELMO_COLUMNS_FILE
#undef VELMO_COLUMNS_NUMBERED

}  // namespace

const TableColumns* ColumnsOfEventTable(std::string_view kindWord, std::string_view keyBelowFolder) {
  return Columns::Find(Tables(), kindWord, keyBelowFolder);
}

}  // namespace Velmo::MasterData
