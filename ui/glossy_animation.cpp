/*
 * Plays a repeating highlight over the parent's picture. Start takes the sprite and size from the
 * parent image, fits the mask and shine to them and leaves the shine hidden. Update then counts
 * frame time and calls Sweep, which shows the shine, tweens it across and hides it on completion.
 */
#include "ui/glossy_animation.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::UI {

namespace {
Engine::GameObject* ObjectOf(Engine::Image* image) { return image ? image->gameObject() : nullptr; }
}  // namespace

void GlossyAnimation::RemapReferences(const Engine::ReferenceMap& map) {
  _glossyImage.Remap(map);
  _maskImage.Remap(map);
}

void GlossyAnimation::Start() {
  Engine::GameObject* parent = gameObject()->parent();
  Engine::Image* picture = parent ? parent->GetComponent<Engine::Image>() : nullptr;
  if (!picture) return;
  Engine::Image* mask = _maskImage.get();
  // A sprite already set on the mask is kept; only an empty one takes the picture's.
  if (mask && mask->sprite.empty()) mask->sprite = picture->sprite;
  Engine::GameObject* shine = ObjectOf(_glossyImage.get());
  if (!shine) return;
  auto* shineRect = shine->GetComponent<Engine::RectTransform>();
  auto* pictureRect = parent->GetComponent<Engine::RectTransform>();
  if (shineRect && pictureRect)
    shineRect->SetSize(pictureRect->sizeDelta.x * kShineWidthFactor, pictureRect->sizeDelta.y);
  shine->SetActive(false);
}

void GlossyAnimation::Update() {
  // The timer starts at 0, so a full interval passes before the first sweep.
  if (_timer > intervalGlossy) {
    Sweep();
    _timer = 0;
  } else {
    _timer += static_cast<float>(Engine::Time::deltaTime());
  }
}

void GlossyAnimation::Sweep() {
  Engine::GameObject* shine = ObjectOf(_glossyImage.get());
  if (!shine) return;
  auto* own = gameObject()->GetComponent<Engine::RectTransform>();
  const float w = own ? own->sizeDelta.x : 0, h = own ? own->sizeDelta.y : 0;
  ++sweeps_;
  shine->SetActive(true);
  shine->transform().localPosition = {-w / 2, h / 2, 0};
  // The tween can outlive the object, so the callback holds a handle and checks it instead of
  // keeping a raw pointer.
  Engine::Handle<Engine::GameObject> target(shine);
  Engine::Tweens::Move(shine, {w / 2, -h / 2, 0}, _durationGlossy).SetEase(_easing).OnComplete([target] {
    if (Engine::GameObject* o = target.get()) o->SetActive(false);
  });
}

}  // namespace Velmo::UI
