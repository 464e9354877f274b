/*
 * Sets up a canvas when it wakes: finds or adds its scaler, picks its camera, then sets the width
 * or height balance from the screen's shape. Update repeats only the balance, and only if asked
 * to.
 */
#include "framework/game/canvas_initializer.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace Velmo::Engine;

namespace Other {

namespace {
Camera* PopupCamera() {
  GameObject* tagged = Runtime::Current().FindWithTag("PopupCamera");
  return tagged ? tagged->GetComponent<Camera>() : nullptr;
}
}  // namespace

// With _isPortrait set this is height over width, the same way round as kDesignAspect; otherwise
// it is inverted. A zero divisor gives 0.
float CanvasInitializer::ScreenAspect() const {
  float w = static_cast<float>(Device::screenWidth());
  float h = static_cast<float>(Device::screenHeight());
  if (!_isPortrait) std::swap(w, h);
  return w == 0 ? 0 : h / w;
}

void CanvasInitializer::Awake() {
  _canvas = gameObject()->GetComponent<Canvas>();
  _scaler = gameObject()->GetComponent<CanvasScaler>();
  if (!_scaler) _scaler = gameObject()->AddComponent<CanvasScaler>();
  if (_canvas) {
    // The popup camera wins when both flags are set; with neither, the canvas keeps its own camera
    // and render mode.
    if (_usePopupCamera) {
      SetCamera(false);
    } else if (_useMainCamera) {
      SetCamera(true);
    }
  }
  if (_autoMatch) {
    SetMatch(kDesignAspect, ScreenAspect());
    if (_manualUpdateScaleAtCreate && _canvas) {
      // The smaller ratio keeps the whole design on screen: 1280 x 960 gives min(1.5, 1.127) =
      // 1.127.
      _canvas->scaleFactor = std::min(Device::screenHeight() / kDesignHeight, Device::screenWidth() / kDesignWidth);
    }
  }
}

void CanvasInitializer::Update() {
  if (_autoMatchOnUpdate) SetMatch(kDesignAspect, ScreenAspect());
}

// With _isPortrait set, 2272 x 1000 has aspect 0.44, below the design's 0.563, and gives 1; 1024 x
// 768 has 0.75 and gives 0. _flip swaps the results.
void CanvasInitializer::SetMatch(float bgAcpect, float aspect) {
  if (!_scaler) return;
  bool wide = _isPortrait ? bgAcpect > aspect : bgAcpect <= aspect;
  float balance = wide ? 1.0f : 0.0f;
  if (_flip) balance = 1.0f - balance;
  _scaler->matchWidthOrHeight = balance;
}

void CanvasInitializer::SetCamera(bool isMain) {
  if (!_canvas) return;
  _canvas->renderMode = RenderMode::ScreenSpaceCamera;
  _canvas->worldCamera = isMain ? Camera::main() : PopupCamera();
}

}  // namespace Other
