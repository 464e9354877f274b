/*
 * Drives the fade image's range with one routine shared by both fades, which differ in direction,
 * duration and the moment the image's touch handling is switched.
 */
#include "framework/scene/masks/card_scene_mask.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Velmo::Game {

void CardSceneMask::Awake() { Engine::Runtime::Current().DontDestroyOnLoad(gameObject()); }

void CardSceneMask::Start() { SetRange(1); }

void CardSceneMask::SetRange(float value) {
  if (FadeImage* image = _fadeImage.get()) image->SetRange(value);
}

void CardSceneMask::FadeIn(std::function<void()> callback) {
  if (Engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 1;
  if (FadeImage* image = _fadeImage.get())
    if (Engine::Image* graphic = image->image()) graphic->raycastTarget = true;
  StartRoutine(Fade(1, 0, _fadeInSeconds, std::move(callback)));
}

void CardSceneMask::FadeOut(std::function<void()> callback) {
  // Captured as a handle because the image may be gone when the fade finishes; the caller's
  // callback runs either way.
  Engine::Handle<FadeImage> image = _fadeImage;
  StartRoutine(Fade(0, 1, _fadeOutSeconds, [image, callback = std::move(callback)] {
    if (FadeImage* fade = image.get())
      if (Engine::Image* graphic = fade->image()) graphic->raycastTarget = false;
    if (callback) callback();
  }));
}

Engine::Routine CardSceneMask::Fade(float start, float end, float duration, std::function<void()> finished) {
  // Leaves before the division by duration further down.
  if (duration <= 0) {
    SetRange(end);
    if (finished) finished();
    co_return;
  }
  float elapsed = 0;
  for (;;) {
    if (elapsed >= duration) {
      if (finished) finished();
      co_return;
    }
    elapsed += static_cast<float>(Engine::Time::deltaTime());
    // With a duration of 0.25 and steps of 0.1, a fade from 0 to 1 sets 0.4, 0.8 and then 1
    // (clamped from 1.2); the following step finds 0.3 elapsed and finishes.
    SetRange(std::clamp(start + (end - start) * (elapsed / duration), 0.0f, 1.0f));
    co_await Engine::NextFrame();
  }
}

}  // namespace Velmo::Game
