/*
 * Settles once, at the start of a drag, who receives it: the swap callbacks, or the drag handlers
 * on parentGo and its ancestors. OnBeginDrag stores the choice in routeToParent, OnDrag and
 * OnEndDrag follow it without looking at the movement again, and OnEndDrag clears it. A swap
 * callback that is not set is skipped.
 */
#include "ui/swap_object_delegate.h"

#include <cmath>

#include "engine/ui/component_registry.h"

namespace Velmo::UI {

using Engine::PointerEventData;

void SwapObjectDelegate::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SwapObjectDelegate>("SwapObjectDelegate")
      .Field("parentGo", &SwapObjectDelegate::parentGo);
}

template <class Handler, class Fn>
void SwapObjectDelegate::DoForParents(Fn&& fn) {
  for (Engine::GameObject* o = parentGo.get(); o; o = o->parent()) {
    for (Handler* h : o->GetComponents<Handler>()) {
      // The cast across from the handler interface gives the component, whose enabled state and
      // identity can then be tested.
      auto* c = dynamic_cast<Engine::Component*>(h);
      if (!c || c == this || !c->isActiveAndEnabled()) continue;
      fn(*h);
    }
  }
}

void SwapObjectDelegate::OnBeginDrag(PointerEventData& data) {
  // The toolkit begins a drag once the pointer has moved; its first
  // movement is the delta, or the way from the press when none is given.
  Engine::Vector2 moved = data.delta;
  if (moved.x == 0 && moved.y == 0)
    moved = {data.position.x - data.pressPosition.x, data.position.y - data.pressPosition.y};
  // Strictly greater, so a tie stays with the swap: (3, -8) goes to the parents, (5, -5) does not.
  routeToParent = std::fabs(moved.y) > std::fabs(moved.x);
  if (routeToParent) {
    DoForParents<Engine::IBeginDragHandler>([&](Engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
  } else if (swapBegin) {
    swapBegin(data);
  }
}

void SwapObjectDelegate::OnDrag(PointerEventData& data) {
  if (routeToParent) {
    DoForParents<Engine::IDragHandler>([&](Engine::IDragHandler& h) { h.OnDrag(data); });
  } else if (swapping) {
    swapping(data);
  }
}

void SwapObjectDelegate::OnEndDrag(PointerEventData& data) {
  if (routeToParent) {
    DoForParents<Engine::IEndDragHandler>([&](Engine::IEndDragHandler& h) { h.OnEndDrag(data); });
  } else if (swapEnd) {
    swapEnd(data, data.delta.x);
  }
  routeToParent = false;
}

}  // namespace Velmo::UI
