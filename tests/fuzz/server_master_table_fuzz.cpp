// The server's reader of master tables over any text, as an untyped table
// and as one the client reads: a table or an error naming it, never a
// crash. A table that reads holds rows with exactly the
// header's columns, and a failed read leaves the tables read before it.
#include <cstdint>
#include <string>
#include <string_view>

#include "server/master_tables.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Velmo::Server::MasterTables tables;
    std::string error;
    VELMO_FUZZ_CHECK(tables.AddTable("kept", "id,value\n1,2\n", error));
    const bool read = tables.AddTable("table", text, error);
    VELMO_FUZZ_CHECK(tables.Rows("kept").size() == 1);
    if (!read) {
      VELMO_FUZZ_CHECK(!error.empty() && error.starts_with("table"));
      VELMO_FUZZ_CHECK(tables.Rows("table").empty());
      return;
    }
    std::size_t columns = 0;
    for (const auto& row : tables.Rows("table")) {
      if (columns == 0) columns = row.size();
      VELMO_FUZZ_CHECK(row.size() == columns);
    }
    (void)tables.Find("table", 1);
    // The same text as a table the client reads types its columns.
    if (tables.AddTable("gacha/odds/rarity/1", text, error)) (void)tables.Find("gacha/odds/rarity/1", 1);
  });
}
