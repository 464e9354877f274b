// A group setting over a subtree of a canvas: one alpha that multiplies the
// alpha of every widget below it, and whether the subtree takes taps.
#pragma once

#include "engine/core/component.h"

namespace Velmo::Engine {

class CanvasGroup : public ComponentBase<CanvasGroup> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The alpha the group's widgets are shown with: the product of this group
  // and every enclosing group up to one that ignores its parents.
  float effectiveAlpha() const;
};

}  // namespace Velmo::Engine
