/*
 * Moves the spotlight window with two tweens and a separate timer of the same length. The timer,
 * not the tweens, shows the effect and calls the caller back, so StopMove has to end both kinds
 * before a new move or a clear.
 */
#include "app/tutorial/talk/tutorial_mask.h"

#include "engine/anim/tweens.h"

namespace Velmo::Tutorial {

void TutorialMask::StopMove() {
  // Dropped first, so that the end of an abandoned move does not call its caller back.
  _arrival.reset();
  if (Engine::RectTransform* window = _maskRect.get()) Engine::Tweens::Kill(window->gameObject());
}

void TutorialMask::Clear() {
  StopMove();
  if (Engine::RectTransform* window = _maskRect.get()) window->gameObject()->SetActive(false);
}

void TutorialMask::Focus(const TutorialRect& rect, std::function<void()> onAnimationEnded) {
  StopMove();
  if (Engine::GameObject* effect = _maskEffect.get()) effect->SetActive(false);
  Engine::RectTransform* window = _maskRect.get();
  if (window) {
    Engine::GameObject* object = window->gameObject();
    object->SetActive(true);
    // Each move starts afresh from the middle at the default size, not from where the last one
    // stopped.
    object->transform().localPosition = {};
    window->sizeDelta = _defaultSize;
    Engine::Tweens::Move(object, {rect.x, rect.y, 0}, _maskDuration);
    const Engine::Vector2 from = _defaultSize;
    const Engine::Handle<Engine::RectTransform> held(window);
    // One value from 0 to 1 drives both sides, so the size arrives with
    // the position.
    Engine::Tweens::Value(
        0, 1, _maskDuration,
        [held, from, rect](float t) {
          // With a default width of 1000 and a target width of 200, t = 0.5 gives 1000 + (200 -
          // 1000) * 0.5 = 600.
          if (Engine::RectTransform* w = held.get())
            w->sizeDelta = {from.x + (rect.width - from.x) * t, from.y + (rect.height - from.y) * t};
        },
        object);
  }
  // Started even when there is no window, so the caller still gets its callback after the
  // duration.
  const Engine::Handle<TutorialMask> self(this);
  _arrival = std::make_unique<Game::ActionController>(
      [self, done = std::move(onAnimationEnded)] {
        TutorialMask* mask = self.get();
        if (!mask) return;
        if (Engine::GameObject* effect = mask->_maskEffect.get()) effect->SetActive(true);
        if (done) done();
      },
      _maskDuration);
}

}  // namespace Velmo::Tutorial
