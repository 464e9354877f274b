#include "app/widgets/snap_controller.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/component_registry.h"

namespace Velmo::App {

void SnapController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SnapController>("SnapController")
      .Field("_scrollRectDecelerationRate", &SnapController::_scrollRectDecelerationRate)
      .Field("_snapVelocityThreshold", &SnapController::_snapVelocityThreshold)
      .Field("_snapTweenTime", &SnapController::_snapTweenTime)
      .Field("_snapTweenType", &SnapController::_snapTweenType);
}

void SnapController::Awake() {
  Engine::RecyclingListView* list = gameObject()->GetComponent<Engine::RecyclingListView>();
  if (!list) throw std::logic_error("SnapController: no list view on its object");
  _scroller = list;
  Engine::Handle<SnapController> self(this);
  _scrolledId = list->scrolled.AddListener([self](float position) {
    if (auto* s = self.get()) s->OnScrolled(position);
  });
  _scrollingId = list->scrollingChanged.AddListener([self](bool scrolling) {
    if (auto* s = self.get()) s->OnScrollingChanged(scrolling);
  });
  list->snapping = false;
  list->snapVelocityThreshold = _snapVelocityThreshold;
  list->snapTweenType = _snapTweenType;
  list->snapTweenTime = _snapTweenTime;
  list->decelerationRate = _scrollRectDecelerationRate;
  _position = list->rawPosition();
}

void SnapController::OnDestroy() {
  if (Engine::RecyclingListView* list = _scroller.get()) {
    list->scrolled.RemoveListener(_scrolledId);
    list->scrollingChanged.RemoveListener(_scrollingId);
  }
}

void SnapController::OnScrollingChanged(bool scrolling) {
  _scrolling = scrolling;
  if (Engine::RecyclingListView* list = _scroller.get()) {
    _position = list->rawPosition();
    // A fling that ran into an end of the list stops short of a cell
    // start without having moved far enough to snap: it snaps here, so the
    // view never rests between two cells.
    if (!scrolling && !_touching && !list->isTweening()) SnapNow();
  }
}

void SnapController::OnScrolled(float position) {
  Engine::RecyclingListView* list = _scroller.get();
  if (!list || !_scrolling || _touching) return;
  if (std::abs(_position - position) > kFlingSnapPart * list->ScrollRectSize()) SnapNow();
}

void SnapController::OnBeginDrag(Engine::PointerEventData&) { _touching = true; }

void SnapController::OnEndDrag(Engine::PointerEventData&) {
  Engine::RecyclingListView* list = _scroller.get();
  if (list && std::abs(list->velocity()) <= list->snapVelocityThreshold) SnapNow();
  _touching = false;
}

void SnapController::OnPointerClick(Engine::PointerEventData&) { SnapNow(); }

void SnapController::SnapNow() {
  // A snap stops the list, which reports that it stopped: that report
  // must not start the snap again.
  if (_snapping) return;
  _snapping = true;
  if (Engine::RecyclingListView* list = _scroller.get()) list->Snap();
  _snapping = false;
}

}  // namespace Velmo::App
