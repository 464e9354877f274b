/*
 * Blinks an image with two fades that start each other: the completion of FadeIn calls FadeOut and
 * the other way round, one round taking 0.5 + 0.5 + 0.5 = 1.5 s. _sequence holds the fade started
 * last, which is the one OnDisable has to kill to break the chain. Without an image on the object
 * the chain never starts.
 */
#include "app/widgets/touch_screen_image.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void TouchScreenImage::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TouchScreenImage>("TouchScreenImage");
}

void TouchScreenImage::OnEnable() {
  Engine::Image* image = gameObject()->GetComponent<Engine::Image>();
  if (!image) return;
  image->SetAlpha(0);
  FadeIn();
}

void TouchScreenImage::OnDisable() { _sequence.Kill(false); }

void TouchScreenImage::FadeIn() {
  Engine::Image* image = gameObject()->GetComponent<Engine::Image>();
  if (!image) return;
  const Engine::Handle<TouchScreenImage> self(this);
  _sequence = Engine::Tweens::Fade(image, 1.0f, kFadeSeconds).SetEase(Engine::Ease::InOutSine).OnComplete([self] {
    if (TouchScreenImage* prompt = self.get()) prompt->FadeOut();
  });
}

void TouchScreenImage::FadeOut() {
  Engine::Image* image = gameObject()->GetComponent<Engine::Image>();
  if (!image) return;
  const Engine::Handle<TouchScreenImage> self(this);
  _sequence = Engine::Tweens::Fade(image, 0.0f, kFadeSeconds)
                  .SetEase(Engine::Ease::InOutSine)
                  .SetDelay(kHoldSeconds)
                  .OnComplete([self] {
                    if (TouchScreenImage* prompt = self.get()) prompt->FadeIn();
                  });
}

}  // namespace Velmo::App
