// The controller of pages: changes, adds, removes and creates pages, goes
// back in the page history, and lists the page roots that are live.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/scene/change_scene_param.h"
#include "framework/scene/scene_transition_controller_base.h"

namespace Velmo::Game {

class PageSceneTransitionController : public SceneTransitionControllerBase {
 public:
  static constexpr const char* kInitPageSceneName = "initPageScene";

  // Lists a parameterless page root already in the scene and installs the
  // built-in-resource page loader.
  void Initialize();

  // Dropped while busy.
  void ChangeScene(const ChangePageSceneParamPtr& request);
  // Starts at once; stoppers are not consulted.
  void ChangeSceneForce(const ChangePageSceneParamPtr& request);
  // Stops the current run, then starts without request wait or out animation.
  void ChangeSceneOuting(const ChangePageSceneParamPtr& request);
  // Dropped while busy.
  void AddScene(const ChangePageSceneParamPtr& request);
  // Creates the page at once, without animations, replacing the current
  // pages; `onFinish` runs when this very creation has finished.
  void CreateScene(const ChangePageSceneParamPtr& request, std::function<void()> onFinish);

  void PopScene(AnimaterPtr animater = nullptr);
  void RemoveScene(const std::string& removeScene, AnimaterPtr animater = nullptr);
  void RemoveScene(const SceneRootInfo& info, AnimaterPtr animater = nullptr);
  void BackScene(AnimaterPtr animater = nullptr);
  void BackOrPopScene(AnimaterPtr animater = nullptr);

  // The live page roots in scene order, then the listed ones not among them
  // (hidden pages, for one).
  std::vector<SceneRootHandle> FindSceneRoots() const;

  void OnChangeSceneFinish(const std::string& name, const SceneRootHandle& root);
  void OnAddSceneFinish(const std::string& name, const SceneRootHandle& root);
  void OnRemoveSceneFinish(const std::string& name, const SceneRootHandle& root);

 private:
  std::shared_ptr<PageSceneTransitionParam> CreateTransitionParam(const ChangePageSceneParamPtr& request,
                                                                  bool isRemoveScene) const;
  void StartChange(std::shared_ptr<PageSceneTransitionParam> param);
};

}  // namespace Velmo::Game
