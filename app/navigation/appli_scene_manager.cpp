#include "app/navigation/appli_scene_manager.h"

#include <algorithm>
#include <utility>

#include "app/navigation/appli_page_scene_loader.h"
#include "app/navigation/navigation_seams.h"
#include "app/navigation/tutorial_seams.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "framework/scene/masks/change_scene_masks.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/transition_scene_animation_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Game {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::TutorialSeams;
using Networking::DownloadAsset::DownloadAssetManager;
using UI::IndicatorManager;
using UI::PopupManager;
using UI::SceneChangeParam;

namespace {

// Every page change ends with an empty popup stack. Without a popup kit
// there is nothing to clear.
void ClearPopups() {
  if (PopupManager::exists()) PopupManager::instance().Clear();
}

// The default back handler; one object for the whole run, so a page may
// remove it with DeleteClickedCallback like any callback it added.
const BackAction& CommonBackAction() {
  static const BackAction action([] {
    if (AppliSceneManager::exists()) AppliSceneManager::instance().OnNativeBackButtonCommon();
  });
  return action;
}

}  // namespace

void AppliSceneManager::OnSingletonCreated() {
  SceneManager& sm = SceneManager::instance();
  sm.SetPageSceneLoader(std::make_shared<AppliPageSceneLoader>());
  sm.SetPageLoadFailedHandler(&AppliSceneManager::OnPageLoadFailed);
  PopupManager::SetOnClosedAllPopups(&AppliSceneManager::OnClosedAllPopups);
  // A running download keeps the screen awake without the dirty mark, and
  // its end brings the app's own default back.
  DownloadManager::SetKeepAwakeHandler([](bool awake) {
    if (!exists()) {
      Engine::Device::SetSleepTimeout(awake ? Engine::kSleepNever : Engine::kSleepSystemSetting);
      return;
    }
    if (awake) {
      instance().SetSleepTimeout(Engine::kSleepNever, false);
    } else {
      instance().ResetSleepTimeout();
    }
  });
}

// A back key in the first half second after start-up is not looked at.
void AppliSceneManager::Start() { _lastUpdateTime = Engine::Time::realtimeSinceStartup(); }

void AppliSceneManager::Update() {
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) HandleBackKey();
}

// --- Page changes ---------------------------------------------------------

void AppliSceneManager::ChangePageScene(const std::string& path, SceneParamPtr param, bool isOuting) {
  SceneManager& sm = SceneManager::instance();
  if (!isOuting && sm.isProgressing()) return;
  ResetSceneParamList();
  SetSceneChangeAnimation(param.get());
  _prevPageName = std::exchange(_pageName, path);
  if (isOuting) {
    sm.ChangePageSceneOuting(path, gameObject(), true, std::move(param));
  } else {
    sm.ChangePageScene(path, gameObject(), true, std::move(param));
  }
  ClearPopups();
}

void AppliSceneManager::ChangePageScene(const Engine::Prototype& tmpl, const std::string& /*name*/,
                                        SceneParamPtr param) {
  SceneManager& sm = SceneManager::instance();
  if (sm.isProgressing()) return;
  ResetSceneParamList();
  SetSceneChangeAnimation(param.get());
  sm.ChangePageScene(tmpl, gameObject(), true, std::move(param));
  ClearPopups();
  if (TutorialSeams::HasAnyStep()) TutorialSeams::HideTalk();
}

// The path and template forms share their steps; only a path change
// renames the current page.
template <class Target>
void AppliSceneManager::ChangeWithHistory(const Target& target, const std::string* path, SceneParamPtr param) {
  SceneManager& sm = SceneManager::instance();
  if (sm.isProgressing()) return;
  _sceneParamList.push_back(param);
  SetSceneChangeAnimation(param.get());
  if (path) _prevPageName = std::exchange(_pageName, *path);
  sm.ChangePageSceneAndPushStack(target, gameObject(), false, std::move(param));
  ClearPopups();
}

void AppliSceneManager::ChangePageSceneHistory(const std::string& path, SceneParamPtr param) {
  ChangeWithHistory(path, &path, std::move(param));
}

void AppliSceneManager::ChangePageSceneHistory(const Engine::Prototype& tmpl, const std::string& /*name*/,
                                               SceneParamPtr param) {
  ChangeWithHistory(tmpl, nullptr, std::move(param));
}

// The mask comes from the parameter as the caller gave it; the list keeps
// the record, a default one when there was none.
template <class Target>
void AppliSceneManager::AddPage(const Target& target, const SceneParamPtr& record, const SceneChangeParam* given) {
  _sceneParamList.push_back(record);
  SetSceneChangeAnimation(given);
  auto request = SceneManager::MakePageRequest(target, gameObject(), false, record);
  request->isPushStack = false;
  request->hideSceneType = record->hideSceneType;
  SceneManager::instance().AddPageScene(request);
  ClearPopups();
}

void AppliSceneManager::AddPageScene(const std::string& path, const SceneParamPtr& param) {
  if (SceneManager::instance().isProgressing()) return;
  SceneParamPtr record = param ? param : std::make_shared<SceneChangeParam>();
  record->pageName = path;
  AddPage(path, record, param.get());
}

// No in-transition check: a page added from a template may cover a page
// that is still coming in.
void AppliSceneManager::AddPageScene(const Engine::Prototype& tmpl, const std::string& /*name*/,
                                     const SceneParamPtr& param) {
  AddPage(tmpl, param ? param : std::make_shared<SceneChangeParam>(), param.get());
}

void AppliSceneManager::HistoryPopBackScene() {
  // The record of the page being left, the one opened last with history.
  SceneParamPtr record = std::make_shared<SceneChangeParam>();
  if (!_sceneParamList.empty()) {
    record = _sceneParamList.back();
    _sceneParamList.pop_back();
  }
  if (record) record->PrepareForBackScene();
  std::swap(_pageName, _prevPageName);
  SetSceneChangeAnimation(record.get());
  SceneManager::instance().BackOrPopPageScene();
  ClearPopups();
}

void AppliSceneManager::BackTopPage() {
  AbortSceneTransition();
  SceneManager& sm = SceneManager::instance();
  sm.ClearPageSceneStack();
  sm.ClearSceneStack();
  // Built into the app, so the way back never depends on a download.
  ChangePageScene(Engine::Resources::Load(kTopPageTemplate), kTopPageTemplate, nullptr);
  DownloadAssetManager& assets = DownloadAssetManager::instance();
  assets.ClearDownloadRequest();
  assets.DestroyLoadedBundleAll(false);
  if (IndicatorManager::exists()) {
    IndicatorManager::instance().HideLoading();
    IndicatorManager::instance().HideConnectingExplicitly();
  }
  NavigationSeams::ReleaseStoryPlayer();
  TutorialSeams::DestroyComponents();
}

void AppliSceneManager::AbortSceneTransition() { SceneManager::instance().AbortSceneTransition(); }

// --- Masks ----------------------------------------------------------------

void AppliSceneManager::SetSceneChangeAnimation(const SceneChangeParam* param) {
  auto& animations = TransitionSceneAnimationManager::instance();
  switch (SceneChangeParam::MaskFor(param)) {
    case SceneChangeParam::Mask::NotChange: break;
    case SceneChangeParam::Mask::Transparent:
      animations.SetTransitionPageSceneAnimater<ChangeSceneTransparentMask>();
      break;
    case SceneChangeParam::Mask::Capture: animations.SetTransitionPageSceneAnimater<ChangeSceneCaptureMask>(); break;
    case SceneChangeParam::Mask::Card: animations.SetTransitionPageSceneAnimater<ChangeSceneCardMask>(); break;
    case SceneChangeParam::Mask::White:
      // The mask keeps its own alpha; only the colour becomes white.
      animations.SetTransitionPageSceneAnimater<ChangeSceneBasicMask>()->SetColor(Engine::Color::White());
      break;
    case SceneChangeParam::Mask::Basic: animations.SetTransitionPageSceneAnimater<ChangeSceneBasicMask>(); break;
  }
}

// --- Back key -------------------------------------------------------------

void AppliSceneManager::HandleBackKey() {
  const double now = Engine::Time::realtimeSinceStartup();
  if (now - _lastUpdateTime < INPUT_DELAY_TIME) return;
  // From here on, whatever happens, this is the one key of its half second.
  _lastUpdateTime = now;

  if (SceneManager::instance().isProgressing()) return;
  if (IndicatorManager::exists() && IndicatorManager::instance().isApiConnecting) return;
  if (DownloadManager::instance().isDownloading()) return;
  if (TutorialSeams::HasAnyStep()) return;

  if (InvokePopUp()) return;

  std::string name;
  if (!LatestPageName(name)) return;
  if (name != kDownloadPage && DownloadAssetManager::instance().IsDownloading()) return;
  if (IsIgnoreScene(name)) return;

  // Copied: a handler may replace the list (a page change it starts).
  const std::vector<BackAction> handlers = _onNativeBackButton;
  for (const BackAction& handler : handlers) handler();
}

bool AppliSceneManager::InvokePopUp() {
  if (!PopupManager::exists()) return false;
  PopupManager& popups = PopupManager::instance();
  if (popups.OpenedPopupCount() < 1) return false;
  UI::IPopupBase* top = popups.currentPopup();
  if (!top) return false;
  return top->InvokeNegativeButton() || top->InvokePositiveButton();
}

bool AppliSceneManager::LatestPageName(std::string& name) const {
  const TransitionParamPtr& latest = SceneManager::instance().pageSceneController().latestTransitionParam();
  if (!latest) return false;
  name = latest->sceneName;
  return true;
}

void AppliSceneManager::SetOnNativeBackButton(BackAction action) {
  _onNativeBackButton.clear();
  if (action) _onNativeBackButton.push_back(std::move(action));
}

void AppliSceneManager::AddClickedCallback(BackAction action) {
  if (action) _onNativeBackButton.push_back(std::move(action));
}

void AppliSceneManager::DeleteClickedCallback(const BackAction& action) {
  auto last = std::find(_onNativeBackButton.rbegin(), _onNativeBackButton.rend(), action);
  if (last != _onNativeBackButton.rend()) _onNativeBackButton.erase(std::next(last).base());
}

void AppliSceneManager::ResetNativeBackButton() { SetOnNativeBackButton(CommonBackAction()); }

void AppliSceneManager::OnNativeBackButtonCommon() {
  if (EnableToHistoryBack()) HistoryPopBackScene();
}

bool AppliSceneManager::EnableToHistoryBack() const {
  const PageSceneTransitionController& pages = SceneManager::instance().pageSceneController();
  return pages.canBackScene() || pages.canPopScene();
}

// --- Sleep timeout --------------------------------------------------------

void AppliSceneManager::SetDefaultSleepTimeout(int seconds) {
  _defaultSleepTimeout = seconds;
  _dirtySleepTimeout = false;
  Engine::Device::SetSleepTimeout(seconds);
}

void AppliSceneManager::SetSleepTimeout(int seconds, bool dirty) {
  _dirtySleepTimeout = dirty;
  Engine::Device::SetSleepTimeout(seconds);
}

void AppliSceneManager::ResetSleepTimeout() {
  _dirtySleepTimeout = false;
  Engine::Device::SetSleepTimeout(_defaultSleepTimeout);
}

// --- Page change notification and popups ----------------------------------

void AppliSceneManager::OnOutAnimationFinish(const HandlerParam& /*param*/) {
  NavigationSeams::ClearFooterBackAction();
  ResetNativeBackButton();
  OnClosedAllPopups();
  if (_dirtySleepTimeout) ResetSleepTimeout();
}

void AppliSceneManager::OnClosedAllPopups() { NavigationSeams::ResetBundleErrorHandler(); }

// A page no catalog lists is no fault of the player's files: the change is
// undone (the page that was shown stays, its history as it was) with a note
// on the console. A page whose bundle exists but does not load ends in the
// error popup, whose button returns to the title.
void AppliSceneManager::OnPageLoadFailed(const std::string& name) {
  if (!DownloadAssetManager::instance().FindDownloadAssetInfo(GetPageAssetPath(name))) {
    Engine::Console::Warning("Page \"" + name + "\" is not in the catalog; the page shown before stays");
    return;
  }
  if (!PopupManager::exists()) return;
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(Velmo::MessageDefine::game_error);
  param.message = MessageMasterAccessor::GetMessage(Velmo::MessageDefine::common_network_error);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(Velmo::MessageDefine::dialog_critical_error_button);
  PopupManager::instance().OpenMessagePopup(param, [] {
    if (AppliSceneManager::exists()) AppliSceneManager::instance().BackTopPage();
  });
}

std::string AppliSceneManager::GetPageAssetPath(const std::string& path) {
  return AppliPageSceneLoader::GetPageAssetPath(path);
}

}  // namespace Velmo::Game
