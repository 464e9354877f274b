// A slider (a value between two bounds) and a scrollbar (a value from 0 to
// 1 with a handle size and optional steps). Setting the value clamps it and
// raises onValueChanged when it changes.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/selectable.h"

namespace Velmo::Engine {

class Slider : public ComponentBase<Slider, Selectable> {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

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
