/*
 * Glides the attached item back to its holder frame by frame, and tests whether it has left the
 * boundary. Sync starts the glide; Update ends it on arrival or when the item is gone.
 */
#include "app/widgets/slide_item_position_holder.h"

#include <cmath>

#include "engine/core/time.h"

namespace Velmo::App {

void SlideItemPositionHolder::AttachToBoundary(Engine::RectTransform* boundary) {
  _boundary = boundary;
  if (boundary) gameObject()->SetParent(boundary->gameObject(), false);
}

void SlideItemPositionHolder::Update() {
  if (!_gliding) return;
  Engine::RectTransform* item = _attached.get();
  if (!item) {
    _gliding = false;
    return;
  }
  const Engine::Vector3 at = DistanceFromHolder();
  const float distance = std::sqrt(at.x * at.x + at.y * at.y);
  const auto step = static_cast<float>(_syncSpeed * Engine::Time::deltaTime());
  // Landing exactly when the rest fits in one step keeps the item from overshooting.
  if (distance <= step || distance == 0) {
    SetDistance({});
    _gliding = false;
    return;
  }
  // Shortens the offset without turning it: a distance of 96 and a step of 24 keep 0.75 of x and
  // y.
  const float keep = (distance - step) / distance;  // distance is above 0 here
  SetDistance({at.x * keep, at.y * keep, at.z});
}

bool SlideItemPositionHolder::OutOfBoundary() const {
  const Engine::RectTransform* item = _attached.get();
  const Engine::RectTransform* boundary = _boundary.get();
  if (!item) return true;
  if (!boundary) return false;
  const Engine::Vector3 at = item->gameObject()->transform().localPosition;
  const Engine::Vector2 low = boundary->offsetMin(), high = boundary->offsetMax();
  const Engine::Vector2 centre = boundary->anchoredPosition;
  const auto inside = [&](float x, float y) {
    return x >= low.x - centre.x && x <= high.x - centre.x && y >= low.y - centre.y && y <= high.y - centre.y;
  };
  const Engine::Vector2 itemLow = item->offsetMin(), itemHigh = item->offsetMax();
  const Engine::Vector2 itemAt = item->anchoredPosition;
  // Only the low and high corners are tested, and one of them inside is enough to count as in.
  return !inside(at.x + itemLow.x - itemAt.x, at.y + itemLow.y - itemAt.y) &&
         !inside(at.x + itemHigh.x - itemAt.x, at.y + itemHigh.y - itemAt.y);
}

}  // namespace Velmo::App
