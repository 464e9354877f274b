/*
 * Turns horizontal drags into slider values, each computed from the value held when the drag
 * began.
 */
#include "pages/settings/setting/volume_slider.h"

#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::Pages::Settings {

void VolumeSlider::RegisterLayoutType() { Engine::ComponentRegistry::Register<VolumeSlider>("VolumeSlider"); }

Engine::Slider* VolumeSlider::slider() const { return gameObject()->GetComponent<Engine::Slider>(); }

void VolumeSlider::OnBeginDrag(Engine::PointerEventData&) {
  if (Engine::Slider* target = slider()) _startValue = target->value();
}

void VolumeSlider::OnDrag(Engine::PointerEventData& data) {
  Engine::Slider* target = slider();
  const auto* rect = gameObject()->GetComponent<Engine::RectTransform>();
  // A width of zero or less is refused, as the step below divides by it.
  if (!target || !target->IsInteractable() || !rect || rect->sizeDelta.x <= 0) return;
  const float moved = data.position.x - data.pressPosition.x;
  // With a width of 200, a range of 0 to 1 and a start of 0.3, moving 50 to the right gives 0.3 +
  // 50 / 200 = 0.55.
  target->SetValue(_startValue + moved / rect->sizeDelta.x * (target->maxValue - target->minValue));
}

void VolumeSlider::OnEndDrag(Engine::PointerEventData&) {
  Engine::Slider* target = slider();
  if (target && target->IsInteractable()) onEndDrag.Invoke();
}

}  // namespace Velmo::Pages::Settings
