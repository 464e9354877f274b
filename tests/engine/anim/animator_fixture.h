// A small controller and a component that records the animation events it
// receives, frame by frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/time.h"

namespace Velmo::Engine::Testing {

// idle loops each second; "show" runs half a second and goes on to the
// held state "shown"; "hide" leads back from "shown" only.
inline constexpr const char* kIconController = R"({
  "name": "icon",
  "defaultState": "idle",
  "states": [
    {"name": "idle", "length": 1, "loop": true, "events": [{"time": 0, "method": "Tick"}]},
    {"name": "show", "length": 0.5, "next": "shown", "tags": ["in"],
     "events": [{"time": 0.5, "method": "AnimationEnd"}, {"time": 0.25, "method": "Half", "argument": "h"}]},
    {"name": "shown", "length": 0}
  ],
  "transitions": [
    {"trigger": "show", "to": "show"},
    {"trigger": "hide", "from": "shown", "to": "idle"}
  ]
})";

class EventRecorder : public ComponentBase<EventRecorder>, public IAnimationEventReceiver {
 public:
  std::vector<std::string> events;  // "method:argument@frame"
  std::function<void(std::string_view)> onEvent;

  bool OnAnimationEvent(std::string_view method, std::string_view argument) override {
    std::string line(method);
    if (!argument.empty()) line += ":" + std::string(argument);
    events.push_back(line + "@" + std::to_string(Time::frameCount()));
    if (onEvent) onEvent(method);
    return true;
  }
};

}  // namespace Velmo::Engine::Testing
