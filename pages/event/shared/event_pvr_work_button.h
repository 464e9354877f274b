// The work button of the point-event content and, while the player has an
// encore open, the encore button in its place with the encore's countdown.
// The countdown runs on frame time from the server clock's remaining span
// and is taken again from the server clock on every change of the player's
// data; when it runs out the work button comes back and the encore button
// stays, disabled, while the animator plays its "end".
#pragma once

#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Event {

class EventPvrWorkButton : public Engine::ComponentBase<EventPvrWorkButton> {
 public:
  static constexpr const char* TRIGGER_END = "end";
  static constexpr double BUFFER_SECONDS = 1.0;

  // Set by the layout.
  Engine::Handle<Engine::Text> _remainingTimeText;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<UI::ButtonBase> _workButton;
  Engine::Handle<UI::ButtonBase> _encoreButton;
  Engine::Handle<Engine::GameObject> _encoreEffect;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  // The encore's end time; none (or a text that is no date) shows the work
  // button.
  void Initialize(std::optional<std::string> endAt);
  void UpdateTime(double seconds);
  void UpdateView() { Initialize(_endAt); }

  double remainingSeconds() const { return _remainingSeconds; }
  bool isEncoreShown() const { return _encoreShown; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  double _remainingSeconds = 0;
  bool _encoreShown = false;
  std::optional<std::string> _endAt;
};

}  // namespace Velmo::Pages::Event
