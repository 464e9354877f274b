// A scrolling texture: each frame the raw image's texture rectangle moves
// by `slideSpeed` texture units per second of game time in one of eight
// directions (the texture is expected to repeat; the distance grows
// without bound).
#pragma once

#include <boost/describe/enum.hpp>
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Velmo::UI {

class UVSlide : public Engine::ComponentBase<UVSlide> {
 public:
  enum class SlideDirection { None = 0, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
  BOOST_DESCRIBE_NESTED_ENUM(SlideDirection, None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft)

  float slideSpeed = 0.15f;
  SlideDirection slideDirection = SlideDirection::DownRight;
  float currentPosition = 0;

  // The texture offset for a direction and distance.
  static Engine::Vector2 Offset(SlideDirection direction, float distance);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Handle<Engine::RawImage> image_;
};

}  // namespace Velmo::UI
