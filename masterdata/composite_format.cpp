/*
 * Turns message texts with numbered placeholders into finished strings. Format scans the text, has
 * ReadPlaceholder parse each opening brace, and passes the chosen argument to FormatValue, which
 * picks the integer, floating or string route by the stored type. Both number routes first ask
 * IsStandard whether the format is a letter with an optional precision, and otherwise treat it as
 * a custom pattern. Integers keep to exact integer digits where the format allows and go through
 * double for the rest. The helpers share no state, and broken placeholders lead to text kept in
 * the output, not to an error.
 */
#include "masterdata/composite_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Velmo::MasterData {

namespace {

// The shortest decimal digits that read back as the value, and the decimal
// exponent of the first digit (12.5 -> "125", 1).
struct Digits {
  // Holds neither sign nor decimal point, so callers add the minus themselves. Trailing zeros are
  // dropped, but at least one digit stays.
  std::string digits;
  int exponent = 0;
};

// Templated so that a float is converted as a float: 0.1f gives the single digit "1", whereas
// widening it to double first would bring out the digits of its binary error.
template <class F>
Digits ShortestDigits(F value) {
  char buffer[64];
  // With no precision given, to_chars writes the shortest text that reads back as the same value.
  // In scientific form that is far below 64 characters, so the error code can be ignored.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  (void)ec;
  std::string_view text(buffer, static_cast<size_t>(end - buffer));
  Digits out;
  size_t e = text.find('e');
  // Collecting only the digits before the 'e' drops both the point and a leading minus:
  // "-1.25e+01" gives "125", and the part after the 'e' gives the exponent 1.
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') out.digits.push_back(c);
  // NOLINTNEXTLINE(cert-err34-c): the exponent printf just wrote is always a valid number
  out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

// Pads the exponent to minDigits but never cuts it: 7 gives "E+07" with two digits and "E+007"
// with three, and 100 with two stays "E+100".
std::string ExponentText(int exponent, int minDigits, char letter) {
  std::string out(1, letter);
  out.push_back(exponent < 0 ? '-' : '+');
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  out += digits;
  return out;
}

// Digits laid out plainly or in scientific form, as the general format does:
// scientific when the exponent reaches the precision or falls to -5.
std::string LayOut(const Digits& d, int precision, char expLetter) {
  if (d.exponent >= precision || d.exponent <= -5) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back('.');
      out.append(d.digits, 1);
    }
    return out + ExponentText(d.exponent, 2, expLetter);
  }
  // The exponent counts from the first digit, so one zero fewer than its size follows the point:
  // "12" with exponent -4 becomes "0.00012".
  if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  size_t intDigits = static_cast<size_t>(d.exponent) + 1;
  // Too few digits to reach the point means a whole number, filled with zeros: "12" with exponent
  // 3 becomes "1200". Otherwise the point goes inside: "125" with exponent 1 becomes "12.5".
  if (d.digits.size() <= intDigits) return d.digits + std::string(intDigits - d.digits.size(), '0');
  return d.digits.substr(0, intDigits) + "." + d.digits.substr(intDigits);
}

// Rounds to `significant` digits (away from zero on the dropped digits).
Digits RoundDigits(Digits d, int significant) {
  // The first dropped digit alone decides the direction, so the cut is made on the decimal digits
  // and not on the binary value.
  if (significant <= 0 || static_cast<int>(d.digits.size()) <= significant) return d;
  bool up = d.digits[static_cast<size_t>(significant)] >= '5';
  d.digits.resize(static_cast<size_t>(significant));
  if (up) {
    int i = significant - 1;
    for (; i >= 0; --i) {
      if (d.digits[static_cast<size_t>(i)] == '9') {
        d.digits[static_cast<size_t>(i)] = '0';
      } else {
        ++d.digits[static_cast<size_t>(i)];
        break;
      }
    }
    // The carry ran through every digit, leaving only zeros. "9996" cut to three digits becomes
    // "000", then "100" with the exponent one higher, and the zero trimming leaves "1".
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Puts a comma wherever the digits still to come are a multiple of three: "1234567" gives
// "1,234,567". Expects bare digits, since a minus would be counted as one.
std::string Group(std::string_view intPart) {
  std::string out;
  size_t n = intPart.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(intPart[i]);
  }
  return out;
}

// |value| with `decimals` digits after the point, split at the point.
void FixedParts(double magnitude, int decimals, std::string& intPart, std::string& fracPart) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
  std::string_view text(buffer);
  size_t dot = text.find('.');
  intPart = std::string(text.substr(0, dot));
  fracPart = dot == std::string_view::npos ? std::string() : std::string(text.substr(dot + 1));
}

std::string FixedText(double value, int decimals, bool grouped) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::string intPart, fracPart;
  FixedParts(std::fabs(value), decimals, intPart, fracPart);
  // Checks the rounded digits, not the value, so that -0.001 with two decimals shows as "0.00" and
  // not "-0.00".
  bool zero =
      intPart.find_first_not_of('0') == std::string::npos && fracPart.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += grouped ? Group(intPart) : intPart;
  if (!fracPart.empty()) out += "." + fracPart;
  return out;
}

// Never passes through double, so large 64-bit values keep all their digits. An integer has no
// fraction, so the decimals are plain zeros: 1234 with two decimals, grouped, gives "1,234.00".
std::string IntegerFixedText(uint64_t magnitude, bool negative, int decimals, bool grouped) {
  std::string digits = std::to_string(magnitude);
  std::string out = negative ? "-" : "";
  out += grouped ? Group(digits) : digits;
  if (decimals > 0) out += "." + std::string(static_cast<size_t>(decimals), '0');
  return out;
}

std::string ScientificText(double value, int decimals, char letter) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*e", decimals, std::fabs(value));
  std::string_view text(buffer);
  size_t e = text.find('e');
  std::string out = value < 0 ? "-" : "";
  out += std::string(text.substr(0, e));
  // NOLINTNEXTLINE(cert-err34-c): the exponent printf just wrote is always a valid number
  return out + ExponentText(std::atoi(std::string(text.substr(e + 1)).c_str()), 3, letter);
}

// A custom numeric pattern: literal text around 0/# placeholders, '.' for the
// decimal point, ',' between integer placeholders for grouping, '%' to show
// hundredths. Only the first ';' section is used.
std::string CustomText(double value, std::string_view pattern) {
  pattern = pattern.substr(0, pattern.find(';'));
  size_t first = pattern.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(pattern);
  // Everything from the first to the last placeholder is the number body. What lies outside is
  // copied literally, and a pattern with no placeholder is returned without the number.
  size_t last = pattern.find_last_of("0#");
  std::string_view prefix = pattern.substr(0, first);
  std::string_view body = pattern.substr(first, last - first + 1);
  std::string_view suffix = pattern.substr(last + 1);
  // Must come before the digits are produced, so that rounding applies to the scaled value: 0.25
  // with "0%" gives "25%".
  if (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos) value *= 100;
  size_t dot = body.find('.');
  std::string_view intPattern = body.substr(0, dot);
  std::string_view decPattern = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
  int minInt = 0, minDec = 0, maxDec = 0;
  bool grouped = intPattern.find(',') != std::string_view::npos;
  for (char c : intPattern)
    if (c == '0') ++minInt;
  for (char c : decPattern) {
    if (c == '0') {
      ++maxDec;
      // A '0' makes every decimal up to its position required, while a '#' only allows one more.
      // With "0.0#", 1.5 is first written as "1.50" and then trimmed to "1.5".
      minDec = maxDec;
    } else if (c == '#') {
      ++maxDec;
    }
  }
  std::string intPart, fracPart;
  FixedParts(std::fabs(value), maxDec, intPart, fracPart);
  while (static_cast<int>(fracPart.size()) > minDec && !fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
  size_t nonZero = intPart.find_first_not_of('0');
  // Leading zeros go first and are then put back up to the number of '0' placeholders. So zero
  // shows as "0" with "#,0", but gives no integer digit with "#".
  intPart = nonZero == std::string::npos ? std::string() : intPart.substr(nonZero);
  if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
  bool zero = intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos;
  // The minus goes before the literal prefix, and is left out when the shown digits are all zero.
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += prefix;
  out += grouped ? Group(intPart) : intPart;
  if (!fracPart.empty()) out += "." + fracPart;
  out += suffix;
  return out;
}

// Gives no value both for a lone letter and for a malformed number. IsStandard tells the two apart
// by the length.
std::optional<int> Precision(std::string_view numberFormat) {
  if (numberFormat.size() <= 1) return std::nullopt;
  int value = 0;
  for (char c : numberFormat.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked inside the loop, so a long digit run cannot overflow. The limit also keeps the fixed
    // text of a double within the buffer of FixedParts: at most 309 integer digits, a point and 99
    // decimals.
    if (value > 99) return std::nullopt;
  }
  return value;
}

bool IsStandard(std::string_view numberFormat) {
  if (numberFormat.empty()) return false;
  char c = numberFormat[0];
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return letter && (numberFormat.size() == 1 || Precision(numberFormat).has_value());
}

// Declared ahead because IntegerText falls back on it for formats without an exact integer form.
template <class F>
std::string FloatingText(F value, std::string_view numberFormat);

std::string IntegerText(int64_t signedValue, uint64_t magnitude, bool negative, bool isUnsigned,
                        std::string_view numberFormat) {
  if (numberFormat.empty()) return (negative ? "-" : "") + std::to_string(magnitude);
  if (!IsStandard(numberFormat)) {
    double value = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    return CustomText(value, numberFormat);
  }
  // Clearing this bit turns an ASCII lower-case letter into upper case. IsStandard has already
  // made sure that it is a letter.
  char kind = static_cast<char>(numberFormat[0] & ~0x20);
  std::optional<int> precision = Precision(numberFormat);
  switch (kind) {
    case 'D': {
      std::string digits = std::to_string(magnitude);
      size_t width = static_cast<size_t>(precision.value_or(0));
      // The precision counts digits only, with the sign added afterwards: -42 with "D5" gives
      // "-00042".
      if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'X': {
      // FormatArg widens every signed integer to 64 bits, so the original width is lost. Values in
      // the 32-bit range are shown as 32 bits: -1 gives "FFFFFFFF" and not sixteen digits.
      uint64_t bits = isUnsigned ? magnitude
                      : (signedValue >= INT32_MIN && signedValue <= INT32_MAX)
                          ? static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(signedValue)))
                          : static_cast<uint64_t>(signedValue);
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, numberFormat[0] == 'x' ? "%llx" : "%llX",
                    static_cast<unsigned long long>(bits));
      std::string digits = buffer;
      size_t width = static_cast<size_t>(precision.value_or(0));
      if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
      return digits;
    }
    case 'N': return IntegerFixedText(magnitude, negative, precision.value_or(2), true);
    case 'F': return IntegerFixedText(magnitude, negative, precision.value_or(2), false);
    case 'G':
    case 'R':
      if (!precision || *precision == 0) return (negative ? "-" : "") + std::to_string(magnitude);
      break;
    default: break;
  }
  double value = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
  // An integer with "G3" ends up here: 12345 is cut to "123" with exponent 4, which reaches the
  // precision, and gives "1.23E+04".
  return FloatingText(value, numberFormat);
}

template <class F>
std::string FloatingText(F value, std::string_view numberFormat) {
  // Decides when the shortest form turns scientific: as a float, 1234567 stays plain, while
  // 10000000 has exponent 7 and shows as "1E+07".
  constexpr int kPrecision = std::is_same_v<F, float> ? 7 : 15;
  // Handled before any format is looked at, so the digit helpers and custom patterns only get
  // finite values from here.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  auto shortest = [&](char letter) {
    if (value == 0) return std::string(std::signbit(value) ? "-0" : "0");
    Digits d = ShortestDigits(value);
    return (value < 0 ? "-" : "") + LayOut(d, kPrecision, letter);
  };
  if (numberFormat.empty()) return shortest('E');
  if (!IsStandard(numberFormat)) return CustomText(static_cast<double>(value), numberFormat);
  char kind = static_cast<char>(numberFormat[0] & ~0x20);
  char expLetter = (numberFormat[0] >= 'a') ? 'e' : 'E';
  std::optional<int> precision = Precision(numberFormat);
  double v = static_cast<double>(value);
  switch (kind) {
    case 'F': return FixedText(v, precision.value_or(2), false);
    case 'N': return FixedText(v, precision.value_or(2), true);
    case 'P': return FixedText(v * 100, precision.value_or(2), true) + "%";
    case 'E': return ScientificText(v, precision.value_or(6), expLetter);
    // The minus is put before the symbol, so the digits come from the absolute value. Without a
    // precision no decimals are shown, unlike the two of 'F' and 'N'.
    case 'C': return (v < 0 ? "-\xC2\xA5" : "\xC2\xA5") + FixedText(std::fabs(v), precision.value_or(0), true);
    case 'G': {
      if (!precision || *precision == 0) return shortest(expLetter);
      if (value == 0) return "0";
      // Rounding comes before the layout because a carry can raise the exponent: 999.6 with "G3"
      // becomes "1" with exponent 3 and shows as "1E+03".
      Digits d = RoundDigits(ShortestDigits(value), *precision);
      return (value < 0 ? "-" : "") + LayOut(d, *precision, expLetter);
    }
    default: return shortest('E');
  }
}

// Counts each UTF-8 byte that is not a continuation byte, so a three-byte character takes one
// place when padding to a width.
size_t CodePoints(std::string_view text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

struct Placeholder {
  size_t index = 0;
  int width = 0;
  // A view into the format text, so the placeholder must not outlive that text.
  std::string_view numberFormat;
  size_t end = 0;  // position after the closing brace
};

// Reads "{index[,width][:format]}" starting at the opening brace.
std::optional<Placeholder> ReadPlaceholder(std::string_view text, size_t open) {
  Placeholder item;
  size_t i = open + 1;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    item.index = item.index * 10 + static_cast<size_t>(text[i] - '0');
    // Stops the index from overflowing on a long digit run. The width below has its own limit for
    // the same reason.
    if (item.index > 1000000) return std::nullopt;
    ++i;
  }
  // The index must follow the brace at once. Blanks are accepted after the index, after the comma
  // and after the width, so "{0 , 5}" is valid and "{ 0}" is not.
  if (i == digitsStart) return std::nullopt;
  skipBlanks();
  if (i < text.size() && text[i] == ',') {
    ++i;
    skipBlanks();
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
      negative = true;
      ++i;
    }
    size_t widthStart = i;
    int width = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      width = width * 10 + (text[i] - '0');
      if (width > 10000) return std::nullopt;
      ++i;
    }
    if (i == widthStart) return std::nullopt;
    item.width = negative ? -width : width;
    skipBlanks();
  }
  if (i < text.size() && text[i] == ':') {
    size_t formatStart = ++i;
    while (i < text.size() && text[i] != '}' && text[i] != '{') ++i;
    item.numberFormat = text.substr(formatStart, i - formatStart);
  }
  // The format part stops at either brace, so an opening brace inside it, or a text that ends too
  // early, is refused here.
  if (i >= text.size() || text[i] != '}') return std::nullopt;
  item.end = i + 1;
  return item;
}

}  // namespace

std::string CompositeFormat::FormatValue(const FormatArg& arg, std::string_view numberFormat) {
  const FormatArg::Value& value = arg.value();
  // The case numbers follow the order of the types in FormatArg::Value, so reordering that variant
  // means changing them too.
  switch (value.index()) {
    case 0: {
      int64_t v = std::get<0>(value);
      // Subtracting in unsigned arithmetic also works for the lowest 64-bit value, whose negation
      // would overflow as a signed number.
      uint64_t magnitude = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
      return IntegerText(v, magnitude, v < 0, false, numberFormat);
    }
    case 1: {
      uint64_t v = std::get<1>(value);
      return IntegerText(static_cast<int64_t>(v), v, false, true, numberFormat);
    }
    case 2: return FloatingText(std::get<2>(value), numberFormat);
    case 3: return FloatingText(std::get<3>(value), numberFormat);
    // Texts ignore the number format and are returned as they are.
    default: return std::get<4>(value);
  }
}

std::string CompositeFormat::Format(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  while (i < format.size()) {
    size_t brace = format.find_first_of("{}", i);
    if (brace == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    out.append(format.substr(i, brace - i));
    char c = format[brace];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" without an
    // argument being looked up.
    if (brace + 1 < format.size() && format[brace + 1] == c) {
      out.push_back(c);
      i = brace + 2;
      continue;
    }
    if (c == '}') {
      out.push_back('}');
      i = brace + 1;
      continue;
    }
    std::optional<Placeholder> item = ReadPlaceholder(format, brace);
    if (!item || item->index >= args.size()) {
      // A valid placeholder with no argument is copied whole. An invalid one gives up only its
      // brace, and the scan goes on right after it, so later placeholders are still filled.
      size_t keep = item ? item->end : brace + 1;
      out.append(format.substr(brace, keep - brace));
      i = keep;
      continue;
    }
    std::string text = FormatValue(args[item->index], item->numberFormat);
    size_t width = static_cast<size_t>(item->width < 0 ? -item->width : item->width);
    size_t length = CodePoints(text);
    // A text longer than the width is never cut. A positive width puts the blanks in front and a
    // negative one behind: "ab" gives "   ab" for 5 and "ab   " for -5.
    if (length < width) {
      if (item->width > 0) out.append(width - length, ' ');
      out += text;
      if (item->width < 0) out.append(width - length, ' ');
    } else {
      out += text;
    }
    i = item->end;
  }
  return out;
}

}  // namespace Velmo::MasterData
