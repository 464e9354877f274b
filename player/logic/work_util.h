// The formatting the work pages share: every score and bonus they print is
// a whole number with thousands separators ("1,234,567"), and the sound cue
// sheet of a character's work voices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Logic {

class WorkUtil {
 public:
  static constexpr std::string_view REWARD_TYPE_STRING_LEVEL = "Level";
  static constexpr std::string_view REWARD_TYPE_STRING_CLEAR = "Clear";

  // "1,234"; a float is rounded to a whole number first, halves away from
  // zero; values beyond the 64-bit range print as that range's bound.
  static std::string ConvertValueToStringWithComma(std::int64_t value);
  static std::string ConvertValueToStringWithComma(float value);
  // "04_work07_normal" for character 7.
  static std::string GetWorkCueSheet(std::int32_t charaId);
};

}  // namespace Velmo::Logic
