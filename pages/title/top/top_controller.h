// The title page "page/top/index" (built into the app): the first page of
// every run and the page every return to the title lands on. Its state
// machine fetches the settings file, asks for the resource version,
// prepares the two bundle groups' catalogs, and then logs in with the
// stored player or leads a new player through the terms consent to the
// registration page; the transfer and news buttons run the same machine
// up to their popups. The title also shows the version and the player id,
// plays the title music (after the opening, before the first login of a
// run), clears the cache, opens the support page and asks before quitting
// on the back key.
//
// One flow runs at a time: a button pressed while a flow runs does
// nothing, and a callback of a flow that already ended changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/util/state_machine.h"
#include "pages/title/offline/offline_album_entry.h"
#include "pages/title/refund/refund_flow.h"
#include "pages/title/top/start_up_animation.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Title {

class TopController : public Engine::ComponentBase<TopController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageTemplate = "page/top/index/MainContent";
  static constexpr const char* kRegistrationPage = "page/user_register/index/MainContent";
  static constexpr const char* kEndServiceResourceVersion = "26001";
  // The terms version of this build: a player who agreed to it is not asked again.
  static constexpr std::int32_t kLatestPolicyVer = 1;

  enum class State {
    Idle,
    DownloadSettingJson,
    InitializeAssetBundle,
    AssetBundlePrepare,
    Login,
    Transfer,
    OpenInfo,
    OfflineAssetBundlePrepare,
    OfflineAssetBundleDownload,
    OfflineSettingJsonDownload,
    OfflineDataSaveLogin,
    Error,
  };

  // Set by the layout. The album and refund buttons may be absent; the
  // album button's object carries its button.
  Engine::Handle<StartUpAnimation> _startUpAnimation;
  Engine::Handle<Engine::GameObject> _frontCanvas;
  Engine::Handle<Engine::Text> _verText;
  Engine::Handle<Engine::Text> _idText;
  Engine::Handle<UI::ButtonBase> _touchMask;
  Engine::Handle<Engine::GameObject> _krLogo;
  Engine::Handle<Engine::GameObject> _jpLogo;
  Engine::Handle<Engine::GameObject> _eventRoot;
  Engine::Handle<Engine::GameObject> _albumBtn;
  Engine::Handle<UI::ButtonBase> _transferDataButton;
  Engine::Handle<UI::ButtonBase> _notificationButton;
  Engine::Handle<UI::ButtonBase> _refundButton;
  Engine::Handle<UI::ButtonBase> _cacheClearBtn;
  Engine::Handle<UI::ButtonBase> _supportBtn;

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  void OnClickStart();
  void OnClickedTransfer();
  void OnClickInfo();
  void OnClickSupport();
  // The end-of-service buttons: the offline album and the refund forms.
  void OnClickAlbumButton();
  void OnClickRegisterRefund();
  void OnClickClearCache();
  void OnNativeBackButton();
  void PlayBGM();

  State state() const { return _state ? _state->Current() : State::Idle; }
  State target() const { return _stateAfterInitializationState; }
  // A flow runs from its button until it ends in Idle, in a popup
  // (transfer, news, the terms consent) or in the login.
  bool IsFlowRunning() const;
  bool IsPolicyAgree() const;

  // The title shown now, or null (the front end asks whether it is busy).
  static TopController* Current();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _startUpAnimation.Remap(map);
    _frontCanvas.Remap(map);
    _verText.Remap(map);
    _idText.Remap(map);
    _touchMask.Remap(map);
    _krLogo.Remap(map);
    _jpLogo.Remap(map);
    _eventRoot.Remap(map);
    _albumBtn.Remap(map);
    _transferDataButton.Remap(map);
    _notificationButton.Remap(map);
    _refundButton.Remap(map);
    _cacheClearBtn.Remap(map);
    _supportBtn.Remap(map);
  }

  static void RegisterLayoutType();

 protected:
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void SetUpTexts();
  void SetUpButtonsByTerm();
  void BeginFlow(State target);
  void ChangeState(State next);
  // A callback of the flow running now: one of an earlier flow, or one
  // arriving after the page went, does nothing.
  std::function<void()> InFlow(std::function<void(TopController&)> step);

  void StateDownloadSettingJsonEnter();
  void StateInitializeAssetBundleEnter();
  void StateAssetBundlePrepareEnter();
  void StateLoginEnter();
  void StateTransferEnter();
  void StateOpenInfoEnter();
  void StateErrorEnter();

  void OpenErrorDialog(const std::string& message);
  void DownloadSettingFile(std::function<void()> onFinish);
  void SendResourceVersionGetRequest(const std::function<void()>& onFinish, const std::function<void()>& onError);
  void OnPrepareFailed(std::int32_t errorType);
  void ChangeUserRegisterScene();
  void OpenPolicyPopup(std::function<void()> agreeCallback);
  // The refund terms in a document language (1 or 2); agreeing closes them
  // and runs `agreeCallback`.
  void OpenRefundPolicyPopup(int language, UI::Action onClickTerm, UI::Action onClickPolicy, UI::Action agreeCallback);
  // What the offline album and the refund flow borrow of this page.
  void SetUpEndOfServiceFlows();
  static void InitializeGameStart();
  static void CompleteDestroyCache();

  std::shared_ptr<Util::StateMachine<State>> _state;  // made by Create
  State _stateAfterInitializationState = State::Idle;
  // The offline album's part of this visit (the end-of-service resource
  // version, whether the settings file was fetched) and the refund's (the
  // language chosen); both are built anew with each title.
  OfflineAlbumTitle _offline;
  RefundTitle _refund;
  int _flow = 0;  // the number of the flow running now
  bool _loginRunning = false;
};

}  // namespace Velmo::Pages::Title
