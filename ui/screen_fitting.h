// Fitting layouts to the device's screen. NotchAnchor keeps an element at a
// side clear of a notch: when its object is created and the screen's safe
// area leaves out a strip at the sides, it moves the element inwards by
// that strip in design units (and widens an optional element with it).
// AutoCanvasScalerMatchSetter makes the canvas scaler of its object match
// the height on a screen at least as wide as the design, else the width.
#pragma once

#include <boost/describe/enum.hpp>
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::UI {

class NotchAnchor : public Engine::ComponentBase<NotchAnchor> {
 public:
  enum class NotchAnchorType { Left = 0, Right = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(NotchAnchorType, Left, Right)

  NotchAnchorType anchorType = NotchAnchorType::Left;
  Engine::Handle<Engine::RectTransform> extendObject;
  Engine::Vector2 _baseResolution{1136, 640};

  // The inset in design units for the current screen; 0 without one.
  float Inset() const;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { extendObject.Remap(map); }

 protected:
  void Awake() override;
};

class AutoCanvasScalerMatchSetter : public Engine::ComponentBase<AutoCanvasScalerMatchSetter> {
 public:
  static constexpr float kMatchWidth = 0;
  static constexpr float kMatchHeight = 1;

  // The match value for a reference resolution on the current screen.
  static float MatchFor(Engine::Vector2 reference);

  static void RegisterLayoutType();

 protected:
  void Start() override;
};

}  // namespace Velmo::UI
