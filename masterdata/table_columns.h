// What each cell of a master-table file means to the client: the columns of
// the record it reads the file into, each with its field's type, and the
// cell readers of those fields. Whoever else reads the same files (the
// local game server) reads them through this, so a number is the same
// number on both sides: a decimal column reads as a decimal, and a cell the
// client reads as 0 (empty, unreadable, out of range) is 0 there too.
//
//   const TableColumns* columns = ColumnsOfTable("gacha/odds/rarity/4");
//   // {"id", Int32}, {"rarity", Int32}, {"rate", Float}
//   double rate = ReadDecimalCell("9.5");                        // 9.5
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmo::MasterData {

enum class CellType { Int32, UInt32, Int64, Float, Text };

struct TableColumn {
  std::string_view name;
  CellType type = CellType::Text;
};
using TableColumns = std::vector<TableColumn>;

// The columns of the record the client reads the table file `fileKey`
// into: a one-file table by its key ("constant"), a numbered table by its
// key and index ("gacha/odds/rarity/4"). Null for a file no client table
// reads (the event tables among them: see ColumnsOfEventTable).
const TableColumns* ColumnsOfTable(std::string_view fileKey);

// The same for a file below an event's module folder: the event's kind
// word as the event schedule names it ("pvr") and the key below the folder
// ("lesson/ticket/odds/3"). Null for a kind or table the client lacks.
const TableColumns* ColumnsOfEventTable(std::string_view kindWord, std::string_view keyBelowFolder);

// The column of that name; null when the record has none.
const TableColumn* FindColumn(const TableColumns& columns, std::string_view name);

// A cell as the client's field of that integer type reads it.
std::int64_t ReadIntegerCell(CellType type, std::string_view cell);
// A cell as the client's decimal field reads it (single precision, as the
// records hold decimals), widened.
double ReadDecimalCell(std::string_view cell);

}  // namespace Velmo::MasterData
