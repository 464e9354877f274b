// The touch ripple: for every touch that began this frame, in the order the
// device reported them, a copy of the ripple template appears where the
// finger went down (its screen position taken 5 units in front of the
// effect camera, or of the main camera when the layout names none) and is
// gone a second later. Touches that move or stay spawn nothing.
#pragma once

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Velmo::UI {

class TapEffect : public Engine::ComponentBase<TapEffect> {
 public:
  static constexpr float kDepth = 5;
  static constexpr double kLifeSeconds = 1.0;

  Engine::Handle<Engine::GameObject> Effect;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  void Spawn(const Engine::GameObject& effect, const Engine::Camera& camera, const Engine::Vector3& screen);

  Engine::Handle<Engine::Camera> _effectCamera;
};

}  // namespace Velmo::UI
