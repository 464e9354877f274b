// The records that carry one transition through the framework: what the
// loader is asked to do, the transition parameter a controller builds from
// a request (one per running transition, shared by reference with the
// history that may run it again), and the controller's answer to what is on
// top after an operation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "framework/scene/hide_scene_type.h"
#include "framework/scene/param_object.h"
#include "framework/scene/scene_root.h"

namespace Velmo::Game {

class ITransitionSceneAnimater;
using AnimaterPtr = std::shared_ptr<ITransitionSceneAnimater>;

enum class LoadMode { Change = 0, Add = 1, Remove = 2, Create = 3 };

// The finish callback of a transition: the name it ran under and the root
// it created (none for removals and failed loads).
using OnTransitionFinish = std::function<void(const std::string& sceneName, const SceneRootHandle& newScene)>;

class TransitionParam {
 public:
  virtual ~TransitionParam() = default;

  std::string sceneName;   // host scene name, page path or template name
  ParamPtr transferParam;  // handed to the new root's Create
  bool isStopperEnable = false;
  bool isPushStack = false;
  bool isOuting = false;
  HideSceneType hideSceneType = HideSceneType::NONE;
  OnTransitionFinish onTransitionFinish;
  AnimaterPtr animater;       // a one-shot animater for this transition, or none
  std::string nextSceneName;  // what is on top after the transition
  SceneRootHandle nextSceneRoot;
};

using TransitionParamPtr = std::shared_ptr<TransitionParam>;

class SceneTransitionParam : public TransitionParam {};

class PageSceneTransitionParam : public TransitionParam {
 public:
  Engine::Handle<Engine::GameObject> nextSceneRootParent;
  bool isForceClear = false;
  // The page roots present when the transition was requested.
  std::vector<SceneRootHandle> currentSceneRoots;
};

class PageSceneTransitionParamWithPath : public PageSceneTransitionParam {};

class PageSceneTransitionParamWithTemplate : public PageSceneTransitionParam {
 public:
  Engine::Prototype nextSceneRootTemplate;
};

class PageSceneRemoveParam : public PageSceneTransitionParam {
 public:
  SceneRootHandle removeRoot;
};

struct NextSceneInfo {
  std::string sceneName;
  SceneRootHandle sceneRoot;
};

}  // namespace Velmo::Game
