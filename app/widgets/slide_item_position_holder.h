// An invisible place on the swipe slider's line: the item hanging on it
// sits at an offset from it while the finger drags, and glides back onto
// it (or jumps, when forced) when the drag ends. Holders and their items
// are children of the slider's boundary; an item's offset is its place
// there less the holder's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::App {

class SlideItemPositionHolder : public Engine::ComponentBase<SlideItemPositionHolder> {
 public:
  void AttachToBoundary(Engine::RectTransform* boundary);
  // Hangs the item here, keeping its place on the screen. Items hang on a
  // holder by their offset from it, beside the holders under the boundary,
  // so handing an item to the next holder moves nothing on screen and
  // reparents nothing; an item from elsewhere comes under the boundary
  // once, keeping its place.
  void Attach(Engine::RectTransform* item) {
    _attached = item;
    _gliding = false;
    if (!item) return;
    Engine::GameObject* o = item->gameObject();
    const Engine::RectTransform* boundary = _boundary.get();
    Engine::GameObject* area = boundary ? boundary->gameObject() : gameObject()->parent();
    if (area && o->parent() != area) o->SetParent(area, true);
    // The swap buffer is hidden, and so is what is parked on it.
    if (!gameObject()->activeSelf() && o->activeSelf()) o->SetActive(false);
  }
  void PassFrom(SlideItemPositionHolder& source) {
    // Between two shown holders of one boundary the item is already in
    // place under the boundary: only the hanging moves.
    if (SharesShownBoundaryWith(source)) return TakeFrom(source);
    Attach(source.Get());
    source.Detach();
  }
  // PassFrom between two shown holders of one boundary, which the caller
  // has checked: only the hanging moves.
  void TakeFrom(SlideItemPositionHolder& source) {
    _attached = source._attached;
    _gliding = false;
    source._attached = nullptr;
  }
  // Whether this holder and `other` are both shown under one boundary.
  bool SharesShownBoundaryWith(const SlideItemPositionHolder& other) const {
    return _boundary.id() == other._boundary.id() && gameObject()->activeSelf() && other.gameObject()->activeSelf();
  }
  void PassTo(SlideItemPositionHolder& destination) { destination.PassFrom(*this); }
  void Detach() { _attached = nullptr; }
  // Puts the item on the holder at once when forced (or with no speed),
  // else starts its glide there.
  void Sync(bool force) {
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
  Engine::Vector3 DistanceFromHolder() const {
    if (const Engine::RectTransform* item = _attached.get()) {
      const Engine::Vector3 at =
          item->gameObject()->transform().localPosition - gameObject()->transform().localPosition;
      return {at.x, at.y, 0};
    }
    return _lastAttachedDistance;
  }
  Engine::Vector3 DistanceFromHolder(Engine::Vector3 target) const {
    return target - gameObject()->transform().localPosition;
  }
  void SetDistance(Engine::Vector3 distance) {
    _lastAttachedDistance = distance;
    if (Engine::RectTransform* item = _attached.get()) {
      const Engine::Vector3 at = gameObject()->transform().localPosition;
      item->gameObject()->transform().localPosition = {at.x + distance.x, at.y + distance.y, at.z};
    }
  }
  void MoveDistance(Engine::Vector3 delta) { SetDistance(DistanceFromHolder() + delta); }
  void ResetDistanceFromNowPoint() { SetDistance(DistanceFromHolder()); }
  // True without an item, or when neither corner of the item lies inside
  // the boundary.
  bool OutOfBoundary() const;
  bool HasObject() const { return static_cast<bool>(_attached); }
  Engine::RectTransform* Get() const { return _attached.get(); }
  const Engine::Handle<Engine::RectTransform>& attached() const { return _attached.handle(); }
  bool isGliding() const { return _gliding; }
  float syncSpeed() const { return _syncSpeed; }
  void MultiplySpeed(float factor) { _syncSpeed *= factor; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _boundary.Remap(map);
    _attached.Remap(map);
  }

 protected:
  void Update() override;

 private:
  Engine::HeldHandle<Engine::RectTransform> _boundary;
  // Held directly between changes of the hierarchy: the slider's steps
  // read it many times over.
  Engine::HeldHandle<Engine::RectTransform> _attached;
  Engine::Vector3 _lastAttachedDistance{};
  float _syncSpeed = 1200;
  bool _gliding = false;
};

}  // namespace Velmo::App
