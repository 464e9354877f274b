/*
 * Computes a group's shown alpha afresh on each call by walking up its parents, so a changed alpha
 * needs no notification.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace Velmo::Engine {

float CanvasGroup::effectiveAlpha() const {
  float result = alpha;
  if (ignoreParentGroups || !gameObject()) return result;
  for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
    if (auto* group = o->GetComponent<CanvasGroup>()) {
      result *= group->alpha;
      // The ignoring group still counts: 0.5 under an ignoring 0.8 under 0.1 gives 0.4.
      if (group->ignoreParentGroups) break;
    }
  }
  return result;
}

}  // namespace Velmo::Engine
