/*
 * Maps between world units and screen pixels for an unrotated view. orthographicSize is half the
 * view's height, and the width follows from the screen's aspect ratio. Both point mappings measure
 * from the eye, and each undoes the other while the size and the screen are positive.
 */
#include "engine/core/camera.h"

#include "engine/core/device.h"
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

int Camera::pixelWidth() { return Device::screenWidth(); }
int Camera::pixelHeight() { return Device::screenHeight(); }

Vector3 Camera::Eye() const {
  const GameObject* o = gameObject();
  return o ? o->position() : Vector3{};
}

float Camera::HalfWidth() const {
  const int h = pixelHeight();
  return h > 0 ? orthographicSize * static_cast<float>(pixelWidth()) / static_cast<float>(h) : 0.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Vector3 eye = Eye();
  // The shift must act before the flip: with the eye at z -10, a point at z 0 goes to 10, then to
  // -10, in front of the camera.
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Translate({-eye.x, -eye.y, -eye.z});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 eye = Eye();
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  const float halfWidth = HalfWidth();
  // With a half width of 5 on 200 pixels, a point 2.5 right of the eye lands at (0.5 + 1) * 100 =
  // 150.
  const float x = halfWidth > 0 ? ((world.x - eye.x) / halfWidth + 1) * w / 2 : 0.0f;
  const float y = orthographicSize > 0 ? ((world.y - eye.y) / orthographicSize + 1) * h / 2 : 0.0f;
  return {x, y, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector3 eye = Eye();
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  const float x = w > 0 ? (screen.x / (w / 2) - 1) * HalfWidth() : 0.0f;
  const float y = h > 0 ? (screen.y / (h / 2) - 1) * orthographicSize : 0.0f;
  return {eye.x + x, eye.y + y, eye.z + screen.z};
}

}  // namespace Velmo::Engine
