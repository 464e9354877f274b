/*
 * Runs the CSV parser over a table of small texts and compares either the rows it returns or the
 * exact error message. Parse throws on bad input while TryParse returns false, and the table is
 * put through both so the two cannot drift apart. Further tests cover the diagnostic sink, the
 * single-line and single-field entry points, writing rows back to text, and records with described
 * bases. The last test holds the fast cell readers against the general string conversions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "masterdata/csv_parser.h"
#include "tools/masterdata_fixture.h"

namespace {

// Has one field for each cell type under test. The zero defaults are part of the expectations,
// since an empty cell or an absent column leaves them in place, and the defaulted comparison
// covers every field, floats included.
struct Row {
  int32_t id = 0;
  std::string name;
  float rate = 0;
  uint32_t count = 0;
  int64_t total = 0;
  bool operator==(const Row&) const = default;
};
// The names listed here are matched against the header, case included, and their order is the
// column order that Reverse writes.
BOOST_DESCRIBE_STRUCT(Row, (), (id, name, rate, count, total))

std::ostream& operator<<(std::ostream& out, const Row& row) {
  // Lets GoogleTest print readable rows when a comparison fails; it must stay in the namespace of
  // Row to be found by argument-dependent lookup.
  return out << "{" << row.id << ",\"" << row.name << "\"," << row.rate << "," << row.count << "," << row.total << "}";
}

Row R(int32_t id, std::string name = {}) {
  Row row;
  row.id = id;
  row.name = std::move(name);
  return row;
}

struct DialectCase {
  const char* label;
  std::string text;
  std::vector<Row> rows;  // expected when error is empty
  std::string error;      // expected ParseFailedException message
};

const std::string kIntMax = std::to_string(std::numeric_limits<int32_t>::max());

std::vector<DialectCase> DialectCases() {
  Row big;
  // The largest 32-bit unsigned value, beyond int32_t, so a reader that went through a signed int
  // would fail. The 64-bit total below exceeds both 32-bit ranges for the same reason.
  big.count = 4294967295u;
  Row wide;
  wide.total = 9000000000LL;
  Row rated;
  rated.rate = 1.5f;
  Row intMin;
  intMin.id = std::numeric_limits<int32_t>::min();
  // In the length errors, key is the number of header columns and vals the number of cells:
  // "1,a,b" under "id,name" gives key = 2 vals =  3. An empty line still counts as one empty cell,
  // which is why it fails under two columns but is a record under one. The quote errors count
  // lines from 1 with the header included, and name the line where the open quote stands, not the
  // end of the text: a quote opened in the first data row gives line = 2 even though it swallows
  // two more rows.
  return {
      {"one row without final line end", "id,name\n1,a", {R(1, "a")}, ""},
      {"crlf line ends", "id,name\r\n1,a\r\n", {R(1, "a")}, ""},
      {"lone cr line ends", "id,name\r1,a\r", {R(1, "a")}, ""},
      {"mixed line ends", "id,name\r\n1,a\r2,b\n3,c", {R(1, "a"), R(2, "b"), R(3, "c")}, ""},
      {"header alone", "id,name", {}, ""},
      {"header alone with line end", "id,name\n", {}, ""},
      {"a lone line end is a header of one empty column", "\n", {}, ""},
      {"quoted comma", "id,name\n1,\"a,b\"", {R(1, "a,b")}, ""},
      {"quoted line feed", "id,name\n1,\"a\nb\"\n2,c", {R(1, "a\nb"), R(2, "c")}, ""},
      {"quoted crlf becomes lf", "id,name\n1,\"a\r\nb\"", {R(1, "a\nb")}, ""},
      {"quoted lone cr becomes lf", "id,name\n1,\"a\rb\"", {R(1, "a\nb")}, ""},
      {"quotes mid-cell still switch", "id,name\n1,a\"b,c\"d", {R(1, "ab,cd")}, ""},
      {"doubled quote inside quotes gives nothing", "id,name\n1,\"a\"\"b\"", {R(1, "ab")}, ""},
      {"two quotes alone give an empty cell", "id,name\n1,\"\"", {R(1, "")}, ""},
      {"quoted first cell", "id,name\n\"7\",x", {R(7, "x")}, ""},
      {"cells are not trimmed", "id,name\n1, a ", {R(1, " a ")}, ""},
      {"empty cells keep defaults", "id,name\n,\n", {R(0, "")}, ""},
      {"final empty cell", "id,name\n1,", {R(1, "")}, ""},
      {"non-ascii text", "id,name\n1,日本語", {R(1, "日本語")}, ""},
      {"empty line in a two-column table", "id,name\n1,a\n\n2,b", {}, "Vals Length Error : key = 2 vals =  1"},
      {"two final line ends", "id,name\n1,a\n\n", {}, "Vals Length Error : key = 2 vals =  1"},
      {"empty line in a one-column table is a record", "id\n1\n\n2", {R(1), R(0), R(2)}, ""},
      {"trailing comma", "id,name\n1,a,", {}, "Vals Length Error : key = 2 vals =  3"},
      {"missing cell", "id,name\n1", {}, "Vals Length Error : key = 2 vals =  1"},
      {"bad row after good ones fails the whole text",
       "id,name\n1,a\n2,b,c",
       {},
       "Vals Length Error : key = 2 vals =  3"},
      {"unknown column ignored", "id,extra,name\n1,x,a", {R(1, "a")}, ""},
      {"column differing in case fills nothing", "ID,name\n1,a", {R(0, "a")}, ""},
      {"column given twice: later cell wins", "id,name,name\n1,a,b", {R(1, "b")}, ""},
      {"int with blanks around", "id\n 42 ", {R(42)}, ""},
      {"int with letters reads 0", "id\n4x2", {R(0)}, ""},
      {"int beyond range reads 0", "id\n2147483648", {R(0)}, ""},
      {"int at its maximum", "id\n" + kIntMax, {R(std::numeric_limits<int32_t>::max())}, ""},
      {"int at its minimum", "id\n-2147483648", {intMin}, ""},
      {"uint up to its own range", "count\n4294967295", {big}, ""},
      {"negative uint reads 0", "count\n-1", {Row{}}, ""},
      {"long beyond int range", "total\n9000000000", {wide}, ""},
      {"float", "rate\n1.5", {rated}, ""},
      {"unreadable float reads 0", "rate\nabc", {Row{}}, ""},
      {"empty text", "", {}, "Empty text cannot be parsed."},
      {"odd quotes in the last row", "id,name\n1,a\n2,\"b", {}, "Quote not closed : line = 3"},
      {"odd quotes swallowing later rows", "id,name\n1,\"a\n2,b\n3,c", {}, "Quote not closed : line = 2"},
      {"odd quotes in the header", "id,\"name\n", {}, "Quote not closed : line = 1"},
  };
}

TEST(CSVParserTest, DialectTable) {
  for (const DialectCase& c : DialectCases()) {
    SCOPED_TRACE(c.label);
    Velmo::DTO::CSVParser<Row> parser;
    // An empty error marks a case that must parse, so a failing case has to spell out its message.
    if (c.error.empty()) {
      std::vector<Row> rows;
      ASSERT_NO_THROW(rows = parser.Parse(c.text));
      EXPECT_EQ(rows, c.rows);
    } else {
      try {
        parser.Parse(c.text);
        // Reached only if Parse returned normally. The failure is non-fatal, so the TryParse
        // checks below still run for this case.
        ADD_FAILURE() << "no error raised";
      } catch (const Velmo::DTO::ParseFailedException& error) {
        EXPECT_EQ(std::string(error.what()), c.error);
      }
    }
    // TryParse agrees and never leaves a partial list behind.
    std::vector<Row> slot = {R(99, "stale")};
    // The stale row gives the emptiness check its force: a TryParse that failed without touching
    // the slot would leave id 99 behind.
    EXPECT_EQ(parser.TryParse(c.text, slot), c.error.empty());
    if (!c.error.empty()) {
      EXPECT_TRUE(slot.empty());
    }
  }
}

TEST(CSVParserTest, DiagnosticLinesGoToTheInstalledSinkOnly) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local vector, so it has to be taken out again before the
  // test ends; otherwise a later parse would write into a destroyed object.
  Velmo::DTO::CSVParserLog::SetSink([&](std::string_view line) { lines.emplace_back(line); });
  std::vector<Row> rows;
  EXPECT_FALSE(Velmo::DTO::CSVParser<Row>().TryParse("id,name\n1,a,b", rows));
  EXPECT_FALSE(Velmo::DTO::CSVParser<Row>().TryParse("", rows));
  Velmo::DTO::CSVParserLog::SetSink({});
  // Each failure yields two lines. A bad row is first echoed with its cells run together, "1,a,b"
  // as "1ab", and then explained; empty text gives its message twice.
  EXPECT_EQ(lines, (std::vector<std::string>{"ParseLine Err!! : 1ab", "Vals Length Error : key = 2 vals =  3",
                                             "Empty text cannot be parsed.", "Empty text cannot be parsed."}));
}

TEST(CSVParserTest, ParseLineAndSetValueFollowTheSameRules) {
  Velmo::DTO::CSVParser<Row> parser;
  // Names and cells pair up by position. "ID" and "unknown" match no field, so the 9 does not
  // overwrite the 5 already read from " 5".
  Row row = parser.ParseLine({"name", "id", "ID", "unknown"}, {"x", " 5", "9", "y"});
  EXPECT_EQ(row, R(5, "x"));
  EXPECT_THROW(parser.ParseLine({"id", "name"}, {"1"}), Velmo::DTO::ParseFailedException);
  Row target;
  EXPECT_TRUE(parser.SetValue(target, "count", "12"));
  // The result tells whether a field of exactly that name was found; on false the record is left
  // as it was, so count stays 12.
  EXPECT_FALSE(parser.SetValue(target, "Count", "13"));
  EXPECT_EQ(target.count, 12u);
}

TEST(CSVParserTest, ReverseWritesHeaderAndRowsWithoutQuotingOrFinalLineEnd) {
  Row row = R(1, "a b");
  row.rate = 2.5f;
  row.count = 3;
  row.total = -4;
  // The second row has an empty name, which shows as two commas in a row. An empty list still
  // gives the header.
  EXPECT_EQ(Velmo::DTO::CSVParser<Row>().Reverse({row, R(2)}), "id,name,rate,count,total\n1,a b,2.5,3,-4\n2,,0,0,0");
  EXPECT_EQ(Velmo::DTO::CSVParser<Row>().Reverse({}), "id,name,rate,count,total");
}

// Wide records compose described bases; the base's fields bind like their own.
struct RowBase {
  int32_t id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(RowBase, (), (id, name))
struct WideRow : RowBase {
  int32_t extra = 0;
};
// The second argument lists the bases. Without RowBase there, id and name would not be found
// through WideRow and their columns would count as unknown.
BOOST_DESCRIBE_STRUCT(WideRow, (RowBase), (extra))

TEST(CSVParserTest, FieldsOfDescribedBasesBind) {
  // The derived field comes first in the header, so the test passes only if columns bind by name
  // and not by position.
  auto rows = Velmo::DTO::CSVParser<WideRow>().Parse("extra,id,name\n3,1,a");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[0].name, "a");
  EXPECT_EQ(rows[0].extra, 3);
}

TEST(CSVParserTest, FixtureTablesReadBackUnchanged) {
  auto rows = Velmo::Tools::MasterDataFixture::SampleRows<Row>(4);
  std::string text = Velmo::Tools::MasterDataFixture::WriteTable(rows);
  EXPECT_NE(text.find('"'), std::string::npos) << "texts with commas are written quoted";
  EXPECT_EQ(Velmo::DTO::CSVParser<Row>().Parse(text), rows);

  std::string error;
  Row quoted = R(1, "say \"hi\"");
  // The dialect has no way to write a quote character inside a cell, since a doubled quote reads
  // as nothing. The writer therefore returns an empty text and names the offending field in the
  // error.
  EXPECT_EQ(Velmo::Tools::MasterDataFixture::WriteTable(std::vector<Row>{quoted}, &error), "");
  EXPECT_NE(error.find("name"), std::string::npos);
}

}  // namespace

namespace {

// The cell readers take a shortcut for plain decimals; it must give what the
// general readers give, bit for bit, on every kind of cell.
TEST(CsvFieldTest, ShortcutsAgreeWithTheGeneralReaders) {
  // Gathers values on both sides of the int32_t limits, nine and ten digit numbers, signs, blanks
  // and stray characters. 16777217 is 2^24 + 1, the first whole number a float cannot hold
  // exactly.
  std::vector<std::string> cells = {
      "0",          "-0",          "7",          "-7",    "007",  "123456789", "-123456789", "999999999", "1234567890",
      "2147483647", "-2147483648", "2147483648", "",      "-",    " 5",        "5 ",         "+5",        "5x",
      "1.5",        "-1.5",        ".5",         "5.",    "1..5", "0.1",       "0.3",        "9999999",   "999.9999",
      "1234.567",   "12345678",    "1e3",        "1,000", "-0.0", "16777217",  "3.4028235"};
  // Every value with up to 7 digits and every placement of the point is too
  // many; a stride through them covers each digit count and point position.
  for (int32_t m = 0; m < 10000000; m += 9973) {
    std::string digits = std::to_string(m);
    for (size_t point = 1; point < digits.size(); ++point)
      cells.push_back(digits.substr(0, point) + "." + digits.substr(point));
    cells.push_back("-" + digits);
  }
  for (const std::string& cell : cells) {
    SCOPED_TRACE(cell);
    // No cell in the list stands for -99, so a reader that returns without writing shows up as a
    // difference. The float below starts the same way.
    int32_t i = -99;
    Velmo::DTO::CsvField<int32_t>::Read(i, cell);
    EXPECT_EQ(i, Velmo::Util::StringUtil::StringToInt(cell));
    float f = -99;
    Velmo::DTO::CsvField<float>::Read(f, cell);
    float expected = Velmo::Util::StringUtil::StringToFloat(cell);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits must match, sign of zero included
    EXPECT_EQ(std::memcmp(&f, &expected, sizeof f), 0) << f << " vs " << expected;
  }
}

}  // namespace
