// The partner characters of a lesson stage: the "charaId" column of slot 1
// to 3 of the stage's own row, by lesson kind (the main table, the daily
// table, the tutorial lessons, or the event's lessons).
#pragma once

#include <cstdint>
#include <optional>

#include "player/logic/challenge_transition.h"

namespace Velmo::Logic {

// The character of the partner slot; 0 for a slot outside 1 to 3 or a stage
// without a row. None for the kind NONE, which has no table to read.
std::optional<std::int32_t> GetPartnerCharaId(LessonKind kind, std::int32_t lessonId, std::int32_t eventId,
                                              std::int32_t index);

}  // namespace Velmo::Logic
