// The touch ripple: for every touch that began this frame, in the order the
// device reported them, a copy of the ripple template appears where the
// finger went down (its screen position taken 5 units in front of the
// effect camera, or of the main camera when the layout names none; with no
// camera at all, at that point of the effect's own canvas) and is gone a
// second later. Touches that move or stay spawn nothing.
#pragma once

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace Velmo::UI {

// One ripple's second: it counts its own game time and removes its object
// at the end, whatever becomes of the effect that made it. A count of its
// own (no tween, no timed wait) keeps the ripple from holding up what waits
// for the page to play out.
class TapRipple : public Engine::ComponentBase<TapRipple> {
 public:
  double remainingSeconds = 0;

 protected:
  void Update() override;
};

class TapEffect : public Engine::ComponentBase<TapEffect> {
 public:
  static constexpr float kDepth = 5;
  static constexpr double kLifeSeconds = 1.0;
  static constexpr const char* kLayout = "components/effect/TapEffect";

  // The ripple of the whole run, over every page: made once from its
  // layout at start-up and kept across page changes. Null when the layout
  // is missing.
  static TapEffect* Install();

  Engine::Handle<Engine::GameObject> Effect;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  Engine::GameObject* Spawn(const Engine::GameObject& effect, const Engine::Camera& camera,
                            const Engine::Vector3& screen);
  Engine::GameObject* SpawnOnCanvas(const Engine::GameObject& effect, const Engine::Canvas& canvas,
                                    const Engine::Vector3& screen);
  // Shows the ripple and removes it after its second.
  static void Expire(Engine::GameObject* ripple);

  Engine::Handle<Engine::Camera> _effectCamera;
};

}  // namespace Velmo::UI
