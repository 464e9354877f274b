// The rectangle of a UI element inside its parent: anchors, pivot, size and
// offset from the anchors, and a rotation. Nothing lays anything out; the
// values are kept so that code which sizes and places widgets (overlays,
// re-centred texts, web views fitted to a rectangle) can set and read them.
// offsetMin/offsetMax are derived the usual way: the lower-left and
// upper-right corners relative to the anchors.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace Velmo::Engine {

class RectTransform : public ComponentBase<RectTransform> {
 public:
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector3 localEulerAngles{};  // degrees

  void SetSize(float width, float height) { sizeDelta = {width, height}; }

  Vector2 offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
  }
  Vector2 offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
  }
  // Moves the lower-left corner and keeps the upper-right one.
  void SetOffsetMin(Vector2 value) {
    const Vector2 max = offsetMax();
    sizeDelta = {max.x - value.x, max.y - value.y};
    anchoredPosition = {value.x + sizeDelta.x * pivot.x, value.y + sizeDelta.y * pivot.y};
  }
  // Moves the upper-right corner and keeps the lower-left one.
  void SetOffsetMax(Vector2 value) {
    const Vector2 min = offsetMin();
    sizeDelta = {value.x - min.x, value.y - min.y};
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
  }

  // The four corners in world space (lower-left, upper-left, upper-right,
  // lower-right) from the object's world position and scale; rotation is
  // not applied, as nothing that reads corners is rotated.
  std::array<Vector3, 4> GetWorldCorners() const {
    const GameObject* o = gameObject();
    const Vector3 p = o ? o->position() : Vector3{};
    const Vector3 s = o ? o->lossyScale() : Vector3{1, 1, 1};
    const float left = p.x - sizeDelta.x * pivot.x * s.x, right = p.x + sizeDelta.x * (1 - pivot.x) * s.x;
    const float bottom = p.y - sizeDelta.y * pivot.y * s.y, top = p.y + sizeDelta.y * (1 - pivot.y) * s.y;
    return {Vector3{left, bottom, p.z}, Vector3{left, top, p.z}, Vector3{right, top, p.z}, Vector3{right, bottom, p.z}};
  }
};

}  // namespace Velmo::Engine
