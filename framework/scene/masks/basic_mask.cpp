/*
 * Covers and uncovers the screen by tweening the canvas group's alpha and switching the mask
 * object on before a fade in and off after a fade out. Without a canvas group both fades call back
 * at once, so a waiting transition still goes on.
 */
#include "framework/scene/masks/basic_mask.h"

#include "engine/anim/tweens.h"
#include "engine/core/runtime.h"

namespace Velmo::Game {

void BasicMask::Awake() { Engine::Runtime::Current().DontDestroyOnLoad(gameObject()); }

void BasicMask::Start() {
  if (Engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0;
}

void BasicMask::FadeIn(std::function<void()> callback) {
  Engine::CanvasGroup* group = _canvasGroup.get();
  if (group) group->alpha = 0;
  if (Engine::GameObject* mask = _maskObject.get()) mask->SetActive(true);
  if (!group) {
    if (callback) callback();
    return;
  }
  Engine::Tweens::Fade(group, 1.0f, kFadeSeconds).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void BasicMask::FadeOut(std::function<void()> callback) {
  Engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) {
    if (Engine::GameObject* mask = _maskObject.get()) mask->SetActive(false);
    if (callback) callback();
    return;
  }
  // The completion holds its own handle instead of this, so it can check whether the mask object
  // still exists when the tween ends.
  Engine::Handle<Engine::GameObject> mask = _maskObject;
  Engine::Tweens::Fade(group, 0.0f, kFadeSeconds).OnComplete([mask, callback = std::move(callback)] {
    if (Engine::GameObject* m = mask.get()) m->SetActive(false);
    if (callback) callback();
  });
}

void BasicMask::SetColor(const Engine::Color& color) {
  Engine::Image* image = _image.get();
  if (!image) return;
  // Keeping the image's own alpha leaves a transparent image transparent whatever colour is set.
  image->color = color.WithAlpha(image->color.a);
}

void BasicMask::SetOutAlpha() {
  if (Engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 1;
}

}  // namespace Velmo::Game
