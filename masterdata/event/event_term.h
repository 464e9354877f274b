// The term check of the event windows: a window [lower, upper] holds now
// when each bound that reads as a date is kept (both ends inclusive); a bound
// that is empty or does not read as a date leaves its side open.
//
// Dates are read by the engine's general reader (DateTime::ParseGeneral):
// "yyyy-MM-dd HH:mm:ss" (the server's form), "/" in place of both "-", "T"
// in place of the space, the time left out (midnight) or its seconds left
// out.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"

namespace Velmo::MasterData {

class EventTerm {
 public:
  static std::optional<Engine::DateTime> ParseDate(std::string_view text);

  // Reads the server clock (DateTimeUtil::Now) once for each bound it
  // compares.
  static bool IsInTerm(std::string_view lower, std::string_view upper);
  static bool IsInTerm(std::string_view lower, std::string_view upper, Engine::DateTime now);
};

}  // namespace Velmo::MasterData
