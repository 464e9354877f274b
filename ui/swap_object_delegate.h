// SwapObjectDelegate: the draggable area of a swap carousel. It turns the
// toolkit's drag events into the carousel's swipe calls, and hands a drag
// that is mostly vertical to the drag handlers of an enclosing object
// (typically a vertical scroll view) instead, for the whole drag.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"

namespace Velmo::UI {

class SwapObjectDelegate : public Engine::ComponentBase<SwapObjectDelegate>,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
 public:
  using PointerAction = std::function<void(Engine::PointerEventData&)>;
  using EndAction = std::function<void(Engine::PointerEventData&, float deltaX)>;

  static void RegisterLayoutType();

  void SetParent(Engine::GameObject* parent) { parentGo = Engine::Handle<Engine::GameObject>(parent); }

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;

  void RemapReferences(const Engine::ReferenceMap& map) override { parentGo.Remap(map); }

  bool routeToParent = false;
  Engine::Handle<Engine::GameObject> parentGo;
  PointerAction swapBegin;
  PointerAction swapping;
  EndAction swapEnd;

 private:
  // Every handler of that kind on `parentGo` and each ancestor up to the
  // root, this delegate itself left out (it would hand the event back).
  template <class Handler, class Fn>
  void DoForParents(Fn&& fn);
};

}  // namespace Velmo::UI
