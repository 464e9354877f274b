// The root of the first host scene and the entry of the whole transition
// framework: when it is created it records the active scene on the
// host-scene history, which brings the scene manager into being.
#pragma once

#include "framework/scene/scene_root.h"

namespace Velmo::Game {

class BootSceneRoot : public Engine::ComponentBase<BootSceneRoot, SceneRoot<>> {
 public:
  using SceneRoot<>::Create;
  void Create() override {}

 protected:
  void Awake() override;
};

}  // namespace Velmo::Game
