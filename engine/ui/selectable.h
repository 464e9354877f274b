// The toolkit's pressable widgets: `Selectable` (interactable, the graphic
// it tints) and `Button`, whose click fires on a release over the pressed
// button. A canvas group above that is not interactable blocks them too.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"

namespace Velmo::Engine {

class Selectable : public Component {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;

  // Interactable itself and under no group that blocks interaction.
  bool IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
      const auto* group = o->GetComponent<CanvasGroup>();
      if (group && !group->interactable) return false;
      if (group && group->ignoreParentGroups) break;
    }
    return true;
  }
  void RemapReferences(const ReferenceMap& map) override { targetGraphic.Remap(map); }
};

class Button : public ComponentBase<Button, Selectable>, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData&) override {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
  }
};

}  // namespace Velmo::Engine
