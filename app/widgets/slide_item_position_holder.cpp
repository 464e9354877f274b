#include "app/widgets/slide_item_position_holder.h"

#include <cmath>

#include "engine/core/time.h"

namespace Velmo::App {

void SlideItemPositionHolder::AttachToBoundary(Engine::RectTransform* boundary) {
  _boundary = boundary;
  if (boundary) gameObject()->SetParent(boundary->gameObject(), false);
}

void SlideItemPositionHolder::Attach(Engine::RectTransform* item) {
  _attached = item;
  _gliding = false;
  if (!item) return;
  Engine::GameObject* o = item->gameObject();
  Engine::GameObject* area = _boundary ? _boundary->gameObject() : gameObject()->parent();
  // Items hang on a holder by their offset from it, beside the holders
  // under the boundary, so handing an item to the next holder moves
  // nothing on screen and reparents nothing; an item from elsewhere comes
  // under the boundary once, keeping its place.
  if (area && o->parent() != area) o->SetParent(area, true);
  // The swap buffer is hidden, and so is what is parked on it.
  if (!gameObject()->activeSelf()) o->SetActive(false);
}

void SlideItemPositionHolder::PassFrom(SlideItemPositionHolder& source) {
  // Between two shown holders of one boundary the item is already in place
  // under the boundary: only the hanging moves.
  if (SharesShownBoundaryWith(source)) return TakeFrom(source);
  Attach(source.Get());
  source.Detach();
}

void SlideItemPositionHolder::Sync(bool force) {
  if (!force && _syncSpeed > 0) {
    // The glide resolves its item every frame and stops once it is gone.
    if (_attached.id() != Engine::ObjectId{}) _gliding = true;
    return;
  }
  Engine::RectTransform* item = _attached.get();
  if (!item) return;
  _gliding = false;
  _lastAttachedDistance = {};
  item->gameObject()->transform().localPosition = gameObject()->transform().localPosition;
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
  if (distance <= step || distance == 0) {
    SetDistance({});
    _gliding = false;
    return;
  }
  const float keep = (distance - step) / distance;  // distance is above 0 here
  SetDistance({at.x * keep, at.y * keep, at.z});
}

Engine::Vector3 SlideItemPositionHolder::DistanceFromHolder() const {
  if (const Engine::RectTransform* item = _attached.get()) {
    const Engine::Vector3 at = item->gameObject()->transform().localPosition - gameObject()->transform().localPosition;
    return {at.x, at.y, 0};
  }
  return _lastAttachedDistance;
}

Engine::Vector3 SlideItemPositionHolder::DistanceFromHolder(Engine::Vector3 target) const {
  return target - gameObject()->transform().localPosition;
}

void SlideItemPositionHolder::SetDistance(Engine::Vector3 distance) {
  _lastAttachedDistance = distance;
  if (Engine::RectTransform* item = _attached.get()) {
    const Engine::Vector3 at = gameObject()->transform().localPosition;
    item->gameObject()->transform().localPosition = {at.x + distance.x, at.y + distance.y, at.z};
  }
}

void SlideItemPositionHolder::MoveDistance(Engine::Vector3 delta) { SetDistance(DistanceFromHolder() + delta); }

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
  return !inside(at.x + itemLow.x - itemAt.x, at.y + itemLow.y - itemAt.y) &&
         !inside(at.x + itemHigh.x - itemAt.x, at.y + itemHigh.y - itemAt.y);
}

}  // namespace Velmo::App
