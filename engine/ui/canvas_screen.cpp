/*
 * Turns a world point into screen pixels: its offset from a camera or canvas object is scaled,
 * then added to the screen's centre. WorldToScreenPoint accepts whatever RootCanvasOf returns,
 * null included.
 */
#include "engine/ui/canvas_screen.h"

#include "engine/core/camera.h"
#include "engine/core/device.h"

namespace Velmo::Engine {

const Canvas* RootCanvasOf(const GameObject* object) {
  const Canvas* root = nullptr;
  for (const GameObject* o = object; o != nullptr; o = o->parent()) {
    // Overwritten on the way up, so the last match, the outermost canvas, wins.
    if (const Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

namespace {

// A scale of 0 on the canvas object would put every point at the centre.
float Unscale(float offset, float scale) { return scale == 0 ? offset : offset / scale; }

}  // namespace

Vector2 WorldToScreenPoint(const Canvas* canvas, const Vector3& world) {
  const float width = static_cast<float>(Device::screenWidth());
  const float height = static_cast<float>(Device::screenHeight());
  const Vector2 centre{width / 2, height / 2};
  if (canvas == nullptr) return {centre.x + world.x, centre.y + world.y};

  if (canvas->renderMode == RenderMode::WorldSpace) {
    const Camera* camera = canvas->worldCamera.get();
    if (camera == nullptr) camera = Camera::main();
    // A size of 0 would divide by zero below; such a camera falls through to the screen-space
    // formula.
    if (camera != nullptr && camera->orthographicSize > 0) {
      const Vector3 eye = camera->gameObject()->position();
      // Size 5 on a screen 1000 pixels high gives 100 pixels per unit, used for x as well.
      const float pixelsPerUnit = height / (2 * camera->orthographicSize);
      return {centre.x + (world.x - eye.x) * pixelsPerUnit, centre.y + (world.y - eye.y) * pixelsPerUnit};
    }
  }
  const GameObject* object = canvas->gameObject();
  const Vector3 origin = object->position();
  const Vector3 scale = object->lossyScale();
  return {centre.x + Unscale(world.x - origin.x, scale.x) * canvas->scaleFactor,
          centre.y + Unscale(world.y - origin.y, scale.y) * canvas->scaleFactor};
}

}  // namespace Velmo::Engine
