// Where a point of a UI layout lands on the screen (pixels, origin at the
// bottom left). Nothing here draws or lays anything out, so the placement a
// phone's UI system would make is stated once, here: a screen-space canvas
// (overlay, or through a camera, which fits the canvas to its view) covers
// the whole screen with its own object at the screen's centre, and one unit
// below it is `scaleFactor` pixels. A world-space canvas is seen through its
// camera (the main camera when it names none; with no camera at all, as a
// screen-space canvas): orthographic, the camera's position at the screen's
// centre, 2 x orthographicSize units over the screen's height. A point under no canvas reads as one under an overlay
// canvas at the world's origin with a scale of 1.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace Velmo::Engine {

// The outermost canvas at or above the object: nested canvases render in
// their root canvas's place.
const Canvas* RootCanvasOf(const GameObject* object);

Vector2 WorldToScreenPoint(const Canvas* canvas, const Vector3& world);

}  // namespace Velmo::Engine
