// The parameters of pages that the home page and the banners open before
// those pages have a folder of their own: the lesson page "lesson", the
// lesson list "lesson_list", the album "album/top/index" and the friend
// page "friend". The page that
// reads one takes it over from here.
#pragma once

#include <cstdint>

#include "player/logic/lesson_type.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class LessonParam : public UI::SceneChangeParam {
 public:
  std::int32_t lessonId = 0;
  std::int32_t deckNo = 0;
  ::EnumList::LessonType lessonType = ::EnumList::LessonType::NONE;
  std::int32_t eventId = 0;
};

class LessonListParam : public UI::SceneChangeParam {
 public:
  std::int32_t chapterId = -1;  // below 0: a chapter list
  std::int32_t eventId = 0;
  bool showStorySaveMessage = false;
  bool showLastChapter = false;
  ::EnumList::LessonType lessonType = ::EnumList::LessonType::NONE;  // NONE: MAIN
};

class AlbumTopParam : public UI::SceneChangeParam {
 public:
  std::int32_t scheduleId = 1;  // the month to centre; the page writes back the month shown
};

class FriendParam : public UI::SceneChangeParam {};

}  // namespace Velmo::App
