/*
 * Moves a marker around a circle to match a slider. Update reads the slider's value each frame and
 * hands it to Place, which derives both position and rotation from the same angle, so the two stay
 * in step.
 */
#include "app/widgets/circle_slider_accessory_image.h"

#include <cmath>
#include <numbers>

#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::App {

void CircleSliderAccessoryImage::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CircleSliderAccessoryImage>("CircleSliderAccessoryImage")
      .Field("_image", &CircleSliderAccessoryImage::_image)
      .Field("_radius", &CircleSliderAccessoryImage::_radius)
      .Field("_targetSlider", &CircleSliderAccessoryImage::_targetSlider);
}

// Without an image this gives an empty string, and set_sprite does nothing.
std::string CircleSliderAccessoryImage::sprite() const {
  const Engine::Image* image = _image.get();
  return image ? image->sprite : std::string();
}

void CircleSliderAccessoryImage::set_sprite(const std::string& name) {
  if (Engine::Image* image = _image.get()) image->sprite = name;
}

void CircleSliderAccessoryImage::Place(float value) {
  // For a value of 0.25 the angle is 90 degrees, or pi/2 radians: sine 1 and cosine 0 put the
  // marker at (radius, 0), right of the centre. The value is not clamped, so 1.25 lands on the
  // same spot.
  const float angle = value * CIRCLE;
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  // The up vector turned clockwise by the angle.
  gameObject()->transform().localPosition = {std::sin(radians) * _radius, std::cos(radians) * _radius, 0};
  // The angle is negated to turn the marker clockwise, the way it travels.
  if (auto* rect = gameObject()->GetComponent<Engine::RectTransform>()) rect->localEulerAngles = {0, 0, -angle};
}

void CircleSliderAccessoryImage::Update() {
  if (const Engine::Slider* slider = _targetSlider.get()) Place(slider->value());
}

}  // namespace Velmo::App
