// One lesson chapter with the stages that belong to it, for the lesson
// list, the album and the memory badges. A main or daily chapter holds the
// stages of its chapter id; a tutorial chapter every tutorial stage; an event
// chapter every lesson of its event.
#pragma once

#include <cstdint>
#include <vector>

#include "player/logic/lesson_stage.h"

namespace Velmo::Logic {

class Chapter {
 public:
  std::int32_t masterId = 0;  // the chapter id
  std::int32_t eventId = 0;
  EnumList::LessonType type = EnumList::LessonType::NONE;

  Chapter() = default;
  Chapter(std::int32_t chapterId, std::int32_t chapterEventId, EnumList::LessonType chapterType)
      : masterId(chapterId), eventId(chapterEventId), type(chapterType) {}

  // The chapter's stages in table order, built on the first read that finds
  // any and kept from then on.
  std::vector<Stage>& Stages();

 private:
  std::vector<Stage> stages_;
};

}  // namespace Velmo::Logic
