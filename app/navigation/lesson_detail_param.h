// The parameter of the lesson detail page "lesson_detail": the stage to
// show and the lesson deck to select first. The page writes the deck in use
// back before it opens the deck editor, so its history entry keeps it.
#pragma once

#include <cstdint>

#include "player/logic/lesson_type.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Lesson {

class LessonDetailParam : public UI::SceneChangeParam {
 public:
  std::int32_t lessonId = 0;  // must be above 0
  std::int32_t eventId = 0;
  ::EnumList::LessonType type = ::EnumList::LessonType::NONE;  // must not be NONE
  std::int32_t deckNo = 0;                                     // below 1: the last deck used
};

}  // namespace Velmo::Pages::Lesson
