// A throw-away master-data package for rule tests: named tables with columns
// and rows, written as CSV into a fresh folder under the temp directory, and
// the registry pointed at that folder so MasterDataAccessor reads them.
//
//   Velmo::Tools::MasterFixture master;
//   master.Table("level", {"id", "totalExperience", "maxLp"},
//                {{1, 0, 30}, {2, 100, 32}});
//   master.Csv("shop", "id,name\n1,first\n");          // raw text, as written
//   master.Records("card", cards);                     // described records
//   master.Load();                                     // registry reads root()
//   ... MasterDataAccessor::level().All() ...
//
// Columns left out of a table read as the record's defaults. Load() clears
// the registry, so every table is read afresh from the folder; the tables
// may be written before or after it, as long as no accessor has read them
// yet (writing after a read needs another Load()). The destructor clears the
// registry again and removes the folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/masterdata_fixture.h"

namespace Velmo::Tools {

class MasterFixture {
 public:
  // One CSV cell: a number or a text, written as CSV writes it (a text with
  // a comma or a line break is quoted).
  class Cell {
   public:
    Cell(int value) : _text(std::to_string(value)) {}       // NOLINT(google-explicit-constructor): table literals
    Cell(int64_t value) : _text(std::to_string(value)) {}   // NOLINT(google-explicit-constructor): table literals
    Cell(double value);                                     // NOLINT(google-explicit-constructor): table literals
    Cell(const char* value) : _text(value ? value : "") {}  // NOLINT(google-explicit-constructor): table literals
    Cell(std::string_view value) : _text(value) {}          // NOLINT(google-explicit-constructor): table literals
    Cell(std::string value) : _text(std::move(value)) {}    // NOLINT(google-explicit-constructor): table literals
    const std::string& text() const { return _text; }

   private:
    std::string _text;
  };
  using Row = std::vector<Cell>;

  // A fresh empty folder named after `name`, the process and a counter.
  explicit MasterFixture(std::string_view name = "master");
  ~MasterFixture();
  MasterFixture(const MasterFixture&) = delete;
  MasterFixture& operator=(const MasterFixture&) = delete;

  // Writes <root>/<fileKey>.csv with the header `columns` and `rows`. A row
  // whose length differs from the header is written as it stands, so a test
  // can hand the parser a malformed table on purpose.
  MasterFixture& Table(std::string_view fileKey, const std::vector<std::string>& columns, const std::vector<Row>& rows);
  // Writes the text as it stands.
  MasterFixture& Csv(std::string_view fileKey, std::string_view csv);
  // Writes described records with every field as a column.
  template <class T>
  MasterFixture& Records(std::string_view fileKey, const std::vector<T>& rows) {
    return Csv(fileKey, MasterDataFixture::WriteTable(rows));
  }

  // Clears the registry and points the master-data manager at root().
  MasterFixture& Load();

  const std::filesystem::path& root() const { return _root; }
  // Whether every table written so far reached its file.
  bool ok() const { return _ok; }

 private:
  std::filesystem::path _root;
  bool _ok = true;
};

}  // namespace Velmo::Tools
