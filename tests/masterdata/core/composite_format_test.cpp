/*
 * Checks CompositeFormat in two steps, placeholder handling in a whole string and then the format
 * of a single value, with tables of input and exact expected text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/composite_format.h"

namespace {

using Velmo::MasterData::CompositeFormat;
using Velmo::MasterData::FormatArg;

TEST(CompositeFormatTest, Placeholders) {
  struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* text;
  };
  // The value is formatted before it is padded: 5 under D2 becomes "05", then width 3 adds one
  // space. Width counts characters, so the two of "日本" get two spaces at width 4. A placeholder
  // that is malformed or lacks its argument stays as written.
  const std::vector<Case> cases = {
      {"{0} and {1}", {"a", "b"}, "a and b"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"[{0,5}]", {42}, "[   42]"},
      {"[{0,-5}]", {42}, "[42   ]"},
      {"[{0,4}]", {"日本"}, "[  日本]"},
      {"[{0,3:D2}]", {5}, "[ 05]"},
      {"{{{0}}}", {1}, "{1}"},
      {"{{0}}", {1}, "{0}"},
      {"{2}", {1}, "{2}"},
      {"{0", {1}, "{0"},
      {"a}b", {}, "a}b"},
      {"{x}", {1}, "{x}"},
      {"{ 0}", {1}, "{ 0}"},
      {"{0 , 3}", {1}, "  1"},
      {"{0:anything}", {"text"}, "text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.text);
  }
}

TEST(CompositeFormatTest, NumberFormats) {
  struct Case {
    FormatArg arg;
    const char* format;
    const char* text;
  };
  // Zero padding counts digits without the sign, so -42 under D4 is "-0042". Percent formats
  // multiply by 100 first, and G4 keeps four significant digits: 123.456 gives "123.5", 12345.678
  // gives "1.235E+04".
  const std::vector<Case> cases = {
      {42, "", "42"},
      {-7, "", "-7"},
      {42, "D4", "0042"},
      {-42, "D4", "-0042"},
      {1234567, "N0", "1,234,567"},
      {1234567, "N", "1,234,567.00"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},
      {12, "F1", "12.0"},
      {1234567, "#,0", "1,234,567"},
      {0, "#,0", "0"},
      {99.9f, "", "99.9"},
      {0.1f, "", "0.1"},
      {2.5, "", "2.5"},
      {1e20, "", "1E+20"},
      {1234567.0f, "", "1234567"},
      {1e7f, "", "1E+07"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {3.14159, "0.00", "3.14"},
      {3.14159, "0.##", "3.14"},
      {3.1, "0.##", "3.1"},
      {0.5, "#.##", ".5"},
      {2.26, "F1", "2.3"},
      {-2.26, "F1", "-2.3"},
      {1234.5, "N1", "1,234.5"},
      {0.125, "P1", "12.5%"},
      {0.5, "0%", "50%"},
      {12345.678, "G4", "1.235E+04"},
      {123.456, "G4", "123.5"},
      {1234.5678, "E2", "1.23E+003"},
      {5u, "D3", "005"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(CompositeFormat::FormatValue(c.arg, c.format), c.text);
  }
}

}  // namespace
