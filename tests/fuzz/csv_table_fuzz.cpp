// The CSV parser over any text, through the container fill of a real table
// (the card skills: texts, integers and a float). A text either fills the
// container, keyed by id in file order, or fails as a whole and leaves it
// empty; the two entry points of the parser agree; the rows it gives write
// as a table that reads back to the same rows.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_parser.h"
#include "masterdata/records/card.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/masterdata_fixture.h"

namespace {

using Row = DTO::DTOCardSkill;

bool SameRow(const Row& a, const Row& b) {
  return a.id == b.id && a.name == b.name && a.message == b.message && a.itemId1 == b.itemId1 &&
         a.quantity1 == b.quantity1 && a.rate1 == b.rate1 && a.itemId2 == b.itemId2 && a.quantity2 == b.quantity2 &&
         a.rate2 == b.rate2 && a.itemId3 == b.itemId3 && a.quantity3 == b.quantity3 &&
         std::bit_cast<std::uint32_t>(a.rate3) == std::bit_cast<std::uint32_t>(b.rate3);
}

bool SameRows(const std::vector<Row>& a, const std::vector<Row>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameRow(a[i], b[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<Row> rows;
    const bool parsed = Velmo::DTO::CSVParser<Row>().TryParse(text, rows);
    if (!parsed) VELMO_FUZZ_CHECK(rows.empty());

    DTO::DTOCardSkillContainer container;
    const Velmo::DTO::DTOResult filled = container.Initialize(text);
    if (!filled) {
      VELMO_FUZZ_CHECK(container.datas().size() == 0);
      VELMO_FUZZ_CHECK(!filled.message.empty());
    } else {
      // Filled: every row under its id, in file order.
      VELMO_FUZZ_CHECK(parsed);
      const std::vector<Row> held = container.dataList();
      VELMO_FUZZ_CHECK(SameRows(held, rows));
      for (const Row& row : rows) {
        const Row* found = container.Item(row.id);
        VELMO_FUZZ_CHECK(found != nullptr && SameRow(*found, row));
      }
    }
    if (!parsed) return;

    // The rows write as a table (texts quoted where they need it) that reads
    // back the same, unless a text holds what the dialect cannot carry.
    std::string why;
    const std::string table = Velmo::Tools::MasterDataFixture::WriteTable(rows, &why);
    if (table.empty()) {
      VELMO_FUZZ_CHECK(!why.empty());
      return;
    }
    std::vector<Row> back;
    VELMO_FUZZ_CHECK_MSG(Velmo::DTO::CSVParser<Row>().TryParse(table, back), table);
    VELMO_FUZZ_CHECK_MSG(SameRows(back, rows), table);
  });
}
