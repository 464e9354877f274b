// Pointer input of the UI: the event data handed to widgets, the handler
// interfaces a component implements to hear presses and drags, and the
// dispatch that walks from the touched object up to the first ancestor that
// handles the event (so a drag on a list cell reaches the scroll view that
// holds it). The current number of touches is what multi-finger guards read.
// Presses come from outside (a test, the command-line client, the UI
// driver) between frames or inside one; nothing is queued.
//
// A widget that takes a drag only along one axis (a horizontal carousel)
// hands a drag along the other axis on to the first handler above itself
// with `ExecuteOnAncestors`, so the vertical list holding it still
// scrolls.
#pragma once

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace Velmo::Engine {

struct PointerEventData {
  Vector2 position{};
  Vector2 pressPosition{};
  Vector2 delta{};
  bool dragging = false;
  int pointerId = 0;
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* pointerDrag = nullptr;   // the object that takes the drag
  bool eligibleForClick = true;
  bool used = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

class EventSystem {
 public:
  // Fingers on the screen now.
  static int touchCount() { return touchCount_; }
  static void SetTouchCount(int count) { touchCount_ = count < 0 ? 0 : count; }

  // The first object from `start` upwards (itself included) with an
  // enabled, live component implementing `Handler`; none when there is
  // none or `start` is not active in the hierarchy.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* start) {
    if (!start || !start->activeInHierarchy()) return nullptr;
    for (GameObject* o = start; o; o = o->parent())
      for (Handler* h : o->GetComponents<Handler>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return o;
    return nullptr;
  }

  // Calls `fn` on every enabled handler of `target` itself; true when one
  // was called.
  template <class Handler, class Fn>
  static bool Execute(GameObject* target, Fn&& fn) {
    if (!target) return false;
    bool any = false;
    for (Handler* h : target->GetComponents<Handler>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (!c || !c->isActiveAndEnabled()) continue;
      fn(*h);
      any = true;
    }
    return any;
  }

  // The first handler strictly above `object` (its parent upwards); what a
  // widget uses to pass on a drag it does not take.
  template <class Handler, class Fn>
  static GameObject* ExecuteOnAncestors(GameObject* object, Fn&& fn) {
    return object ? ExecuteHierarchy<Handler>(object->parent(), std::forward<Fn>(fn)) : nullptr;
  }

  // Executes on the first handler from `start` upwards; the object that
  // handled it, or none.
  template <class Handler, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, fn);
    return target;
  }

 private:
  static inline int touchCount_ = 0;
};

}  // namespace Velmo::Engine
