#include "ui/bg_blur_controller.h"

#include "engine/ui/component_registry.h"
#include "engine/ui/image.h"

namespace Velmo::UI {

void BgBlurController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<BgBlurController>("BgBlurController")
      .Field("bgpanel", &BgBlurController::bgpanel);
}

void BgBlurController::SetSize(float size) {
  Engine::GameObject* panel = bgpanel.get();
  if (!panel) return;
  if (Engine::Image* image = panel->GetComponent<Engine::Image>()) image->SetMaterialFloat(kSizeProperty, size);
}

void BgBlurController::blurOn() {
  // A fade still running would pull the size back down.
  StopRoutine(blurEnd_);
  SetSize(kOnSize);
}

void BgBlurController::blurOff() {
  StopRoutine(blurEnd_);
  blurEnd_ = StartRoutine(BlurEnd());
}

Engine::Routine BgBlurController::BlurEnd() {
  // Counted in whole steps, so float rounding cannot add or drop a frame.
  constexpr int kStart = 30;  // 1.5 in steps of 0.05
  for (int step = kStart - 1; step >= 0; --step) {
    SetSize(static_cast<float>(step) * 0.05f);
    co_await Engine::NextFrame();
  }
  SetSize(0);
}

}  // namespace Velmo::UI
