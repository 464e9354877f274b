/*
 * Runs the consent popup: opening a document sets its read flag and shows its check mark, and
 * UpdateAgree enables the positive button once both flags are set. Initialize checks the layout's
 * parts, wires the two document buttons and starts with the positive button off and the marks
 * hidden. OpenPolicyPopup creates the popup, sets its button actions and pushes it.
 */
#include "pages/title/shared/policy_popup.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/component_registry.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

namespace {

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

void Show(const Engine::Handle<Engine::Image>& image, bool shown) {
  if (Engine::Image* i = image.get()) i->gameObject()->SetActive(shown);
}

}  // namespace

void PolicyPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PolicyPopup>("PolicyPopup")
      .Field("_termsCheck", &PolicyPopup::_termsCheck)
      .Field("_policyCheck", &PolicyPopup::_policyCheck)
      .Field("_startGameDescriptionTxt1", &PolicyPopup::_startGameDescriptionTxt1)
      .Field("_startGameDescriptionTxt2", &PolicyPopup::_startGameDescriptionTxt2)
      .Field("_refundGameDescriptionTxt", &PolicyPopup::_refundGameDescriptionTxt)
      .Field("_termsButton", &PolicyPopup::_termsButton)
      .Field("_policyButton", &PolicyPopup::_policyButton);
}

void PolicyPopup::Initialize(Param param) {
  // Only the parts the consent can't work without are demanded; the description texts may be
  // absent, as Show skips a null handle.
  if (!_termsCheck || !_policyCheck || !_termsButton || !_policyButton) {
    throw std::runtime_error("the consent popup's layout lacks one of its parts");
  }
  _onClickedTerms = std::move(param.OnClickTerm);
  _onClickedPolicy = std::move(param.OnClickPolicy);
  _button = Engine::Handle<UI::ButtonBase>(GetPositiveButton());
  Engine::Handle<PolicyPopup> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (PolicyPopup::*action)()) {
    // Listeners are added, not replaced, so Initialize is meant to run once per popup. The handle
    // turns a click that outlives the popup into nothing.
    button->onClick.AddListener([self, action] {
      if (PolicyPopup* popup = self.get()) (popup->*action)();
    });
  };
  connect(_termsButton.get(), &PolicyPopup::OnClickedTerms);
  connect(_policyButton.get(), &PolicyPopup::OnClickedPolicy);

  SetUpAppearance(param.IsRefundPolicy);
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(false);
  Show(_termsCheck, false);
  Show(_policyCheck, false);
}

void PolicyPopup::SetUpAppearance(bool isRefund) {
  Show(_refundGameDescriptionTxt, isRefund);
  Show(_startGameDescriptionTxt1, !isRefund);
  Show(_startGameDescriptionTxt2, !isRefund);
}

void PolicyPopup::OnClickedTerms() {
  // Without an action the document can't be opened from here, so it never counts as read and the
  // agree button stays disabled.
  if (!_onClickedTerms) return;
  // Copied: the action opens a popup over this one, and may replace ours.
  const auto action = _onClickedTerms;
  action();
  // Marked after the action returns, so an action that throws leaves the document unread.
  _readTerms = true;
  UpdateAgree();
  Show(_termsCheck, true);
}

void PolicyPopup::OnClickedPolicy() {
  if (!_onClickedPolicy) return;
  // Copied for the same reason as in OnClickedTerms.
  const auto action = _onClickedPolicy;
  action();
  _readPolicy = true;
  UpdateAgree();
  Show(_policyCheck, true);
}

void PolicyPopup::UpdateAgree() {
  // The documents may be opened in either order: after the first the test is still false, after
  // the second it is true.
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(_readTerms && _readPolicy);
}

void OpenPolicyPopup(std::function<void()> onClickedAgree, PolicyPopupParam param) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  // Readiness is tested before the local factory is used.
  if (!popups.IsLocalReady()) return;
  auto* popup = popups.localFactory().Create<PolicyPopup>("PolicyPopup", popups.gameObject(), std::move(param));
  if (!popup) return;
  // One name for both language layouts, as the scripts and tests find it.
  popup->gameObject()->SetName("PolicyPopup");
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); }, std::move(onClickedAgree));
  popups.Push(popup);
}

}  // namespace Velmo::Pages::Title
