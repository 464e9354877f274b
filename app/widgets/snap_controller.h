// Makes the list view on the same object stop on whole cells: a drag
// released slowly, a tap without a drag, or a fling that has carried the
// view more than 0.85 of its visible size from where it started snaps to
// the nearest cell. It takes the list view's own snapping over (turns it
// off) and gives the list view its deceleration, threshold and tween.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/recycling_list_view.h"

namespace Velmo::App {

class SnapController : public Engine::ComponentBase<SnapController>,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IPointerClickHandler {
 public:
  // A fling snaps once it has moved this part of the visible size.
  static constexpr float kFlingSnapPart = 0.85f;

  bool Touching() const { return _touching; }
  bool Scrolling() const { return _scrolling; }

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  void OnPointerClick(Engine::PointerEventData& data) override;

  static void RegisterLayoutType();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnScrolled(float position);
  void OnScrollingChanged(bool scrolling);
  void SnapNow();

  float _scrollRectDecelerationRate = 30;
  float _snapVelocityThreshold = 100;
  Engine::ListViewTween _snapTweenType = Engine::ListViewTween::EaseOutSine;
  float _snapTweenTime = 0.2f;
  Engine::Handle<Engine::RecyclingListView> _scroller;
  float _position = 0;
  bool _touching = false;
  bool _scrolling = false;
  bool _snapping = false;
  Engine::UIEvent<float>::ListenerId _scrolledId = 0;
  Engine::UIEvent<bool>::ListenerId _scrollingId = 0;
};

}  // namespace Velmo::App
