// The rectangle of a UI element inside its parent: its size and its offset
// from the anchor. Nothing lays anything out; the values are kept so that
// code which sizes overlays (full-screen fades, masks) can set and read them.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace Velmo::Engine {

class RectTransform : public ComponentBase<RectTransform> {
 public:
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};

  void SetSize(float width, float height) { sizeDelta = {width, height}; }
};

}  // namespace Velmo::Engine
