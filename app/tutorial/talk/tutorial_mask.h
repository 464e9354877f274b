// The spotlight's mask over the page: a clear window that moves from the
// middle of the screen onto the spotlighted element, and an effect that
// shows once the window has arrived.
#pragma once

#include <functional>
#include <memory>

#include "app/tutorial/talk/tutorial_focus_target.h"
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "framework/game/action_controller.h"

namespace Velmo::Tutorial {

class TutorialMask : public Engine::ComponentBase<TutorialMask> {
 public:
  Engine::Handle<Engine::RectTransform> _maskRect;
  Engine::Handle<Engine::GameObject> _maskEffect;
  float _maskDuration = 1;
  Engine::Vector2 _defaultSize{};

  TutorialMask() = default;
  // A copy made from a layout starts with no move of its own.
  TutorialMask(const TutorialMask& other)
      : Engine::ComponentBase<TutorialMask>(other),
        _maskRect(other._maskRect),
        _maskEffect(other._maskEffect),
        _maskDuration(other._maskDuration),
        _defaultSize(other._defaultSize) {}
  TutorialMask& operator=(const TutorialMask&) = delete;

  void Clear();
  // Moves the window onto `rect` (in the window's parent's coordinates)
  // over `_maskDuration` seconds; `onAnimationEnded` runs when it is there.
  void Focus(const TutorialRect& rect, std::function<void()> onAnimationEnded = nullptr);

  bool isMoving() const { return _arrival && _arrival->isRunning(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _maskRect.Remap(map);
    _maskEffect.Remap(map);
  }

 private:
  void StopMove();

  // The delayed end of the current move; a new move or a clear replaces it.
  std::unique_ptr<Game::ActionController> _arrival;
};

}  // namespace Velmo::Tutorial
