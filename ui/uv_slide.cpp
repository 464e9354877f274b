/*
 * Adds up the distance slid and writes it, turned into a texture offset, to the raw image found in
 * Awake.
 */
#include "ui/uv_slide.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Velmo::UI {

// The signs are opposite to the visible motion: moving the sampled rectangle left shifts the
// picture right, so Right with p = 0.25 gives {-0.25, 0}. Diagonals move the full p on both axes.
Engine::Vector2 UVSlide::Offset(SlideDirection direction, float p) {
  switch (direction) {
    case SlideDirection::Up: return {0, -p};
    case SlideDirection::UpRight: return {-p, -p};
    case SlideDirection::Right: return {-p, 0};
    case SlideDirection::DownRight: return {-p, p};
    case SlideDirection::Down: return {0, p};
    case SlideDirection::DownLeft: return {p, p};
    case SlideDirection::Left: return {p, 0};
    case SlideDirection::UpLeft: return {p, -p};
    case SlideDirection::None: break;
  }
  return {0, 0};
}

void UVSlide::Awake() { image_ = gameObject()->GetComponent<Engine::RawImage>(); }

void UVSlide::Update() {
  // The distance grows even while there is no image to move.
  currentPosition += slideSpeed * static_cast<float>(Engine::Time::deltaTime());
  Engine::RawImage* image = image_.get();
  if (!image) return;
  const Engine::Vector2 offset = Offset(slideDirection, currentPosition);
  image->uvRect.x = offset.x;
  image->uvRect.y = offset.y;
}

}  // namespace Velmo::UI
