#include "framework/game/action_controller.h"

#include "engine/core/time.h"
#include "framework/game/main_thread_delegator.h"

namespace Velmo::Game {

ActionController::ActionController(std::function<void()> action, float waitTime) {
  _handle = MainThreadDelegator::instance().StartRoutine(Delay(_state, std::move(action), waitTime));
}

ActionController::~ActionController() { Stop(); }

void ActionController::Stop() {
  if (_handle && _handle.IsRunning() && Engine::Runtime::HasCurrent() && MainThreadDelegator::exists()) {
    MainThreadDelegator::instance().StopRoutine(_handle);
  }
  _handle = {};
}

// The delta of the frame in which the controller was made counts towards
// the wait; `action` runs in the first step at which the sum reaches it.
Engine::Routine ActionController::Delay(std::shared_ptr<State> state, std::function<void()> action, float waitTime) {
  if (waitTime <= 0) {
    if (action) action();
    co_return;
  }
  float timer = 0;
  while (timer < waitTime) {
    if (!state->paused) timer += static_cast<float>(Engine::Time::deltaTime());
    co_await Engine::NextFrame();
  }
  if (action) action();
}

}  // namespace Velmo::Game
