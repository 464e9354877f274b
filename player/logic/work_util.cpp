/*
 * Turns numbers into the text that work pages print; the float overload rounds and clamps, then
 * hands over to the integer one, which does the grouping.
 */
#include "player/logic/work_util.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Velmo::Logic {

std::string WorkUtil::ConvertValueToStringWithComma(std::int64_t value) {
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, so the lowest value has one too.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits;
  int grouped = 0;
  // Digits come out lowest first and are reversed at the end. A comma goes in only when a further
  // digit follows three, so 123456 gets no leading comma, and the loop runs once for 0 to give
  // "0".
  do {
    if (grouped == 3) {
      digits.push_back(',');
      grouped = 0;
    }
    digits.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
    ++grouped;
  } while (magnitude != 0);
  if (negative) digits.push_back('-');
  return {digits.rbegin(), digits.rend()};
}

std::string WorkUtil::ConvertValueToStringWithComma(float value) {
  if (std::isnan(value)) return "0";
  const double rounded = std::round(static_cast<double>(value));
  // Converting a double outside the 64-bit range to an integer is undefined, so such values are
  // caught before the cast.
  if (rounded >= 9.2e18) return ConvertValueToStringWithComma(std::numeric_limits<std::int64_t>::max());
  if (rounded <= -9.2e18) return ConvertValueToStringWithComma(std::numeric_limits<std::int64_t>::min());
  return ConvertValueToStringWithComma(static_cast<std::int64_t>(rounded));
}

std::string WorkUtil::GetWorkCueSheet(std::int32_t charaId) {
  char name[32];
  std::snprintf(name, sizeof(name), "04_work%02d_normal", charaId);
  return name;
}

}  // namespace Velmo::Logic
