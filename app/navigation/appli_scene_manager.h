// AppliSceneManager: the app's navigator. Every page change of every
// feature goes through it: it turns a page path (or a page template) and a
// page parameter into a request of the transition framework, chooses the
// transition mask from the parameter, remembers the parameters of the pages
// opened with history, clears the popup stack on every change, routes the
// device back key once per frame to the top popup or to the current page's
// back handler, owns the screen sleep timeout, and can tear everything down
// and return to the title page.
//
//   auto param = std::make_shared<UI::SceneChangeParam>();
//   param->changeSceneMask = "white";
//   AppliSceneManager::instance().ChangePageSceneHistory("work/detail/index", param);
//   AppliSceneManager::instance().SetOnNativeBackButton([] { /* the page's own back */ });
//
// Pages are created under the navigator's own object. A page path names the
// bundle that holds the page (AppliPageSceneLoader); the title page is built
// into the app, so returning to it never needs a download.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/resources.h"
#include "framework/scene/handler_param.h"
#include "framework/scene/transition_events.h"
#include "framework/util/singleton_component.h"
#include "ui/scene_change_param.h"

namespace Velmo::Game {

// One back-key callback. Copies of one BackAction are the same callback, so
// a page can remove exactly what it added (DeleteClickedCallback).
class BackAction {
 public:
  BackAction() = default;
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, BackAction>>>
  BackAction(F&& fn)  // NOLINT(google-explicit-constructor): lambdas are handed over directly
      : _fn(std::make_shared<const std::function<void()>>(std::forward<F>(fn))) {}

  void operator()() const {
    if (_fn && *_fn) (*_fn)();
  }
  explicit operator bool() const { return _fn && *_fn; }
  friend bool operator==(const BackAction& a, const BackAction& b) { return a._fn == b._fn; }

 private:
  std::shared_ptr<const std::function<void()>> _fn;
};

class AppliSceneManager : public Util::SingletonComponent<AppliSceneManager>,
                          public IPageSceneOutAnimationFinishEventHandler {
 public:
  using SceneParamPtr = std::shared_ptr<UI::SceneChangeParam>;

  // Least real time between two back keys that are looked at.
  static constexpr double INPUT_DELAY_TIME = 0.5;
  // The built-in title page.
  static constexpr const char* kTopPageTemplate = "page/top/index/MainContent";
  // The page on which the back key is never handled.
  static constexpr const char* kIgnoredBackKeyPage = "work/game/index";
  // The one page whose back key still works while bundles download.
  static constexpr const char* kDownloadPage = "download/index";

  // Page changes. A change requested while a transition runs is dropped,
  // except an outing and the template form of AddPageScene. The template
  // forms take a name that is accepted and not used.
  void ChangePageScene(const std::string& path, SceneParamPtr param = nullptr, bool isOuting = false);
  void ChangePageScene(const Engine::Prototype& tmpl, const std::string& name, SceneParamPtr param);
  void ChangePageSceneHistory(const std::string& path, SceneParamPtr param = nullptr);
  void ChangePageSceneHistory(const Engine::Prototype& tmpl, const std::string& name, SceneParamPtr param);
  void AddPageScene(const std::string& path, const SceneParamPtr& param = nullptr);
  void AddPageScene(const Engine::Prototype& tmpl, const std::string& name, const SceneParamPtr& param);
  void HistoryPopBackScene();
  // Aborts everything and returns to the built-in title page.
  void BackTopPage();
  // Aborts the running host-scene and page transitions.
  void AbortSceneTransition();

  // The back handler of the current page: a list of callbacks run in the
  // order they were added. It returns to the default (history back) when a
  // page change's out animation finishes.
  void SetOnNativeBackButton(BackAction action);
  void AddClickedCallback(BackAction action);
  // Removes the last occurrence of `action`; nothing when it is not there.
  void DeleteClickedCallback(const BackAction& action);
  void DestroyOnNativeBackButton() { _onNativeBackButton.clear(); }
  void ResetNativeBackButton();
  void OnNativeBackButtonCommon();
  // True when the page controller can go back in its history or can remove
  // an added page.
  bool EnableToHistoryBack() const;
  const std::vector<BackAction>& onNativeBackButton() const { return _onNativeBackButton; }

  // Screen sleep timeout (-1 never, -2 the system setting, else seconds).
  void SetDefaultSleepTimeout(int seconds);
  // A temporary timeout; with `dirty` it is undone at the next page change.
  void SetSleepTimeout(int seconds, bool dirty);
  void ResetSleepTimeout();
  int defaultSleepTimeout() const { return _defaultSleepTimeout; }
  bool dirtySleepTimeout() const { return _dirtySleepTimeout; }

  const std::string& pageName() const { return _pageName; }
  void set_pageName(std::string value) { _pageName = std::move(value); }
  const std::string& prevPageName() const { return _prevPageName; }
  void set_prevPageName(std::string value) { _prevPageName = std::move(value); }
  // The parameters of the pages opened with history or added; an entry may
  // be empty.
  const std::vector<SceneParamPtr>& SceneParamList() const { return _sceneParamList; }
  void ResetSceneParamList() { _sceneParamList.clear(); }

  // The popup stack became empty: the bundle error handler may open its
  // popup again.
  static void OnClosedAllPopups();

  // Page path to the bundle that holds the page.
  static std::string GetPageAssetPath(const std::string& path);
  static bool IsIgnoreScene(const std::string& name) { return name == kIgnoredBackKeyPage; }

  void OnOutAnimationFinish(const HandlerParam& param) override;

 protected:
  void OnSingletonCreated() override;
  void Start() override;
  void Update() override;

 private:
  template <class Target>
  void ChangeWithHistory(const Target& target, const std::string* path, SceneParamPtr param);
  template <class Target>
  void AddPage(const Target& target, const SceneParamPtr& record, const UI::SceneChangeParam* given);
  void SetSceneChangeAnimation(const UI::SceneChangeParam* param);
  bool InvokePopUp();
  void HandleBackKey();
  // The page of the page controller's latest transition; false when no
  // page transition has started yet.
  bool LatestPageName(std::string& name) const;
  // The page-load failure hook: a page no catalog lists leaves the page
  // shown before (a console note); any other the central error popup, back
  // to the title.
  static void OnPageLoadFailed(const std::string& name);

  std::string _pageName;
  std::string _prevPageName;
  std::vector<SceneParamPtr> _sceneParamList;
  double _lastUpdateTime = 0;
  std::vector<BackAction> _onNativeBackButton;
  int _defaultSleepTimeout = -2;
  bool _dirtySleepTimeout = false;
};

}  // namespace Velmo::Game
