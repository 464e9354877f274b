// The base of the work game's views. Each view is made from its template
// under the page body when its state is entered, runs its own timings and
// reports back once through the callback it was given; the page then
// destroys it. The helpers here are the timings and the once-only report
// every view shares.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Velmo::Pages::Work {

class WorkBaseComponent : public Engine::Component {
 public:
  using Done = std::function<void()>;

  // The saved auto-play switch: views that wait for a tap go on by
  // themselves once they would take it.
  static bool IsAuto();

 protected:
  // Runs `action` after `seconds` of game time, unless the view has gone.
  void After(double seconds, std::function<void()> action);
  // Calls `done` once and forgets it.
  static void Report(Done& done);
  static void Show(Engine::GameObject* object, bool active);
  static void Show(const Engine::Handle<Engine::GameObject>& object, bool active) { Show(object.get(), active); }
  static void SetText(const Engine::Handle<Engine::Text>& text, std::string value);
  // Counts `text` from 0 to `to` over `seconds` in the game's number format.
  void CountUp(const Engine::Handle<Engine::Text>& text, float to, double seconds);
};

}  // namespace Velmo::Pages::Work
