// CircleSliderAccessoryImage: a marker that rides a circular gauge. Every
// frame, with the followed slider at v (0 to 1), the marker stands at the
// angle v x 360 degrees clockwise from the top, at the radius, turned to
// follow the circle. Without a slider it stays where it is.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Velmo::App {

class CircleSliderAccessoryImage : public Engine::ComponentBase<CircleSliderAccessoryImage> {
 public:
  static constexpr float CIRCLE = 360.0f;

  static void RegisterLayoutType();

  void SetTargetSlider(Engine::Slider* slider) { _targetSlider = Engine::Handle<Engine::Slider>(slider); }
  std::string sprite() const;
  void set_sprite(const std::string& name);
  // Places the marker for a gauge value (what every frame does).
  void Place(float value);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _image.Remap(map);
    _targetSlider.Remap(map);
  }

 protected:
  void Update() override;

 private:
  Engine::Handle<Engine::Image> _image;
  float _radius = 0;
  Engine::Handle<Engine::Slider> _targetSlider;
};

}  // namespace Velmo::App
