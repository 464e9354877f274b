// The current lesson points (LP) and activity points (AP). The server sends
// a stock and the time at which the regenerating part is full again; the
// regenerating part is the level's maximum less one point for every started
// interval of the point's recovery minutes still to run, and the stock comes
// on top of it. The regenerating part never goes below 0 nor above the
// maximum, however far off the recovery time is, and a negative stock counts
// as none. A recovery time that is empty, unreadable or past, and a recovery
// interval of 0 minutes, leave the part full.
//
// Example: maximum 50, 5 minutes a point, recovery 12 min 30 s ahead: the
// started intervals are 3, so LP is 47 + stock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace Velmo::Logic {

std::int32_t LessonPoint();
std::int32_t WorkPoint();

// The same computation over explicit values, for both points.
std::int32_t RegeneratedPoints(std::int32_t maximum, std::int32_t stock, std::int32_t recoveryMinutes,
                               const std::optional<std::string>& recoveryAt, Engine::DateTime now);

// Whole seconds from now to the recovery time, truncated toward zero and
// negative once it has passed; 0 for an empty or unreadable time.
std::int32_t LPRecoveryTime();
std::int32_t APRecoveryTime();

}  // namespace Velmo::Logic
