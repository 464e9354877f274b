// The controller of host scenes: changes, adds and removes whole scenes of
// the runtime, keeps their history and the name of the current one. The app
// itself only records its boot scene here.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/change_scene_param.h"
#include "framework/scene/scene_transition_controller_base.h"

namespace Velmo::Game {

class SceneTransitionController : public SceneTransitionControllerBase {
 public:
  static constexpr const char* kInitSceneName = "initScene";

  // Lists the scene root already present and installs the host-scene loader.
  void Initialize();

  void ChangeScene(const std::shared_ptr<ChangeSceneParam>& request);  // dropped while busy
  void ChangeSceneForce(const std::shared_ptr<ChangeSceneParam>& request);
  void ChangeSceneOuting(const std::shared_ptr<ChangeSceneParam>& request);
  void AddScene(const std::shared_ptr<ChangeSceneParam>& request);  // dropped while busy
  void PopScene(AnimaterPtr animater = nullptr);
  void RemoveScene(const std::string& removeScene, AnimaterPtr animater = nullptr);
  void BackScene(AnimaterPtr animater = nullptr);
  void BackOrPopScene(AnimaterPtr animater = nullptr);
  // Only into an empty history.
  void PushBootSceneStack(const std::string& nextScene, ParamPtr param);
  void PushSceneStack(const std::string& nextScene, ParamPtr param);
  using SceneTransitionControllerBase::PushSceneStack;

  std::shared_ptr<SceneTransitionParam> CreateTransitionParam(const std::shared_ptr<ChangeSceneParam>& request,
                                                              bool isRemoveScene) const;

  void OnChangeSceneFinish(const std::string& name, const SceneRootHandle& root);
  void OnAddSceneFinish(const std::string& name, const SceneRootHandle& root);
  void OnRemoveSceneFinish(const std::string& name, const SceneRootHandle& root);

 private:
  void Run(const std::shared_ptr<SceneTransitionParam>& param, LoadMode mode);
};

}  // namespace Velmo::Game
