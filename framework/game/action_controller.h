// One delayed callback on the frame-callback host: runs after a wait in game
// time, can be paused, resumed and cancelled. Long taps, deferred results
// and short pauses use it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"

namespace Velmo::Game {

class ActionController {
 public:
  // Starts at once; with a wait of 0 or less `action` has run on return.
  ActionController(std::function<void()> action, float waitTime);
  ~ActionController();
  ActionController(const ActionController&) = delete;
  ActionController& operator=(const ActionController&) = delete;

  bool isPause() const { return _state->paused; }
  void Pause() { _state->paused = true; }
  void Restart() { _state->paused = false; }
  // `action` will not run.
  void Stop();
  void Dispose() { Stop(); }
  bool isRunning() const { return _handle.IsRunning(); }

 private:
  // Shared with the routine, which may outlive a moved-from controller.
  struct State {
    bool paused = false;
  };
  static Engine::Routine Delay(std::shared_ptr<State> state, std::function<void()> action, float waitTime);

  std::shared_ptr<State> _state = std::make_shared<State>();
  Engine::RoutineHandle _handle;
};

}  // namespace Velmo::Game
