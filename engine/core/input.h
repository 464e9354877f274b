// Keys as the frame sees them. A key pressed from outside (a test, the
// command-line client) is released during the next frame: GetKeyUp is true
// for exactly that frame.
#pragma once

#include <cstdint>
#include <set>

namespace Velmo::Engine {

enum class KeyCode { Escape, Return, Space };  // Escape is the device back key

class Input {
 public:
  static void PressKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static void Reset();

  // Called by the runtime at the start of each frame.
  static void BeginFrame();

 private:
  struct State {
    std::set<KeyCode> pending;
    std::set<KeyCode> releasedThisFrame;
  };
  static State& state();
};

}  // namespace Velmo::Engine
