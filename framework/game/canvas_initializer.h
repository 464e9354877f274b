// Placed on each canvas of the page and popup layouts: picks the camera the
// canvas renders with and balances its scaling between the design size
// 1136 x 640 and the real screen.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace Other {

class CanvasInitializer : public Velmo::Engine::ComponentBase<CanvasInitializer> {
 public:
  static constexpr float kDesignWidth = 1136;
  static constexpr float kDesignHeight = 640;
  static constexpr float kDesignAspect = kDesignHeight / kDesignWidth;

  bool _autoMatch = true;
  bool _autoMatchOnUpdate = false;
  bool _isPortrait = true;
  bool _flip = false;
  bool _useMainCamera = true;
  bool _usePopupCamera = false;
  bool _manualUpdateScaleAtCreate = false;

  // The balance rule: 0 scales by the screen width, 1 by its height.
  void SetMatch(float bgAcpect, float aspect);
  void SetCamera(bool isMain);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float ScreenAspect() const;
  Velmo::Engine::Canvas* _canvas = nullptr;
  Velmo::Engine::CanvasScaler* _scaler = nullptr;
};

}  // namespace Other
