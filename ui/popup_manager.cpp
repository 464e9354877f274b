/*
 * Runs the popup stack and the openers that feed it. An opener checks that its factory is ready,
 * creates the popup under the manager's object, sets its callbacks and hands it to Push. Push,
 * Swap and Pop change _popupHistory at once, while the matching Open waits for the close callback
 * of the popup that leaves the screen, so those callbacks look at the stack again through handles.
 * WaitReady is the separate start-up path: it polls the bundle factory frame by frame and ends in
 * the caller's callback or in the failure handler.
 */
#include "ui/popup_manager.h"

#include <stdexcept>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::Handle;

namespace {

// The popup on top is a modal layer above every other (the tutorial's talk
// included): an error popup can always be answered.
constexpr const char* kModalLayer = "popups";
constexpr int kModalLayerOrder = 100;

}  // namespace

Action& PopupManager::ClosedAllReport() {
  static Action report;
  return report;
}

void PopupManager::OnClosedAllPopups() {
  if (Action& report = ClosedAllReport()) {
    // The report runs from a copy, so it may install another report through SetOnClosedAllPopups
    // without destroying the function being run.
    Action copy = report;
    copy();
  }
}

// Both callbacks are called later, at times this class does not choose, so they look the instance
// up afresh and test exists() first. OnDestroy takes them out again under the same names.
void PopupManager::OnSingletonCreated() {
  Engine::UIDump::SetSection("popups", [] { return exists() ? instance().DescribeStack() : std::string(); });
  // The popup on top is modal: a tap reaches nothing beneath it.
  Engine::UIDriver::SetModalLayer(kModalLayer, kModalLayerOrder, []() -> Engine::GameObject* {
    PopupBaseCore* top = exists() ? instance().Top() : nullptr;
    return top ? top->gameObject() : nullptr;
  });
}

void PopupManager::OnDestroy() {
  Engine::UIDump::SetSection("popups", nullptr);
  Engine::UIDriver::SetModalLayer(kModalLayer, kModalLayerOrder, nullptr);
}

// Null has two meanings here: the stack is empty, or its last entry is a popup that has destroyed
// itself. Callers that must tell them apart look at _popupHistory directly.
PopupBaseCore* PopupManager::Top() const { return _popupHistory.empty() ? nullptr : _popupHistory.back().get(); }

IPopupBase* PopupManager::currentPopup() const { return Top(); }

// Counts covered popups as well as the one shown, but not entries whose popup is gone: a stack of
// three with one gone gives 2.
int PopupManager::OpenedPopupCount() const {
  int n = 0;
  for (const auto& h : _popupHistory)
    if (h) ++n;
  return n;
}

// The action pops whatever is on top when it runs, not the popup it was given to. It may outlive
// the manager and then does nothing.
Action PopupManager::PopAction() {
  Handle<PopupManager> self(this);
  return [self] {
    if (PopupManager* m = self.get()) m->Pop();
  };
}

void PopupManager::Push(PopupBaseCore* popup) {
  if (!popup) return;
  PopupBaseCore* previous = Top();
  Handle<PopupBaseCore> next(popup);
  // The entry goes in before the covered popup has closed, so Top() names the new popup during the
  // close animation.
  _popupHistory.push_back(next);
  if (previous) {
    Handle<PopupManager> self(this);
    // The first argument is false because the covered popup stays on the stack and Pop will open
    // it again; popups that leave the stack are closed with true.
    previous->Close(false, [self, next] {
      PopupManager* m = self.get();
      // The stack may have changed during the close. If B is pushed over A and C over B before A
      // has closed, A's callback finds C on top and leaves B shut.
      if (m && next && m->Top() == next.get()) next->Open(nullptr);
    });
  } else {
    popup->Open(nullptr);
  }
  // Without a callback of its own the popup gets one that pops, so its button takes it off the
  // stack and uncovers the one below. Callbacks must therefore be set before Push.
  if (!popup->HasAnyCallback()) popup->SetCallback(PopAction());
}

// Replaces the top popup without uncovering the one below: with A and B on the stack, swapping in
// C closes B, leaves A hidden and gives A, C. A gone entry on top is dropped first, so the popup
// replaced is a live one.
void PopupManager::Swap(PopupBaseCore* popup) {
  if (!popup) return;
  Handle<PopupBaseCore> next(popup);
  while (!_popupHistory.empty() && !_popupHistory.back()) _popupHistory.pop_back();
  if (_popupHistory.empty()) {
    popup->Open(nullptr);
  } else {
    PopupBaseCore* top = _popupHistory.back().get();
    _popupHistory.pop_back();
    top->Close(true, [next] {
      if (next) next->Open(nullptr);
    });
  }
  if (!popup->HasAnyCallback()) popup->SetCallback(PopAction());
  _popupHistory.push_back(next);
}

// On an empty stack this does nothing, and the closed-all report does not run either.
void PopupManager::Pop() {
  if (_popupHistory.empty()) return;
  Handle<PopupBaseCore> top = _popupHistory.back();
  // Removed before the close starts, so a second Pop during the animation takes the next entry and
  // not this one again.
  _popupHistory.pop_back();
  Handle<PopupManager> self(this);
  // Runs once the popup has closed. With A, a gone entry and C on the stack, popping C drops the
  // gone entry and opens A; if nothing live is left, the closed-all report runs instead.
  auto afterClose = [self] {
    PopupManager* m = self.get();
    if (!m) return;
    // Entries whose popup destroyed itself are dropped on the way down.
    while (!m->_popupHistory.empty() && !m->_popupHistory.back()) m->_popupHistory.pop_back();
    if (m->_popupHistory.empty())
      OnClosedAllPopups();
    else
      m->_popupHistory.back()->Open(nullptr);
  };
  // A popup that is already gone has no close to wait for, so the step that uncovers the next one
  // runs directly.
  if (PopupBaseCore* p = top.get())
    p->Close(true, afterClose);
  else
    afterClose();
}

// Closes from the top down and, unlike Pop, opens none of the popups uncovered on the way. Each
// entry is removed before its Close, so the loop ends however long the animations take.
void PopupManager::Clear() {
  while (!_popupHistory.empty()) {
    Handle<PopupBaseCore> top = _popupHistory.back();
    _popupHistory.pop_back();
    if (PopupBaseCore* p = top.get())
      p->Close(true, [] { OnClosedAllPopups(); });
    else
      OnClosedAllPopups();
  }
}

PopupManager::CardDetailPopupOpeners& PopupManager::CardDetailOpeners() {
  static CardDetailPopupOpeners openers;
  return openers;
}

PopupManager::PointRecoveryPopupOpener& PopupManager::PointRecoveryOpener() {
  static PointRecoveryPopupOpener opener;
  return opener;
}

PopupManager::BundlePopupsFailedHandler& PopupManager::FailedHandler() {
  static BundlePopupsFailedHandler handler;
  return handler;
}

// A static routine holding a handle, because the manager can be destroyed between two frames. The
// handle is resolved again after every wait.
Engine::Routine PopupManager::WaitReady(Handle<PopupManager> self, Action callback) {
  PopupManager* m = self.get();
  if (!m) co_return;
  // The title page replaces the factory: a wait for the old one ends
  // silently there.
  const PopupFactory* factory = m->_factory.get();
  m->_factory->Initialize();
  const double bound = UISettings::bundlePopupsTimeOutSeconds();
  double waited = 0;
  while (true) {
    m = self.get();
    if (!m || m->_factory.get() != factory) co_return;
    // Readiness is tested before failure and time-out, so a load that completes in the very frame
    // the bound is reached still counts.
    if (m->IsReady()) break;
    if (m->_factory->HasFailed()) {
      OnBundlePopupsFailed(self, m->_factory->lastError(), std::move(callback));
      co_return;
    }
    // With a bound of 1 s and frames of 0.25 s, the check after the fourth wait ends it.
    if (waited >= bound) {
      OnBundlePopupsFailed(self, "the popup bundles did not arrive within " + std::to_string(bound) + " s",
                           std::move(callback));
      co_return;
    }
    co_await Engine::NextFrame();
    // Unscaled time keeps the bound running while the game's time scale is zero.
    waited += Engine::Time::unscaledDeltaTime();
  }
  if (callback) callback();
}

void PopupManager::OnBundlePopupsFailed(const Handle<PopupManager>& self, const std::string& reason, Action callback) {
  Engine::Console::Error("popup bundles: " + reason);
  const BundlePopupsFailedHandler& handler = FailedHandler();
  // With no handler installed the failure is only logged, and the callback does not run.
  if (!handler) return;
  // The reload action passes on a copy of the callback, so it can be used for more than one retry.
  // Initialize then starts a new load with a fresh time bound.
  handler(reason, [self, callback = std::move(callback)] {
    if (PopupManager* m = self.get()) m->Initialize(callback);
  });
}

void PopupManager::Initialize(Action callback) {
  StartRoutine(WaitReady(Handle<PopupManager>(this), std::move(callback)));
}

MessagePopup::Param PopupManager::TwoButtonParam(const std::string& title, const std::string& message) const {
  MessagePopup::Param p;
  p.title = title;
  p.message = message;
  p.negativeButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_cancel);
  p.positiveButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  return p;
}

MessagePopup* PopupManager::CreateMessagePopup(MessagePopup::Size size, MessagePopup::Param param) {
  switch (size) {
    case MessagePopup::Size::Small: return _localFactory.CreateMessageSmallPopup(std::move(param), gameObject());
    case MessagePopup::Size::Middle: return _localFactory.CreateMessageMiddlePopup(std::move(param), gameObject());
    case MessagePopup::Size::Large: return _localFactory.CreateMessageLargePopup(std::move(param), gameObject());
  }
  throw std::out_of_range("no message popup of that size");
}

// Unlike the overload with a size, this one checks the local factory and returns null while it is
// not ready.
MessagePopup* PopupManager::CreateMessagePopup(MessagePopup::Param param) {
  if (!IsLocalReady()) return nullptr;
  return CreateMessagePopup(MessagePopup::Size::Middle, std::move(param));
}

WebViewPopup* PopupManager::CreateWebViewPopup(WebViewPopup::Size size, const std::string& title,
                                               const std::string& url) {
  switch (size) {
    case WebViewPopup::Size::Small: return _localFactory.CreateWebViewSmallPopup(title, url, gameObject());
    case WebViewPopup::Size::Large: return _localFactory.CreateWebViewLargePopup(title, url, gameObject());
    default: break;
  }
  throw std::out_of_range("no web-view popup of that size");
}

void PopupManager::OpenMessagePopup(const std::string& title, const std::string& message) {
  OpenMessagePopup(MessagePopup::Size::Small, title, message);
}

// No callback is set here, so Push supplies the one that pops.
void PopupManager::OpenMessagePopup(MessagePopup::Size size, const std::string& title, const std::string& message) {
  if (!IsLocalReady()) return;
  Push(CreateMessagePopup(size, MessagePopup::Param{title, message, "", "", ""}));
}

// Only the negative button gets a pop. The positive action runs as given, so it has to take the
// popup off the stack itself if the popup is to go.
void PopupManager::OpenMessagePopup(const std::string& title, const std::string& message, Action onClickedPositive) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(MessagePopup::Size::Small, TwoButtonParam(title, message));
  popup->SetCallback(PopAction(), std::move(onClickedPositive));
  Push(popup);
}

// Neither action has a pop added; both are the caller's to handle.
void PopupManager::OpenMessagePopup(const std::string& title, const std::string& message, Action onClickedNegative,
                                    Action onClickedPositive) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(MessagePopup::Size::Small, TwoButtonParam(title, message));
  popup->SetCallback(std::move(onClickedNegative), std::move(onClickedPositive));
  Push(popup);
}

void PopupManager::OpenMessagePopup(MessagePopup::Size size, const std::string& title, const std::string& message,
                                    Action onClickedPositive) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(size, MessagePopup::Param{title, message, "", "", ""});
  popup->SetCallback(PopAction(), std::move(onClickedPositive));
  Push(popup);
}

void PopupManager::OpenMessagePopup(MessagePopup::Size size, const std::string& title, const std::string& message,
                                    Action onClickedNegativeButton, Action onClickedPositiveButton) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(size, TwoButtonParam(title, message));
  popup->SetCallback(std::move(onClickedNegativeButton), std::move(onClickedPositiveButton));
  Push(popup);
}

void PopupManager::OpenMessagePopup(const MessagePopup::Param& param, Action onClicked) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(MessagePopup::Size::Small, param);
  popup->SetCallback(std::move(onClicked));
  Push(popup);
}

void PopupManager::OpenMessagePopup(const MessagePopup::Param& param, Action onClickedNegative,
                                    Action onClickedPositive) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(MessagePopup::Size::Small, param);
  if (!popup) return;
  popup->SetCallback(std::move(onClickedNegative), std::move(onClickedPositive));
  Push(popup);
}

void PopupManager::OpenMessagePopup(const MessagePopup::Param& param, Action onClickedNegative, Action onClickedMiddle,
                                    Action onClickedPositive) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(MessagePopup::Size::Small, param);
  popup->SetCallback(std::move(onClickedNegative), std::move(onClickedMiddle), std::move(onClickedPositive));
  Push(popup);
}

void PopupManager::OpenInputPopup(const std::string& targetName, StringAction onClickedPositive) {
  OpenInputPopup(targetName, 0, Engine::InputContentType::Standard, std::move(onClickedPositive));
}

void PopupManager::OpenInputPopup(const std::string& targetName, int maxInput, Engine::InputContentType contentType,
                                  StringAction onClickedPositive) {
  // Input popups come from the bundle factory, so this checks IsReady, not the local factory as
  // the message openers do.
  if (!IsReady()) return;
  InputPopup* popup = _factory->CreateInputPopup(InputPopup::Param{targetName, maxInput, contentType}, gameObject());
  if (!popup) return;
  Handle<InputPopup> handle(popup);
  Handle<PopupManager> self(this);
  // The popup and the manager are held by handle, since the callback is stored in the popup itself
  // and either may be gone when it runs. The pop happens even when the caller gave no action.
  popup->SetCallback(PopAction(), [handle, self, onClickedPositive = std::move(onClickedPositive)] {
    // The caller reads the typed text before the popup goes.
    if (onClickedPositive && handle) onClickedPositive(handle->Value());
    if (PopupManager* m = self.get()) m->Pop();
  });
  Push(popup);
}

void PopupManager::OpenWebViewPopup(const std::string& title, const std::string& url) {
  if (!IsLocalReady()) return;
  Push(CreateWebViewPopup(WebViewPopup::Size::Large, title, url));
}

// Tips popups -----------------------------------------------------------------

void PopupManager::OpenTipsPopup(const std::string& pageKey, Action onClose) {
  OpenTipsPopup(0, pageKey, std::move(onClose));
}

void PopupManager::OpenTipsPopup(int eventId, const std::string& pageKey, Action onClose) {
  TipsPopup::Param param;
  param.pageKey = pageKey;
  param.eventId = eventId;
  OpenCampaignTipsPopup(param, std::move(onClose));
}

void PopupManager::OpenVotingTipsPopup(const TipsPopup::Param& param, Action onClose) {
  OpenCampaignTipsPopup(param, std::move(onClose));
}

// The tips openers above end here, so the readiness check stands in one place; if it fails,
// nothing opens and onClose does not run.
void PopupManager::OpenCampaignTipsPopup(const TipsPopup::Param& param, Action onClose) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<TipsPopup>("TipsPopup", gameObject(), param);
  if (!popup) return;
  Handle<PopupManager> self(this);
  // The pop comes first and onClose follows at once; it is not chained to the end of the close
  // animation.
  popup->SetCallback([self, onClose = std::move(onClose)] {
    if (PopupManager* m = self.get()) m->Pop();
    if (onClose) onClose();
  });
  Push(popup);
}

void PopupManager::OpenCardDetailPopup(int masterId) { OpenCardDetailPopup(std::vector<std::int32_t>{masterId}, 0); }

// Forwards to the opener installed in CardDetailOpeners; without one the call does nothing.
void PopupManager::OpenCardDetailPopup(const std::vector<std::int32_t>& masterCardIds, int index) {
  if (const auto& open = CardDetailOpeners().masters) open(masterCardIds, index);
}

void PopupManager::OpenCardDetailPopup(std::vector<Player::Card> cardList, int index) {
  if (const auto& open = CardDetailOpeners().cards) open(std::move(cardList), index);
}

void PopupManager::OpenCardDetailPopup(const Player::Card& card) {
  OpenCardDetailPopup(std::vector<Player::Card>{card}, 0);
}

// Does nothing until an opener is installed in PointRecoveryOpener.
void PopupManager::OpenPointRecoveryPopup(const std::string& pointType) {
  if (const auto& open = PointRecoveryOpener()) open(pointType);
}

std::string PopupManager::DescribeStack() const {
  std::string out;
  for (const auto& h : _popupHistory) {
    const PopupBaseCore* p = h.get();
    if (!p) {
      out += "(gone)\n";
      continue;
    }
    // A covered popup is inactive and reads as hidden; the animation state is asked only of an
    // active one.
    const bool shown = p->gameObject() && p->gameObject()->activeSelf();
    out += Engine::UIDriver::PathOf(p->gameObject()) +
           (shown ? (p->isDoingAnimation() ? "  animating" : "  open") : "  hidden") + "\n";
  }
  return out;
}

}  // namespace Velmo::UI
