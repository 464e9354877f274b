// The kinds of lessons. Each kind has its own tables, handed out in the
// main-lesson shapes, and its own player records.
#pragma once

#include <cstdint>

namespace EnumList {

enum class LessonType : std::int32_t { NONE = 0, MAIN = 1, DAILY = 2, TUTORIAL = 3, EVENT = 4 };

}  // namespace EnumList
