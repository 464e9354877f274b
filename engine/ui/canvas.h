// The root of a UI layout: how it renders (overlay or through a camera) and
// how it scales between the design size and the screen. Widgets below a
// canvas hold state only; nothing is drawn.
#pragma once

#include <boost/describe/enum.hpp>
#include "engine/core/camera.h"
#include "engine/core/component.h"

namespace Velmo::Engine {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public ComponentBase<Canvas> {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;
  float scaleFactor = 1.0f;
  int sortingOrder = 0;

  void RemapReferences(const ReferenceMap& map) override { worldCamera.Remap(map); }
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// matchWidthOrHeight: 0 scales by the screen width, 1 by the screen height.
class CanvasScaler : public ComponentBase<CanvasScaler> {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1136, 640};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
};

}  // namespace Velmo::Engine
