#include "ui/tap_effect.h"

#include "engine/anim/tweens.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::UI {

void TapEffect::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TapEffect>("TapEffect")
      .Field("Effect", &TapEffect::Effect)
      .Field("_effectCamera", &TapEffect::_effectCamera);
}

void TapEffect::RemapReferences(const Engine::ReferenceMap& map) {
  Effect.Remap(map);
  _effectCamera.Remap(map);
}

void TapEffect::Update() {
  const Engine::GameObject* effect = Effect.get();
  if (!effect) return;
  Engine::Camera* camera = _effectCamera.get();
  if (!camera) camera = Engine::Camera::main();
  if (!camera) return;
  // Copied: a ripple's own start-up runs inside Instantiate and may read
  // the input too.
  const auto touches = Engine::Input::touchesBegan();
  for (const Engine::Vector3& touch : touches) Spawn(*effect, *camera, touch);
}

void TapEffect::Spawn(const Engine::GameObject& effect, const Engine::Camera& camera, const Engine::Vector3& screen) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::GameObject* ripple = runtime.Instantiate(effect, nullptr);
  if (!ripple) return;
  ripple->SetPosition(camera.ScreenToWorldPoint({screen.x, screen.y, kDepth}));
  ripple->SetActive(true);
  // The timer is bound to the ripple, so it goes with it whatever happens
  // to this component.
  Engine::Handle<Engine::GameObject> handle(ripple);
  Engine::Tweens::Value(
      0, 1, kLifeSeconds, [](float) {}, ripple)
      .OnComplete([handle] {
        if (Engine::GameObject* o = handle.get()) Engine::Runtime::Current().Destroy(o);
      });
}

}  // namespace Velmo::UI
