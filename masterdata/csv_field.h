// Cell codecs of the field types a table record may hold: 32-bit signed and
// unsigned integers, 64-bit integers, 32-bit floats and texts (std::string,
// or Text where a table tells an unset text from an empty one). Reading
// never fails: an empty or unreadable cell, or a number out of range, stores
// 0.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/util/string_util.h"
#include "masterdata/text.h"

namespace Velmo::DTO {

// Most numeric cells are short plain decimals. These read them directly and
// give exactly what the general readers give; any other cell (blanks, signs
// other than a leading '-', long digit runs, exponents, separators) goes to
// the general reader.
namespace CsvNumber {

// "-?[0-9]{1,9}": fits an int32_t whatever the digits.
inline bool PlainInt(std::string_view cell, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (!cell.empty() && cell[0] == '-') {
    negative = true;
    i = 1;
  }
  size_t digits = cell.size() - i;
  if (digits == 0 || digits > 9) return false;
  int32_t v = 0;
  for (; i < cell.size(); ++i) {
    unsigned d = static_cast<unsigned char>(cell[i]) - '0';
    if (d > 9) return false;
    v = v * 10 + static_cast<int32_t>(d);
  }
  value = negative ? -v : v;
  return true;
}

// "-?[0-9]+(.[0-9]+)?" with at most 7 digits in all: the digits form an
// integer below 2^24 and the divisor a power of ten up to 10^7, both exact
// in float, so one float division gives the correctly rounded value, as a
// full decimal reader does.
inline bool PlainFloat(std::string_view cell, float& value) {
  static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  size_t i = 0;
  bool negative = false;
  if (!cell.empty() && cell[0] == '-') {
    negative = true;
    i = 1;
  }
  int32_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  size_t start = i;
  for (; i < cell.size(); ++i) {
    char c = cell[i];
    if (c == '.') {
      // One point, with digits on both sides.
      if (point || i == start || i + 1 == cell.size()) return false;
      point = true;
      continue;
    }
    unsigned d = static_cast<unsigned char>(c) - '0';
    if (d > 9 || ++digits > 7) return false;
    mantissa = mantissa * 10 + static_cast<int32_t>(d);
    if (point) ++decimals;
  }
  if (digits == 0) return false;
  float v = static_cast<float>(mantissa) / kPowers[decimals];
  value = negative ? -v : v;
  return true;
}

}  // namespace CsvNumber

template <class F>
struct CsvField {
  static constexpr bool supported = false;
};

template <>
struct CsvField<int32_t> {
  static constexpr bool supported = true;
  static void Read(int32_t& field, std::string_view cell) {
    if (!CsvNumber::PlainInt(cell, field)) field = Util::StringUtil::StringToInt(cell);
  }
  static void Write(std::string& out, int32_t value) { AppendNumber(out, value); }

  template <class N>
  static void AppendNumber(std::string& out, N value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    (void)ec;
    out.append(text, end);
  }
};

template <>
struct CsvField<uint32_t> {
  static constexpr bool supported = true;
  static void Read(uint32_t& field, std::string_view cell) { field = Util::StringUtil::StringToUInt(cell); }
  static void Write(std::string& out, uint32_t value) { CsvField<int32_t>::AppendNumber(out, value); }
};

template <>
struct CsvField<int64_t> {
  static constexpr bool supported = true;
  static void Read(int64_t& field, std::string_view cell) { field = Util::StringUtil::StringToLong(cell); }
  static void Write(std::string& out, int64_t value) { CsvField<int32_t>::AppendNumber(out, value); }
};

template <>
struct CsvField<float> {
  static constexpr bool supported = true;
  static void Read(float& field, std::string_view cell) {
    if (!CsvNumber::PlainFloat(cell, field)) field = Util::StringUtil::StringToFloat(cell);
  }
  // Shortest text that reads back as the same float.
  static void Write(std::string& out, float value) { CsvField<int32_t>::AppendNumber(out, value); }
};

template <>
struct CsvField<std::string> {
  static constexpr bool supported = true;
  static void Read(std::string& field, std::string_view cell) { field.assign(cell.data(), cell.size()); }
  static void Write(std::string& out, const std::string& value) { out.append(value); }
};

// A cell with a value sets the text; an empty cell leaves it unset, as a
// column the file lacks does.
template <>
struct CsvField<Text> {
  static constexpr bool supported = true;
  static void Read(Text& field, std::string_view cell) {
    if (cell.empty()) {
      field.Reset();
    } else {
      field = cell;
    }
  }
  static void Write(std::string& out, const Text& value) { out.append(value); }
};

}  // namespace Velmo::DTO
