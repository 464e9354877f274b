// The parameter of the event story list "event/story/index": the event whose
// stories are listed and the music the page plays.
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::App {

class EventPvrStoryParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "event/story/index";

  std::int32_t eventId = 0;
  // A value of the sound manager's BGM list; 0 (None) plays the event's own
  // music. Kept as its number: the sound names sit above the navigation.
  std::int32_t bgm = 0;
};

}  // namespace Velmo::App
