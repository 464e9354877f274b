// Layout groups, the size fitter and the safe area. State only: they tell
// how children are meant to be arranged; the pages that switch them on and
// off (or read the safe area to fit a notch) see exactly what they set.
#pragma once

#include "engine/core/device.h"
#include "engine/ui/canvas.h"

namespace Velmo::Engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  int childAlignment = 0;  // a TextAnchor value
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
};

class HorizontalLayoutGroup : public ComponentBase<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {};
class VerticalLayoutGroup : public ComponentBase<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {};

class GridLayoutGroup : public ComponentBase<GridLayoutGroup, LayoutGroup> {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  int constraintCount = 2;
};

class ContentSizeFitter : public ComponentBase<ContentSizeFitter> {
 public:
  int horizontalFit = 0;  // 0 unconstrained, 1 min size, 2 preferred size
  int verticalFit = 0;
};

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The part of the screen that no notch or rounded corner covers; the whole
// screen until a device profile sets one.
class SafeArea {
 public:
  static ScreenRect Get() {
    if (override_.width > 0 && override_.height > 0) return override_;
    const auto& d = Device::state();
    return {0, 0, static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)};
  }
  static void Set(ScreenRect rect) { override_ = rect; }
  static void Reset() { override_ = {}; }

 private:
  static inline ScreenRect override_{};
};

}  // namespace Velmo::Engine
