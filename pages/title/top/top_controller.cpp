/*
 * Runs the title's buttons through a state machine whose enter actions start a request or open a
 * popup, and whose callbacks choose the next state. BeginFlow stores a target and enters the
 * settings download; from there the news goes straight to its popup, while transfer and start
 * first fetch the resource version. Start then goes on through the catalogs to the login. A flow
 * number, raised at each begin and each error, lets late callbacks be dropped, and callbacks that
 * may outlive the page hold handles to it. Create must run first, as it builds the machine.
 */
#include "pages/title/top/top_controller.h"

#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/popups/notice_popup_openers.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/velmo_save_load_event_hander.h"
#include "app/shell/config.h"
#include "app/shell/date_time_util.h"
#include "app/sound/appli_sound_manager.h"
#include "app/sound/title_music.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/resource_requests.h"
#include "pages/title/refund/refund_openers.h"
#include "pages/title/shared/policy_popup.h"
#include "pages/title/transfer/transfer_openers.h"
#include "ui/footer.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

namespace {

namespace DA = Networking::DownloadAsset;
using App::AppliSaveData;
using ::DTO::Accessor::MessageMasterAccessor;
using State = TopController::State;

// The cache question's three lines (the message table names only the last).
constexpr int kCacheClearText1 = 242;
constexpr int kCacheClearText2 = 243;
constexpr int kCacheClearText3 = 244;
// The notices of the terms consent's two documents.
constexpr int kTermOfService = 31;
constexpr int kPrivacyPolicy = 32;
constexpr int kFirstChara = 1;
constexpr int kLastChara = 12;

std::string Message(int id) { return MessageMasterAccessor::GetMessage(id); }

UI::PopupManager& Popups() { return UI::PopupManager::instance(); }

// The title shown now; the page clears it when it goes.
Engine::Handle<TopController>& Shown() {
  static Engine::Handle<TopController> shown;
  return shown;
}

// One popup with a single button that empties the popup stack.
void OpenOneButtonPopup(const std::string& title, const std::string& message, UI::Action onClicked) {
  UI::MessagePopup::Param param;
  param.title = title;
  param.message = message;
  param.positiveButtonTitle = Message(MessageDefine::message_ok);
  // The helper closes nothing itself: the clearing comes from `onClicked`, so a new caller has to
  // pass an action that does it.
  Popups().OpenMessagePopup(param, std::move(onClicked));
}

}  // namespace

// Each handle the layout sets is listed here by name and again in RemapReferences; a new one needs
// both entries.
void TopController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TopController>("TopController")
      .Field("_startUpAnimation", &TopController::_startUpAnimation)
      .Field("_frontCanvas", &TopController::_frontCanvas)
      .Field("_verText", &TopController::_verText)
      .Field("_idText", &TopController::_idText)
      .Field("_touchMask", &TopController::_touchMask)
      .Field("_krLogo", &TopController::_krLogo)
      .Field("_jpLogo", &TopController::_jpLogo)
      .Field("_eventRoot", &TopController::_eventRoot)
      .Field("_albumBtn", &TopController::_albumBtn)
      .Field("_transferDataButton", &TopController::_transferDataButton)
      .Field("_notificationButton", &TopController::_notificationButton)
      .Field("_refundButton", &TopController::_refundButton)
      .Field("_cacheClearBtn", &TopController::_cacheClearBtn)
      .Field("_supportBtn", &TopController::_supportBtn);
}

TopController* TopController::Current() { return Shown().get(); }

void TopController::ConnectButtons() {
  Engine::Handle<TopController> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (TopController::*action)()) {
    if (!button) return;
    // The listener keeps a handle and a member pointer instead of `this`, so a click that arrives
    // after the page is gone does nothing. Buttons the layout left out were skipped above.
    button->onClick.AddListener([self, action] {
      if (TopController* page = self.get()) (page->*action)();
    });
  };
  connect(_touchMask.get(), &TopController::OnClickStart);
  connect(_transferDataButton.get(), &TopController::OnClickedTransfer);
  connect(_notificationButton.get(), &TopController::OnClickInfo);
  connect(_cacheClearBtn.get(), &TopController::OnClickClearCache);
  connect(_supportBtn.get(), &TopController::OnClickSupport);
  connect(_refundButton.get(), &TopController::OnClickRegisterRefund);
  if (Engine::GameObject* album = _albumBtn.get())
    connect(album->GetComponent<UI::ButtonBase>(), &TopController::OnClickAlbumButton);
}

void TopController::SetUpEndOfServiceFlows() {
  Engine::Handle<TopController> self(this);
  const auto toError = [self] {
    if (TopController* page = self.get()) page->ChangeState(State::Error);
  };
  _offline = OfflineAlbumTitle{};
  _offline.endServiceResourceVersion = kEndServiceResourceVersion;
  _offline.toErrorState = toError;
  // The offline flow knows only its own four steps; this maps each to the page's state of the same
  // name, whose enter action hands the step back to RunOfflineStep.
  _offline.changeState = [self](OfflineStep step) {
    TopController* page = self.get();
    if (!page) return;
    switch (step) {
      case OfflineStep::AssetBundlePrepare: return page->ChangeState(State::OfflineAssetBundlePrepare);
      case OfflineStep::SettingJsonDownload: return page->ChangeState(State::OfflineSettingJsonDownload);
      case OfflineStep::DataSaveLogin: return page->ChangeState(State::OfflineDataSaveLogin);
      case OfflineStep::AssetBundleDownload: return page->ChangeState(State::OfflineAssetBundleDownload);
    }
  };
  _refund = RefundTitle{};
  _refund.toErrorState = toError;
  _refund.openRefundPolicy = [self](int language, UI::Action onClickTerm, UI::Action onClickPolicy, UI::Action agree) {
    if (TopController* page = self.get())
      page->OpenRefundPolicyPopup(language, std::move(onClickTerm), std::move(onClickPolicy), std::move(agree));
  };
  _refund.sendResourceVersion = [self](const UI::Action& next) {
    TopController* page = self.get();
    if (!page) return;
    // These callbacks are not tied to a flow number, because the refund does not start through
    // BeginFlow. The indicator is hidden before the page is looked up, so it goes away even when
    // the title is already gone.
    page->SendResourceVersionGetRequest(next, [self] {
      // The refund showed the connecting indicator; the failure lets go of it.
      if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().HideConnecting();
      if (TopController* live = self.get()) live->ChangeState(State::Error);
    });
  };
}

void TopController::Create() {
  // These seven parts are used below and in later states without a null check, so a layout without
  // one of them stops here. The other handles may be empty.
  if (!_startUpAnimation || !_frontCanvas || !_verText || !_idText || !_touchMask || !_krLogo || !_jpLogo) {
    throw std::runtime_error("the title's layout lacks one of its parts");
  }
  set_isLoadingFinish(false);
  Shown() = Engine::Handle<TopController>(this);
  AppliSaveData::SetDefaultLanguage();

  // The enter actions capture a plain `this`, unlike the callbacks of requests and popups: they
  // run only inside a ChangeState that this page makes on its own machine.
  const auto enter = [this](void (TopController::*action)()) {
    return Util::StateFunction({}, [this, action] { (this->*action)(); });
  };
  SetUpEndOfServiceFlows();
  const auto offline = [this](OfflineStep step) {
    return Util::StateFunction({}, [this, step] { RunOfflineStep(_offline, step); });
  };
  // The offline states run the offline album's steps.
  // Built for this page alone: a copy of the page made later builds its own.
  _state = std::make_shared<Util::StateMachine<State>>(
      std::map<State, Util::StateFunction>{
          {State::Idle, Util::StateFunction()},
          {State::DownloadSettingJson, enter(&TopController::StateDownloadSettingJsonEnter)},
          {State::InitializeAssetBundle, enter(&TopController::StateInitializeAssetBundleEnter)},
          {State::AssetBundlePrepare, enter(&TopController::StateAssetBundlePrepareEnter)},
          {State::Login, enter(&TopController::StateLoginEnter)},
          {State::Transfer, enter(&TopController::StateTransferEnter)},
          {State::OpenInfo, enter(&TopController::StateOpenInfoEnter)},
          {State::OfflineAssetBundlePrepare, offline(OfflineStep::AssetBundlePrepare)},
          {State::OfflineAssetBundleDownload, offline(OfflineStep::AssetBundleDownload)},
          {State::OfflineSettingJsonDownload, offline(OfflineStep::SettingJsonDownload)},
          {State::OfflineDataSaveLogin, offline(OfflineStep::DataSaveLogin)},
          {State::Error, enter(&TopController::StateErrorEnter)},
      },
      State::Idle);

  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  SetUpTexts();
  set_isLoadingFinish(true);

  const bool logined = App::AppliAPIManager::instance().IsLogined();
  // A return to the title within a logged-in run skips the opening: the front canvas shows and the
  // music starts at once. Otherwise the canvas stays hidden and the opening plays first.
  SetShown(_frontCanvas, logined);
  SetShown(_startUpAnimation, !logined);
  Engine::Handle<TopController> self(this);
  // Set before StartAnimation, so the opening finds its music callback when the notice has faded
  // out.
  _startUpAnimation->onPlayBGMEvent = [self] {
    if (TopController* page = self.get()) page->PlayBGM();
  };
  if (logined) {
    PlayBGM();
  } else {
    _startUpAnimation->StartAnimation(Engine::Random::Between(kFirstChara, kLastChara));
  }

  Popups().RecreateFactory();
  Game::AppliSceneManager::instance().SetOnNativeBackButton([self] {
    if (TopController* page = self.get()) page->OnNativeBackButton();
  });
  // The event dressing: the title's event configuration is always empty.
  App::TopPageEventConfigParam::current() = App::TopPageEventConfigParam{};
  SetShown(_eventRoot, false);
  const bool korean = AppliSaveData::GetUILanguage() == AppliSaveData::kLanguageKorean;
  SetShown(_krLogo, korean);
  SetShown(_jpLogo, !korean);
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().SoundFixedCheck();
  SetUpButtonsByTerm();
  ConnectButtons();
}

void TopController::OnDestroy() {
  // A new title may already have put itself here in its Create before the old one is destroyed;
  // clearing without the comparison would lose the new page.
  if (Shown().get() == this) Shown() = Engine::Handle<TopController>();
}

void TopController::SetUpTexts() {
  const std::string& resourceVersion = AppliSaveData::resourceVersion();
  // With app version "2.0.0" and resource version "26001" the text reads "2.0.0 (26001)"; before a
  // resource version is stored it is "2.0.0" alone.
  _verText->text = Engine::Device::appVersion() + (resourceVersion.empty() ? "" : " (" + resourceVersion + ")");
  const std::string& playerId = Game::VelmoSaveData::playerID();
  _idText->text = playerId.empty() ? "-" : playerId;
}

void TopController::SetUpButtonsByTerm() {
  namespace Term = App::DateTimeUtil;
  // The buttons go in stages: transfer is hidden from the end of the service, while news, cache
  // and support stay until the final term. The refund button shows during the refund term and
  // again in the final one, and the album button follows its own term alone.
  const bool endForever = Term::IsInTermEndForever();
  SetShown(_albumBtn, Term::IsInTermShowAlbumButton());
  SetShown(_transferDataButton, !Term::IsInTermServiceEnd() && !endForever);
  SetShown(_notificationButton, !endForever);
  SetShown(_cacheClearBtn, !endForever);
  SetShown(_supportBtn, !endForever);
  SetShown(_refundButton, Term::IsInTermRefund() || endForever);
}

bool TopController::IsFlowRunning() const {
  switch (state()) {
    case State::DownloadSettingJson:
    case State::InitializeAssetBundle:
    case State::AssetBundlePrepare: return true;
    // In Login the flow counts as running only once the login request or the change to the
    // registration page has begun. While the terms consent waits for an answer the flag is false,
    // so the buttons may start another flow.
    case State::Login: return _loginRunning;
    // Transfer and OpenInfo remain the current state after their popup opens, so they must count
    // as not running or the buttons would stay dead. The offline states do not block the buttons
    // either.
    default: return false;
  }
}

// Compares for equality, so any stored version other than the current one, even a higher one,
// brings the consent up again.
bool TopController::IsPolicyAgree() const { return AppliSaveData::policyVer() == kLatestPolicyVer; }

void TopController::ChangeState(State next) {
  if (_state) _state->ChangeState(next);
}

std::function<void()> TopController::InFlow(std::function<void(TopController&)> step) {
  // The flow number is copied when the callback is made, not when it runs. A callback made in flow
  // 3 is dropped once an error or a new button has raised the number to 4, even if the page is in
  // the same state again.
  return [self = Engine::Handle<TopController>(this), flow = _flow, step = std::move(step)] {
    TopController* page = self.get();
    if (!page || page->_flow != flow) return;
    step(*page);
  };
}

void TopController::BeginFlow(State target) {
  // The number and the target are set before the state changes, because the enter action makes its
  // callbacks with the new number and may run them at once, as it does in the final term.
  ++_flow;
  _loginRunning = false;
  _stateAfterInitializationState = target;
  ChangeState(State::DownloadSettingJson);
}

// Buttons ---------------------------------------------------------------------

void TopController::OnClickStart() {
  if (IsFlowRunning()) return;
  // Checked before the double-hit guard goes on: no flow starts here, so nothing would release the
  // button afterwards.
  if (App::DateTimeUtil::IsInTermServiceEnd()) {
    Popups().OpenServiceEndNotificationPopup();
    return;
  }
  InitializeGameStart();
  // The guard goes on before the flow: a flow that fails at once releases
  // it again on its way through Error.
  _touchMask->TurnOnDoubleHitPreventionWithInfinityTime();
  // The target is only the state after the resource version; preparing the catalogs then leads on
  // to Login by itself.
  BeginFlow(State::AssetBundlePrepare);
}

void TopController::OnClickedTransfer() {
  if (IsFlowRunning()) return;
  // Transfer goes through the settings file and the resource version but skips the catalogs, so
  // its popup opens without any bundle being prepared.
  BeginFlow(State::Transfer);
}

void TopController::OnClickInfo() {
  if (IsFlowRunning()) return;
  // News needs only the settings file: StateDownloadSettingJsonEnter branches to OpenInfo before
  // the resource version is asked for.
  BeginFlow(State::OpenInfo);
}

void TopController::OnClickSupport() {
  // Runs outside the state machine, so it needs no flow check and leaves a running flow as it is.
  Popups().OpenWebViewPopup(Message(MessageDefine::support_title), App::Config::APPLI_URL_SUPPORT());
}

void TopController::OnClickAlbumButton() { Pages::Title::OnClickAlbumButton(_offline); }

void TopController::OnClickRegisterRefund() { Pages::Title::OnClickRegisterRefund(_refund); }

void TopController::OnClickClearCache() {
  const std::string text = Message(kCacheClearText1) + Message(kCacheClearText2) + Message(kCacheClearText3);
  Popups().OpenMessagePopup(
      UI::MessagePopup::Size::Middle, Message(MessageDefine::dialog_cache_clear), text, [] { Popups().Clear(); },
      [] {
        const auto result = AppDownload::AppliDownloadAssetManager::instance().ClearCache();
        if (!result.ok) Engine::Console::Error("The cache was not cleared: " + result.error);
        CompleteDestroyCache();
      });
}

void TopController::CompleteDestroyCache() {
  OpenOneButtonPopup(Message(MessageDefine::dialog_cache_clear), Message(MessageDefine::dialog_cache_clear_text),
                     [] { Popups().Clear(); });
}

void TopController::OnNativeBackButton() {
  // With any popup open the key does nothing here, which also keeps a second press from stacking
  // another quit question.
  if (Popups().OpenedPopupCount() >= 1) return;
  Popups().OpenMessagePopup(Message(MessageDefine::game_title), Message(MessageDefine::dialog_end_message),
                            [] { Engine::Device::Quit(); });
}

void TopController::PlayBGM() { App::TitleMusic::Play(); }

void TopController::InitializeGameStart() {
  // One handler for the whole run: the list keeps each handler once, so a
  // second start tap or a second title adds no second popup.
  static App::VelmoSaveLoadEventHander handler;
  Game::VelmoSaveData::instance().AddEventHandler(&handler);
}

// States ----------------------------------------------------------------------

void TopController::StateDownloadSettingJsonEnter() {
  if (!Engine::Device::isReachable()) {
    OpenErrorDialog(Message(MessageDefine::dialog_error_network_connection_failed));
    // The flow ends at once, while the dialog is still open, so the start button is already
    // released. The dialog's own button enters Error once more, which from Idle only raises the
    // flow number and resets the guard again.
    ChangeState(State::Error);
    return;
  }
  const auto next = InFlow([](TopController& page) {
    page.ChangeState(page._stateAfterInitializationState == State::OpenInfo ? State::OpenInfo
                                                                            : State::InitializeAssetBundle);
  });
  // At the very end of the service the addresses of an earlier settings
  // file stay in use.
  if (App::DateTimeUtil::IsInTermEndForever()) return next();
  DownloadSettingFile(next);
}

void TopController::StateInitializeAssetBundleEnter() {
  SendResourceVersionGetRequest(
      InFlow([](TopController& page) { page.ChangeState(page._stateAfterInitializationState); }),
      InFlow([](TopController& page) { page.ChangeState(State::Error); }));
}

void TopController::StateAssetBundlePrepareEnter() {
  DA::DownloadAssetManager& assets = DA::DownloadAssetManager::instance();
  const auto done = InFlow([](TopController& page) {
    // Stored before Login is entered. The version text on this page does not change, as SetUpTexts
    // runs only in Create; the next title shows the new value.
    AppliSaveData::set_resourceVersion(DA::DownloadAssetManager::initial().resourceVersion());
    page.ChangeState(State::Login);
  });
  Engine::Handle<TopController> self(this);
  // InFlow takes callbacks without arguments, and this one carries the error type, so it repeats
  // the same page and flow check by hand.
  auto failed = [self, flow = _flow](DA::ErrorType type) {
    TopController* page = self.get();
    if (!page || page->_flow != flow) return;
    page->OnPrepareFailed(static_cast<std::int32_t>(type));
  };
  // Either call ends in the same two callbacks, so the rest of the flow does not depend on whether
  // a catalog had to be downloaded.
  if (assets.IsNeedDownloadCatalog()) {
    assets.DownloadCatalog(done, std::move(failed));
  } else {
    assets.Prepare(done, std::move(failed));
  }
}

void TopController::OnPrepareFailed(std::int32_t errorType) {
  const auto type = static_cast<DA::ErrorType>(errorType);
  Engine::Console::Error("The bundle catalogs could not be read (" + std::string(DA::ErrorTypeName(type)) + ")");
  // These three kinds get the download message, whose button stays on this title. For the others
  // the button goes through BackTopPage instead.
  if (type == DA::ErrorType::Error403 || type == DA::ErrorType::Error404 || type == DA::ErrorType::ValidateFailed) {
    OpenErrorDialog(Message(MessageDefine::dialog_error_download_failed));
  } else {
    Popups().OpenMessagePopup(Message(MessageDefine::game_error), Message(MessageDefine::file_error),
                              [] { Game::AppliSceneManager::instance().BackTopPage(); });
  }
  // Entered for both kinds without waiting for the dialog's button. It raises the flow number, so
  // a further callback of this preparation is ignored.
  ChangeState(State::Error);
}

void TopController::StateLoginEnter() {
  // A stored player id decides the path: with one, the terms are not asked here at all; without
  // one, the registration page follows, after the consent if the current terms were not yet agreed
  // to.
  if (!Game::VelmoSaveData::playerID().empty()) {
    // The login leads on by itself (download question, tutorial, home
    // page) or, on an error, through the error policy to a new title.
    _loginRunning = true;
    App::AppliAPIManager::instance().UserLogin([] {});
    return;
  }
  if (IsPolicyAgree()) return ChangeUserRegisterScene();
  // If another flow has begun by the time the player agrees, the agreement is still stored, but
  // the registration page does not open.
  OpenPolicyPopup(InFlow([](TopController& page) { page.ChangeUserRegisterScene(); }));
}

// The flow ends with this popup and the state stays Transfer; the next button leaves it through
// BeginFlow.
void TopController::StateTransferEnter() { TransferPopups::OpenTransferRequestPopup(); }

void TopController::StateOpenInfoEnter() { App::OpenInformationPopup("top", nullptr, 0); }

void TopController::StateErrorEnter() {
  // The flow has ended: whatever of it is still under way changes nothing.
  ++_flow;
  _loginRunning = false;
  // Releases the guard that OnClickStart set without a time limit; without this the start button
  // would stay locked after a failed flow.
  _touchMask->ResetDoubleClickPrevention();
  // Error does not last: entering it leads straight on to Idle, so the page is ready for the next
  // button.
  ChangeState(State::Idle);
}

// Steps -----------------------------------------------------------------------

void TopController::OpenErrorDialog(const std::string& message) {
  Engine::Handle<TopController> self(this);
  OpenOneButtonPopup(Message(MessageDefine::game_error), message, [self] {
    Popups().Clear();
    // A caller that does not enter Error itself, such as a failed settings download, keeps its
    // flow running until this button is pressed, and the other flow buttons do nothing until then.
    if (TopController* page = self.get()) page->ChangeState(State::Error);
  });
}

void TopController::DownloadSettingFile(std::function<void()> onFinish) {
  // Made before the request, so it belongs to the flow that asked. A failure that arrives late is
  // still logged below but opens no dialog.
  const auto fail =
      InFlow([](TopController& page) { page.OpenErrorDialog(Message(MessageDefine::dialog_error_download_failed)); });
  AppDownload::AppliDownloadAssetManager::instance().DownloadSettingFile(
      [onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
      },
      [fail](const std::string& error) {
        Engine::Console::Error("The settings file could not be read (" + error + ")");
        fail();
      });
}

void TopController::SendResourceVersionGetRequest(const std::function<void()>& onFinish,
                                                  const std::function<void()>& onError) {
  auto request = App::AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>();
  // Every way this can fail ends in `onError`: no request could be made, the response is null, its
  // version list is empty, or the request itself failed. Exactly one of the two callbacks is meant
  // to carry the caller on.
  if (!request) {
    if (onError) onError();
    return;
  }
  request->Send(
      [onFinish, onError](const std::shared_ptr<API::ResourceGetResponse>& response) {
        if (!response || response->Client.Version.empty()) {
          if (onError) onError();
          return;
        }
        // Only the first entry of the list is used. The bundle manager must have it before
        // `onFinish` runs, since the next state asks that manager whether a catalog is needed.
        AppDownload::AppliDownloadAssetManager::instance().SettingAssetBundle(
            response->Client.Version.front().resourceVersion);
        if (onFinish) onFinish();
      },
      [onError](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {
        if (onError) onError();
      });
}

void TopController::ChangeUserRegisterScene() {
  // Keeps the buttons from starting a flow while the page changes; only BeginFlow or Error sets it
  // back.
  _loginRunning = true;
  Game::AppliSceneManager::instance().ChangePageScene(Engine::Resources::Load(kRegistrationPage), kRegistrationPage,
                                                      nullptr);
}

void TopController::OpenPolicyPopup(std::function<void()> agreeCallback) {
  // The start tap locked the touch mask without a time limit. Waiting for the consent is not a
  // running flow, so the mask is released here and the start can be tapped again.
  _touchMask->ResetDoubleClickPrevention();
  PolicyPopupParam param;
  param.OnClickPolicy = [] { App::OpenNotationDetailPopup(kPrivacyPolicy, nullptr); };
  param.OnClickTerm = [] { App::OpenNotationDetailPopup(kTermOfService, nullptr); };
  param.IsRefundPolicy = false;
  Pages::Title::OpenPolicyPopup(
      [agreeCallback = std::move(agreeCallback)] {
        Popups().Pop();
        // Stored before the callback, so the answer is kept even when the callback belongs to an
        // ended flow and does nothing.
        AppliSaveData::set_policyVer(kLatestPolicyVer);
        if (agreeCallback) agreeCallback();
      },
      std::move(param));
}

void TopController::OpenRefundPolicyPopup(int language, UI::Action onClickTerm, UI::Action onClickPolicy,
                                          UI::Action agreeCallback) {
  _touchMask->ResetDoubleClickPrevention();
  PolicyPopupParam param;
  param.OnClickTerm = std::move(onClickTerm);
  param.OnClickPolicy = std::move(onClickPolicy);
  param.IsRefundPolicy = true;
  RefundPopups::OpenRefundPolicyPopup(
      language,
      [agreeCallback = std::move(agreeCallback)] {
        // Unlike the consent before registration, agreeing here stores no terms version, so it
        // does not spare a new player that question.
        Popups().Pop();
        if (agreeCallback) agreeCallback();
      },
      std::move(param));
}

}  // namespace Velmo::Pages::Title
