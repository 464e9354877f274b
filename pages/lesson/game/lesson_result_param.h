// What the lesson page hands to the result page "lesson_result": the stage
// played, the player's standing before the exchange and what the server
// answered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/logic/lesson_type.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Lesson {

class LessonResultParam : public UI::SceneChangeParam {
 public:
  bool isRetried = false;
  std::int32_t lessonId = 0;
  std::int32_t eventId = 0;
  ::EnumList::LessonType lessonType = ::EnumList::LessonType::NONE;
  std::int32_t deckNo = 0;
  bool skip = false;
  std::int32_t prevExperience = 0;
  std::vector<std::int32_t> prevCardIds;  // the lesson deck's owned cards
  std::vector<bool> prevClearedMissions;
  std::int32_t conciergeIndex = 0;
  std::int64_t addedEventPoint = 0;
  std::int64_t extendSpecialPoint = 0;
  std::int64_t totalEventPoint = 0;
};

}  // namespace Velmo::Pages::Lesson
