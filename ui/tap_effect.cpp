/*
 * Puts a copy of the Effect template where touches began in the frame. Install finds or creates
 * the instance; its Update chooses between a camera and the canvas, Spawn or SpawnOnCanvas places
 * the copy, and Expire gives it a TapRipple. From then on the copy counts down and destroys
 * itself, so TapEffect keeps no list of live ripples.
 */
#include "ui/tap_effect.h"

#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"

namespace Velmo::UI {

void TapEffect::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TapEffect>("TapEffect")
      .Field("Effect", &TapEffect::Effect)
      .Field("_effectCamera", &TapEffect::_effectCamera);
}

TapEffect* TapEffect::Install() {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  // A repeated call ends here with the instance already present, so a second one does not double
  // the ripples.
  if (TapEffect* existing = runtime.FindObjectOfType<TapEffect>()) return existing;
  const Engine::Prototype layout = Engine::Resources::Load(kLayout);
  if (!layout) {
    std::string message = "the tap ripple layout ";
    message.append(kLayout).append(" is missing");
    Engine::Console::Error(message);
    return nullptr;
  }
  Engine::GameObject* copy = runtime.Instantiate(*layout, nullptr);
  if (!copy) return nullptr;
  runtime.DontDestroyOnLoad(copy);
  return copy->GetComponent<TapEffect>();
}

void TapEffect::RemapReferences(const Engine::ReferenceMap& map) {
  Effect.Remap(map);
  _effectCamera.Remap(map);
}

void TapEffect::Update() {
  const Engine::GameObject* effect = Effect.get();
  if (!effect) return;
  Engine::Camera* camera = _effectCamera.get();
  // Looked up anew each frame, not stored. The canvas is fetched only without a camera, so past
  // the check below exactly one of the two is set and the loop can dereference it.
  if (!camera) camera = Engine::Camera::main();
  const Engine::Canvas* canvas = camera ? nullptr : gameObject()->GetComponent<Engine::Canvas>();
  if (!camera && !canvas) return;
  // Copied: a ripple's own start-up runs inside Instantiate and may read
  // the input too.
  const auto touches = Engine::Input::touchesBegan();
  for (const Engine::Vector3& touch : touches) {
    Engine::GameObject* ripple = camera ? Spawn(*effect, *camera, touch) : SpawnOnCanvas(*effect, *canvas, touch);
    if (ripple) Expire(ripple);
  }
}

Engine::GameObject* TapEffect::Spawn(const Engine::GameObject& effect, const Engine::Camera& camera,
                                     const Engine::Vector3& screen) {
  Engine::GameObject* ripple = Engine::Runtime::Current().Instantiate(effect, nullptr);
  if (ripple) ripple->SetPosition(camera.ScreenToWorldPoint({screen.x, screen.y, kDepth}));
  return ripple;
}

Engine::GameObject* TapEffect::SpawnOnCanvas(const Engine::GameObject& effect, const Engine::Canvas& canvas,
                                             const Engine::Vector3& screen) {
  Engine::GameObject* ripple = Engine::Runtime::Current().Instantiate(effect, gameObject());
  if (!ripple) return nullptr;
  // The screen's centre is the canvas's origin, one canvas unit per
  // `scaleFactor` pixels.
  const float scale = canvas.scaleFactor > 0 ? canvas.scaleFactor : 1.0f;
  // With a width of 1080 and a scale of 2, a touch at x 810 lands at (810 - 540) / 2 = 135, and
  // one at 270 lands at -135.
  const float x = (screen.x - static_cast<float>(Engine::Device::screenWidth()) / 2) / scale;
  const float y = (screen.y - static_cast<float>(Engine::Device::screenHeight()) / 2) / scale;
  ripple->transform().localPosition = {x, y, 0};
  return ripple;
}

void TapEffect::Expire(Engine::GameObject* ripple) {
  ripple->SetActive(true);
  // The lifetime must be set here: left at its default of 0, the first Update would remove the
  // ripple.
  ripple->AddComponent<TapRipple>()->remainingSeconds = kLifeSeconds;
}

void TapRipple::Update() {
  remainingSeconds -= Engine::Time::deltaTime();
  // A frame rarely hits zero exactly, so the test also takes a negative rest.
  if (remainingSeconds <= 0) Engine::Runtime::Current().Destroy(gameObject());
}

}  // namespace Velmo::UI
