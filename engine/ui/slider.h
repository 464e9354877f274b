// A slider (a value between two bounds) and a scrollbar (a value from 0 to
// 1 with a handle size and optional steps). Setting the value clamps it and
// raises onValueChanged when it changes. A slider takes drags along its
// width (the whole width spans its range) and tells `onEndDrag` when the
// finger lets go, which is when a page stores what was dragged.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Velmo::Engine {

class Slider : public ComponentBase<Slider, Selectable>,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;
  UIEvent<> onEndDrag;

  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& data) override {
    if (!IsInteractable()) return;
    const RectTransform* rect = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    const float width = rect ? rect->sizeDelta.x : 0;
    if (width <= 0) return;
    SetValue(value_ + data.delta.x / width * (maxValue - minValue));
  }
  void OnEndDrag(PointerEventData&) override {
    if (IsInteractable()) onEndDrag.Invoke();
  }

  float value() const { return value_; }
  float normalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }
  void SetValue(float v, bool notify = true) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
  }

  float value_ = 0;
};

class Scrollbar : public ComponentBase<Scrollbar, Selectable> {
 public:
  float size = 0.2f;
  int numberOfSteps = 0;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v, bool notify = true) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
  }

  float value_ = 0;
};

}  // namespace Velmo::Engine
