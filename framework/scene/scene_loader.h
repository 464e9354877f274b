// The loaders that produce a transition's new root: a routine run on the
// frame host that loads or instantiates what the transition needs and then
// reports the new root (or none). One loader serves every operation of its
// controller; the controller sets its mode before each one. This file holds
// the interface and the host-scene loaders; page loaders are in
// page_scene_loader.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "framework/scene/transition_param.h"

namespace Velmo::Game {

class ISceneLoader : public std::enable_shared_from_this<ISceneLoader> {
 public:
  using OnLoaded = std::function<void(const SceneRootHandle& root)>;

  virtual ~ISceneLoader() = default;
  virtual LoadMode mode() const = 0;
  virtual void set_mode(LoadMode mode) = 0;
  // Calls onFinish once with the new root, or none, when its work is done.
  virtual Engine::Routine Load(TransitionParamPtr param, OnLoaded onFinish) = 0;
};

using SceneLoaderPtr = std::shared_ptr<ISceneLoader>;

class SceneLoaderBase : public ISceneLoader {
 public:
  LoadMode mode() const override { return _mode; }
  void set_mode(LoadMode mode) override { _mode = mode; }
  Engine::Routine Load(TransitionParamPtr param, OnLoaded onFinish) override;

  virtual Engine::Routine LoadScene(TransitionParamPtr param) = 0;
  virtual Engine::Routine AddScene(TransitionParamPtr param) = 0;
  virtual Engine::Routine RemoveScene(TransitionParamPtr param) = 0;

  // The scene's one root; none when it has none or more than one.
  SceneRootHandle FindSceneRoot(const TransitionParam& param) const;
  // Every active component of type T in the named loaded scene, object by
  // object in scene order.
  template <class T>
  std::vector<T*> FindClassInScene(const std::string& sceneName) const {
    std::vector<T*> out;
    Engine::Scene* scene = Engine::Runtime::Current().GetSceneByName(sceneName);
    if (!scene) return out;
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
      auto found = root->GetComponentsInChildren<T>();
      out.insert(out.end(), found.begin(), found.end());
    }
    return out;
  }

 private:
  static Engine::Routine Run(std::shared_ptr<SceneLoaderBase> self, TransitionParamPtr param, OnLoaded onFinish);
  LoadMode _mode = LoadMode::Change;
};

// Loads host scenes in the background: replacing every loaded scene for a
// change, beside them for an add, and unloads them for a removal.
class BasicSceneLoader : public SceneLoaderBase {
 public:
  Engine::Routine LoadScene(TransitionParamPtr param) override;
  Engine::Routine AddScene(TransitionParamPtr param) override;
  Engine::Routine RemoveScene(TransitionParamPtr param) override;
};

}  // namespace Velmo::Game
