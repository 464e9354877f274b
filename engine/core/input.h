// Keys and touches as the frame sees them. A key pressed from outside (a
// test, the command-line client) is released during the next frame: GetKeyUp
// is true for exactly that frame. Likewise a touch that begins between two
// frames is reported as begun, at its screen position, during exactly the
// next frame, in the order the touches came.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/game_object.h"

namespace Velmo::Engine {

enum class KeyCode { Escape, Return, Space };  // Escape is the device back key

class Input {
 public:
  static void PressKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // A finger goes down at a screen position in pixels (z unused).
  static void BeginTouch(Vector3 screenPosition);
  static const std::vector<Vector3>& touchesBegan() { return state().touchesBegan; }
  static void Reset();

  // Called by the runtime at the start of each frame.
  static void BeginFrame();

 private:
  struct State {
    std::set<KeyCode> pending;
    std::set<KeyCode> releasedThisFrame;
    std::vector<Vector3> pendingTouches;
    std::vector<Vector3> touchesBegan;
  };
  static State& state();
};

}  // namespace Velmo::Engine
