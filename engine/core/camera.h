// A camera of the scene. Only what the app sets and reads: projection,
// orthographic size, depth and clip planes, and for an orthographic camera
// the mapping between world positions and screen pixels. Cameras are never
// rotated (transforms carry no rotation), so a camera looks down the world's
// +z axis from its object's position. The main camera is the first active
// camera tagged "MainCamera".
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/matrix4x4.h"

namespace Velmo::Engine {

class Camera : public ComponentBase<Camera> {
 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float depth = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  static Camera* main();
  static std::vector<Camera*> allCameras();

  // The screen in pixels (the device's screen).
  static int pixelWidth();
  static int pixelHeight();

  // World to view space: the camera at the origin looking down -z.
  Matrix4x4 worldToCameraMatrix() const;
  // Pixels from the lower-left corner; z is the distance in front of the
  // camera. On a screen without pixels the point maps to the corner.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

 private:
  Vector3 Eye() const;
  // Half the width of the view in world units.
  float HalfWidth() const;
};

}  // namespace Velmo::Engine
