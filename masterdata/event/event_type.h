// The kinds of timed events. An event's schedule row names its kind by the
// lower-case form of the kind's name ("pvr"); the comparison is exact.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace EnumList {

enum class EventType : int32_t {
  None = 0,
  Pvr = 1,
  Tvr = 2,
  Mcp = 3,
  Prd = 4,
  Dvr = 5,
  Ccp = 6,
  Bds = 7,
  Ssp = 8,
};

// Every kind in ascending value order, None first.
inline constexpr std::array<EventType, 9> kEventTypes = {
    EventType::None, EventType::Pvr, EventType::Tvr, EventType::Mcp, EventType::Prd,
    EventType::Dvr,  EventType::Ccp, EventType::Bds, EventType::Ssp,
};

// The kind's name in lower case, as the schedule table writes it.
constexpr std::string_view EventTypeText(EventType type) {
  switch (type) {
    case EventType::None: return "none";
    case EventType::Pvr: return "pvr";
    case EventType::Tvr: return "tvr";
    case EventType::Mcp: return "mcp";
    case EventType::Prd: return "prd";
    case EventType::Dvr: return "dvr";
    case EventType::Ccp: return "ccp";
    case EventType::Bds: return "bds";
    case EventType::Ssp: return "ssp";
  }
  return {};
}

}  // namespace EnumList
