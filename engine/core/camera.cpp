#include "engine/core/camera.h"

#include "engine/core/runtime.h"

namespace Velmo::Engine {

Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Runtime::Current().FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  return out;
}

}  // namespace Velmo::Engine
