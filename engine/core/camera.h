// A camera of the scene. Only what the app sets and reads: projection,
// orthographic size and depth. The main camera is the first active camera
// tagged "MainCamera".
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Velmo::Engine {

class Camera : public ComponentBase<Camera> {
 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float depth = 0;

  static Camera* main();
  static std::vector<Camera*> allCameras();
};

}  // namespace Velmo::Engine
