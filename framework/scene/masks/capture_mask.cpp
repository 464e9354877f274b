#include "framework/scene/masks/capture_mask.h"

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"

namespace Velmo::Game {

void CaptureMask::Awake() { Engine::Runtime::Current().DontDestroyOnLoad(gameObject()); }

void CaptureMask::Start() { StartRoutine(Capture()); }

// Read once everything of the frame was drawn; the texture is the mask's
// own and goes with it.
Engine::Routine CaptureMask::Capture() {
  co_await Engine::WaitForEndOfFrame();
  const int width = Engine::Device::screenWidth();
  const int height = Engine::Device::screenHeight();
  auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24, false);
  texture->ReadPixels(Engine::RectInt{0, 0, width, height}, 0, 0);
  texture->Apply();
  _texture = texture;
  if (Engine::RawImage* image = _maskImage.get()) image->texture = texture;
  if (Engine::GameObject* canvas = gameObject()->Find("Canvas"))
    if (auto* group = canvas->GetComponent<Engine::CanvasGroup>()) group->alpha = 1;
}

void CaptureMask::FadeIn(const std::function<void()>& callback) {
  if (callback) callback();
}

void CaptureMask::FadeOut(const std::function<void()>& callback) {
  if (callback) callback();
  // The callback may have destroyed the mask already; only a live mask is
  // freed here, and nothing of it is touched afterwards.
  if (!IsAlive() || !gameObject() || !gameObject()->IsAlive()) return;
  Engine::Runtime::Current().DestroyImmediate(gameObject());
}

}  // namespace Velmo::Game
