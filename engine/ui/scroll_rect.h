// A scroll view: a content rectangle moved inside a viewport by drags, with
// a normalised position from 0 to 1 on each axis (0 bottom or left). It
// takes drags itself, so a drag on a child without drag handlers reaches
// it; nothing inertial is simulated.
#pragma once

#include <algorithm>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_event.h"

namespace Velmo::Engine {

class ScrollRect : public ComponentBase<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  float decelerationRate = 0.135f;
  UIEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition() const { return position_; }
  void SetNormalizedPosition(Vector2 value) {
    value.x = std::clamp(value.x, 0.0f, 1.0f);
    value.y = std::clamp(value.y, 0.0f, 1.0f);
    if (value == position_) return;
    position_ = value;
    onValueChanged.Invoke(position_);
  }
  float horizontalNormalizedPosition() const { return position_.x; }
  float verticalNormalizedPosition() const { return position_.y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, position_.y}); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({position_.x, v}); }
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData&) override { dragging_ = true; }
  void OnDrag(PointerEventData& data) override {
    // A drag moves the content by its distance relative to the content's
    // scrollable length; dragging up shows what lies further down.
    Vector2 p = position_;
    const RectTransform* c = content.get();
    const RectTransform* v = viewport.get();
    const float spanX = c && v ? c->sizeDelta.x - v->sizeDelta.x : 0;
    const float spanY = c && v ? c->sizeDelta.y - v->sizeDelta.y : 0;
    if (horizontal && spanX > 0) p.x -= data.delta.x / spanX;
    if (vertical && spanY > 0) p.y -= data.delta.y / spanY;
    SetNormalizedPosition(p);
  }
  void OnEndDrag(PointerEventData&) override { dragging_ = false; }

  void RemapReferences(const ReferenceMap& map) override {
    content.Remap(map);
    viewport.Remap(map);
  }

  Vector2 position_{0, 1};
  bool dragging_ = false;
};

}  // namespace Velmo::Engine
