// The entry to the transition framework: a scene singleton that owns the
// host-scene controller and the page controller, turns plain arguments into
// requests and forwards every operation to the right controller. It is also
// an in-animation stopper: a page created while a host-scene transition
// runs is ready before that scene fades in. Made by its first use (the boot
// root of the first scene) and kept for the whole run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/scene/change_scene_param.h"
#include "framework/scene/page_change_releaser.h"
#include "framework/scene/page_scene_transition_controller.h"
#include "framework/scene/scene_transition_controller.h"
#include "framework/scene/transition_stopper.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Game {

class SceneManager : public Util::SingletonComponent<SceneManager>, public IInAnimationStopper {
 public:
  void Initialize();

  bool isProgressing() const { return isSceneTransitionProgress() || isPageSceneTransitionProgress(); }
  bool isSceneTransitionProgress() const { return _sceneController && _sceneController->isProgressing(); }
  bool isPageSceneTransitionProgress() const { return _pageSceneController && _pageSceneController->isProgressing(); }
  SceneTransitionController& sceneController() { return *_sceneController; }
  PageSceneTransitionController& pageSceneController() { return *_pageSceneController; }

  void SetSceneLoader(SceneLoaderPtr loder) { _sceneController->SetLoader(std::move(loder)); }
  void SetPageSceneLoader(SceneLoaderPtr loder) { _pageSceneController->SetLoader(std::move(loder)); }
  void AbortSceneTransition();

  bool isStopEnable() const override { return _isStopEnable; }
  void set_isStopEnable(bool value) { _isStopEnable = value; }

  // A clearing page change frees, at each step, what every releaser added
  // here owns (in the order they were added), then the framework's own
  // share, which no releaser replaces. Adding one twice adds it once.
  void AddPageChangeReleaser(std::shared_ptr<IPageChangeReleaser> releaser);
  void RemovePageChangeReleaser(const std::shared_ptr<IPageChangeReleaser>& releaser);
  const std::vector<std::shared_ptr<IPageChangeReleaser>>& pageChangeReleasers() const { return _releasers; }

  // Called when a page change, add or creation could not get its page (no
  // template, or one without a page root), as that run ends: the pages that
  // were current stay, and the app answers with its error popup. The run
  // still counts as in progress while the hook runs.
  void SetPageLoadFailedHandler(PageSceneTransitionController::OnPageLoadFailed handler) {
    _pageSceneController->SetPageLoadFailedHandler(std::move(handler));
  }

  // Page operations. The one-argument path form clears (isForceClear), the
  // one-argument template form does not.
  void ChangePageScene(const std::string& path);
  void ChangePageScene(const std::string& path, Engine::GameObject* parent, bool isForceClear, ParamPtr param);
  void ChangePageScene(const Engine::Prototype& tmpl);
  void ChangePageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear, ParamPtr param);
  void ChangePageScene(const ChangePageSceneParamPtr& request);

  void ChangePageSceneForce(const std::string& path, Engine::GameObject* parent, bool isForceClear, ParamPtr param);
  void ChangePageSceneForce(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear,
                            ParamPtr param);
  void ChangePageSceneForce(const ChangePageSceneParamPtr& request);

  void ChangePageSceneAndPushStack(const std::string& path, Engine::GameObject* parent, bool isForceClear,
                                   ParamPtr param);
  void ChangePageSceneAndPushStack(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear,
                                   ParamPtr param);
  void ChangePageSceneAndPushStack(const ChangePageSceneParamPtr& request);

  void ChangePageSceneOuting(const std::string& path, Engine::GameObject* parent, bool isForceClear, ParamPtr param);
  void ChangePageSceneOuting(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear,
                             ParamPtr param);
  void ChangePageSceneOuting(const ChangePageSceneParamPtr& request);

  void AddPageScene(const std::string& path);
  void AddPageScene(const Engine::Prototype& tmpl);
  void AddPageScene(const std::string& path, Engine::GameObject* parent, bool isForceClear, ParamPtr param);
  void AddPageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear, ParamPtr param);
  void AddPageScene(const ChangePageSceneParamPtr& request);

  void CreatePageScene(const std::string& path, Engine::GameObject* parent, ParamPtr param);
  void CreatePageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent, ParamPtr param);
  void CreatePageScene(const ChangePageSceneParamPtr& request);
  void CreatePageSceneAndPushStack(const std::string& path, Engine::GameObject* parent, ParamPtr param);
  void CreatePageSceneAndPushStack(const Engine::Prototype& tmpl, Engine::GameObject* parent, ParamPtr param);
  void CreatePageSceneAndPushStack(const ChangePageSceneParamPtr& request);

  void PopPageScene(AnimaterPtr animater = nullptr) { _pageSceneController->PopScene(std::move(animater)); }
  void RemovePageScene(const std::string& removeScene, AnimaterPtr animater = nullptr) {
    _pageSceneController->RemoveScene(removeScene, std::move(animater));
  }
  void BackPageScene(AnimaterPtr animater = nullptr) { _pageSceneController->BackScene(std::move(animater)); }
  void BackOrPopPageScene(AnimaterPtr animater = nullptr) { _pageSceneController->BackOrPopScene(std::move(animater)); }
  void HidePageScenes(HideSceneType type) { _pageSceneController->HideScenes(type); }
  void ClearPageSceneStack() { _pageSceneController->ClearSceneStack(); }

  // Host-scene operations.
  void ChangeScene(const std::string& nextScene, ParamPtr param = nullptr);
  void ChangeScene(const std::shared_ptr<ChangeSceneParam>& request) { _sceneController->ChangeScene(request); }
  void ChangeSceneAndPushStack(const std::string& nextScene, ParamPtr param);
  void ChangeSceneAndPushStack(const std::shared_ptr<ChangeSceneParam>& request);
  void ChangeSceneForce(const std::string& nextScene, ParamPtr param);
  void ChangeSceneForce(const std::shared_ptr<ChangeSceneParam>& request) {
    _sceneController->ChangeSceneForce(request);
  }
  void ChangeSceneOuting(const std::string& nextScene, ParamPtr param);
  void ChangeSceneOuting(const std::shared_ptr<ChangeSceneParam>& request) {
    _sceneController->ChangeSceneOuting(request);
  }
  void AddScene(const std::string& addScene, ParamPtr param = nullptr);
  void AddScene(const std::shared_ptr<ChangeSceneParam>& request) { _sceneController->AddScene(request); }
  void PopScene(AnimaterPtr animater = nullptr) { _sceneController->PopScene(std::move(animater)); }
  void RemoveScene(const std::string& removeScene, AnimaterPtr animater = nullptr) {
    _sceneController->RemoveScene(removeScene, std::move(animater));
  }
  void BackScene(AnimaterPtr animater = nullptr) { _sceneController->BackScene(std::move(animater)); }
  void BackOrPopScene(AnimaterPtr animater = nullptr) { _sceneController->BackOrPopScene(std::move(animater)); }
  void PushBootSceneStack(const std::string& nextScene, ParamPtr param) {
    _sceneController->PushBootSceneStack(nextScene, std::move(param));
  }
  void ClearSceneStack() { _sceneController->ClearSceneStack(); }
  void HideScenes(HideSceneType type) { _sceneController->HideScenes(type); }

  static std::shared_ptr<ChangePageSceneParamWithPath> MakePageRequest(const std::string& path,
                                                                       Engine::GameObject* parent, bool isForceClear,
                                                                       ParamPtr param);
  static std::shared_ptr<ChangePageSceneParamWithTemplate> MakePageRequest(const Engine::Prototype& tmpl,
                                                                           Engine::GameObject* parent,
                                                                           bool isForceClear, ParamPtr param);
  static std::shared_ptr<ChangeSceneParam> MakeSceneRequest(const std::string& sceneName, ParamPtr param);

 protected:
  void OnSingletonCreated() override { Initialize(); }

 private:
  bool _isStopEnable = false;
  std::shared_ptr<SceneTransitionController> _sceneController;
  std::shared_ptr<PageSceneTransitionController> _pageSceneController;
  std::vector<std::shared_ptr<IPageChangeReleaser>> _releasers;
};

}  // namespace Velmo::Game
