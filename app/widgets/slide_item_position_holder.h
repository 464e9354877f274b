// An invisible place on the swipe slider's line: the item hanging on it
// sits at an offset from it while the finger drags, and glides back onto
// it (or jumps, when forced) when the drag ends. Holders and their items
// are children of the slider's boundary; an item's offset is its place
// there less the holder's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::App {

class SlideItemPositionHolder : public Engine::ComponentBase<SlideItemPositionHolder> {
 public:
  void AttachToBoundary(Engine::RectTransform* boundary);
  // Hangs the item here, keeping its place on the screen.
  void Attach(Engine::RectTransform* item);
  void PassFrom(SlideItemPositionHolder& source);
  // PassFrom between two shown holders of one boundary, which the caller
  // has checked: only the hanging moves.
  void TakeFrom(SlideItemPositionHolder& source) {
    _attached = source._attached;
    _gliding = false;
    source._attached.reset();
  }
  // Whether this holder and `other` are both shown under one boundary.
  bool SharesShownBoundaryWith(const SlideItemPositionHolder& other) const {
    return _boundary == other._boundary && gameObject()->activeSelf() && other.gameObject()->activeSelf();
  }
  void PassTo(SlideItemPositionHolder& destination) { destination.PassFrom(*this); }
  void Detach() { _attached.reset(); }
  // Puts the item on the holder at once when forced (or with no speed),
  // else starts its glide there.
  void Sync(bool force);
  Engine::Vector3 DistanceFromHolder() const;
  Engine::Vector3 DistanceFromHolder(Engine::Vector3 target) const;
  void SetDistance(Engine::Vector3 distance);
  void MoveDistance(Engine::Vector3 delta);
  void ResetDistanceFromNowPoint() { SetDistance(DistanceFromHolder()); }
  // True without an item, or when neither corner of the item lies inside
  // the boundary.
  bool OutOfBoundary() const;
  bool HasObject() const { return static_cast<bool>(_attached); }
  Engine::RectTransform* Get() const { return _attached.get(); }
  const Engine::Handle<Engine::RectTransform>& attached() const { return _attached; }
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
  Engine::Handle<Engine::RectTransform> _boundary;
  Engine::Handle<Engine::RectTransform> _attached;
  Engine::Vector3 _lastAttachedDistance{};
  float _syncSpeed = 1200;
  bool _gliding = false;
};

}  // namespace Velmo::App
