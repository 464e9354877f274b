/*
 * Maps a file key to the columns of the record that file is read into, and reads single cells by
 * column type. The table list is built from the catalogue macro on first use and then kept
 * unchanged, so the column pointers handed out stay valid. ColumnsOfTable searches with an empty
 * kind, which matches the empty kind of the entries built here. The cell readers go through the
 * CsvField of the matching type, so conversion rules stay in one place.
 */
#include "masterdata/table_columns.h"

#include <algorithm>
#include <cctype>

#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/csv_field.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/records/campaign.h"
#include "masterdata/records/card.h"
#include "masterdata/records/challenge.h"
#include "masterdata/records/chara.h"
#include "masterdata/records/gacha.h"
#include "masterdata/records/home.h"
#include "masterdata/records/item.h"
#include "masterdata/records/lesson.h"
#include "masterdata/records/memory.h"
#include "masterdata/records/misc.h"
#include "masterdata/records/reward.h"
#include "masterdata/records/shop.h"
#include "masterdata/records/tutorial.h"
#include "masterdata/records/work.h"
#include "masterdata/table_columns_of.h"

namespace Velmo::MasterData {

namespace Columns {

namespace {

bool SameKind(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Digits only: "4" passes, while "" and "-1" do not.
bool IsIndex(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

const TableColumns* Find(const std::vector<Table>& tables, std::string_view kind, std::string_view fileKey) {
  for (const Table& table : tables) {
    // One-file tables go first, so a key that itself ends in digits is matched whole before its
    // tail is taken for an index.
    if (!table.numbered && table.key == fileKey && SameKind(table.kind, kind)) return &table.columns;
  }
  // "gacha/odds/rarity/4" splits into the base "gacha/odds/rarity" and the index "4". Without an
  // index, a numbered table's key finds nothing.
  const std::size_t slash = fileKey.rfind('/');
  if (slash == std::string_view::npos || !IsIndex(fileKey.substr(slash + 1))) return nullptr;
  const std::string_view base = fileKey.substr(0, slash);
  for (const Table& table : tables) {
    if (table.numbered && table.key == base && SameKind(table.kind, kind)) return &table.columns;
  }
  return nullptr;
}

}  // namespace Columns

namespace {

// The trailing comma lets catalogue entries follow one another in the initializer list.
#define VELMO_COLUMNS_ENTRY(Name, member, key, shape) \
  Columns::Table{{}, key, std::string_view(#shape) == "Numbered", Columns::Of<::DTO::DTO##Name>()},

const std::vector<Columns::Table>& Tables() {
  static const std::vector<Columns::Table> tables = {
      VELMO_CATALOGUE_ALL(VELMO_COLUMNS_ENTRY)  // every ordinary table
      Columns::Table{{}, "event/manager", false, Columns::Of<::DTO::DTOEventManager>()},
  };
  return tables;
}

#undef VELMO_COLUMNS_ENTRY

}  // namespace

const TableColumns* ColumnsOfTable(std::string_view fileKey) { return Columns::Find(Tables(), {}, fileKey); }

const TableColumn* FindColumn(const TableColumns& columns, std::string_view name) {
  for (const TableColumn& column : columns) {
    if (column.name == name) return &column;
  }
  return nullptr;
}

std::int64_t ReadIntegerCell(CellType type, std::string_view cell) {
  switch (type) {
    case CellType::Int32: {
      std::int32_t value = 0;
      DTO::CsvField<std::int32_t>::Read(value, cell);
      return value;
    }
    case CellType::UInt32: {
      // Widening from unsigned keeps large values positive: 4294967295 stays 4294967295.
      std::uint32_t value = 0;
      DTO::CsvField<std::uint32_t>::Read(value, cell);
      return value;
    }
    case CellType::Int64: {
      std::int64_t value = 0;
      DTO::CsvField<std::int64_t>::Read(value, cell);
      return value;
    }
    // Not integer types: the cell is left unread and the result is 0.
    case CellType::Float:
    case CellType::Text: break;
  }
  return 0;
}

double ReadDecimalCell(std::string_view cell) {
  // Read as float first, so "0.1" comes back as about 0.100000001, the value a record holds.
  float value = 0.0f;
  DTO::CsvField<float>::Read(value, cell);
  return value;
}

}  // namespace Velmo::MasterData
