// The argument of every transition event: which page (or scene) the running
// transition leads to, and its root once it exists.
#pragma once

#include <string>

#include "framework/scene/scene_root.h"

namespace Velmo::Game {

class HandlerParam {
 public:
  const std::string& nextSceneName() const { return _nextSceneName; }
  void set_nextSceneName(std::string value) { _nextSceneName = std::move(value); }
  // None until the new root exists.
  ISceneRoot* nextScene() const { return _nextScene.get(); }
  const SceneRootHandle& nextSceneHandle() const { return _nextScene; }
  void set_nextScene(SceneRootHandle value) { _nextScene = value; }

 private:
  std::string _nextSceneName;
  SceneRootHandle _nextScene;
};

}  // namespace Velmo::Game
