// Timeouts and end-of-frame callbacks on a timer object of its own that
// survives scene changes. Popups and carousels use it for short waits.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class TimerManager : public Velmo::Engine::Component {
 public:
  // `action` after `waitTime` seconds of game time; with a wait of 0 or less
  // it runs before SetTimeout returns.
  static Velmo::Engine::RoutineHandle SetTimeout(std::function<void()> action, float waitTime);
  static void ClearTimeout(const Velmo::Engine::RoutineHandle& handle);
  // `callback` at the end of the current frame.
  static void WaitFrame(std::function<void()> callback);

  // The instance side of the static calls above. The leading underscore is
  // reserved, but callers in other layers use these names.
  // NOLINTNEXTLINE(bugprone-reserved-identifier): see above
  Velmo::Engine::RoutineHandle _SetTimeout(std::function<void()> action, float waitTime);
  void _ClearTimeout(const Velmo::Engine::RoutineHandle& handle);  // NOLINT(bugprone-reserved-identifier): see above
  void _WaitFrame(std::function<void()> callback);                 // NOLINT(bugprone-reserved-identifier): see above

  bool isPause() const { return _isPause; }
  void set_isPause(bool pause) { _isPause = pause; }

  static TimerManager* GetTimer();

 private:
  static Velmo::Engine::Routine DelayMethod(Velmo::Engine::Handle<TimerManager> self, float waitTime,
                                            std::function<void()> action);
  static Velmo::Engine::Routine EndOfFrame(std::function<void()> callback);
  static Velmo::Engine::Handle<TimerManager>& timer();
  bool _isPause = false;
};
