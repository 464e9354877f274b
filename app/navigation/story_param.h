// The parameter of the story page "story": which story (kind and master
// id), where it was opened from and where to go after it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Story {

class StoryParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "story";

  enum class FromScene {
    None = 0,
    Lesson = 1,
    MemoryMember = 2,
    MemoryMemberCard = 3,
    Tutorial = 4,
    EventTop = 5,
    STORY_VIEWER = 6
  };
  // The kinds the page plays.
  enum StoryType : std::int32_t { Main = 1, Chara = 2, Card = 3, Tutorial = 4, Event = 5 };

  std::int32_t chapterId = 0;
  std::int32_t lessonId = 0;
  std::int32_t type = 0;
  std::int32_t storyId = 0;  // master id for kinds 2-5
  FromScene fromScene = FromScene::None;
  std::int32_t charaId = 0;
  std::int32_t eventId = 0;
  bool showStorySaveMessageOnLessonList = false;
  std::string title;
  bool isFromMemory = false;
  std::shared_ptr<UI::SceneChangeParam> nextSceneChangeParam;
  std::int32_t gender = 0;
};

}  // namespace Velmo::Pages::Story
