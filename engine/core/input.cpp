/*
 * Buffers keys and touches in pending containers until BeginFrame moves them into those the frame
 * reads, replacing the previous frame's.
 */
#include "engine/core/input.h"

namespace Velmo::Engine {

Input::State& Input::state() {
  static State s;
  return s;
}

void Input::PressKey(KeyCode key) { state().pending.insert(key); }

bool Input::GetKeyUp(KeyCode key) { return state().releasedThisFrame.count(key) != 0; }

void Input::BeginTouch(Vector3 screenPosition) { state().pendingTouches.push_back(screenPosition); }

void Input::Reset() { state() = State{}; }

void Input::BeginFrame() {
  State& s = state();
  s.releasedThisFrame = std::move(s.pending);
  // A moved-from container has unspecified contents, so it is emptied explicitly.
  s.pending.clear();
  s.touchesBegan = std::move(s.pendingTouches);
  s.pendingTouches.clear();
}

}  // namespace Velmo::Engine
