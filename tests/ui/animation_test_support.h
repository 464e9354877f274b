// The controller of the animation helper tests: "appear" plays half a
// second and reports its end; "show" is its trigger.
#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"

namespace Velmo::UI::Testing {

inline constexpr const char* kAppearController = R"({
  "name": "appear",
  "defaultState": "wait",
  "states": [
    {"name": "wait", "length": 0},
    {"name": "appear", "length": 0.5, "next": "wait",
     "events": [{"time": 0.25, "method": "PlaySe", "argument": "se_pop"}, {"time": 0.5, "method": "AnimationEnd"}]},
    {"name": "jump", "length": 1, "loop": true}
  ],
  "transitions": [{"trigger": "show", "to": "appear"}]
})";

inline Engine::AnimatorControllerRef AppearController() {
  auto read = Engine::AnimatorController::Read(kAppearController);
  return read ? *read : nullptr;
}

}  // namespace Velmo::UI::Testing
