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

class PageSceneTransitionOperatorBase;

class PageSceneTransitionController : public SceneTransitionControllerBase {
 public:
  static constexpr const char* kInitPageSceneName = "initPageScene";

  // Told the name (path or template name) of a page that could not be had.
  using OnPageLoadFailed = std::function<void(const std::string& sceneName)>;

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

  // A change, add or creation whose page could not be loaded leaves the
  // listed pages and the history as they were before it, and then tells
  // this handler.
  void SetPageLoadFailedHandler(OnPageLoadFailed handler) { _onPageLoadFailed = std::move(handler); }

  void OnChangeSceneFinish(const std::string& name, const SceneRootHandle& root);
  void OnAddSceneFinish(const std::string& name, const SceneRootHandle& root);
  void OnRemoveSceneFinish(const std::string& name, const SceneRootHandle& root);

 private:
  std::shared_ptr<PageSceneTransitionParam> CreateTransitionParam(const ChangePageSceneParamPtr& request,
                                                                  bool isRemoveScene) const;
  using History = SceneStack<TransitionParamPtr>;
  using FinishHandler = void (PageSceneTransitionController::*)(const std::string&, const SceneRootHandle&);

  void StartChange(const std::shared_ptr<PageSceneTransitionParam>& param, History historyBefore);
  // The end of a run that makes a page: `onLoaded` when the page came, the
  // failure otherwise.
  OnTransitionFinish FinishOf(const std::shared_ptr<PageSceneTransitionOperatorBase>& op, FinishHandler onLoaded,
                              const TransitionParamPtr& param);
  void OnLoadFailed(const std::string& name, const TransitionParamPtr& param);

  OnPageLoadFailed _onPageLoadFailed;
  // The history as it was before the latest run that makes a page, which a
  // failure of that run puts back.
  History _historyBeforeLatest{kSceneStackCapacity};
};

}  // namespace Velmo::Game
