// The background blur switch: on sets the blur size ("_Size") of the
// background panel's material to 3; off steps it from 1.45 down to 0 by
// 0.05 a frame (about 31 frames) and then holds 0.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Velmo::UI {

class BgBlurController : public Engine::ComponentBase<BgBlurController> {
 public:
  static constexpr const char* kSizeProperty = "_Size";
  static constexpr float kOnSize = 3;

  Engine::Handle<Engine::GameObject> bgpanel;

  void blurOn();
  void blurOff();

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { bgpanel.Remap(map); }

 private:
  Engine::Routine BlurEnd();
  void SetSize(float size);

  Engine::RoutineHandle blurEnd_;
};

}  // namespace Velmo::UI
