// The consent to the terms of service and the privacy policy before a new
// player registers (or, as its refund variant, to the refund terms). Its
// agree button stays disabled until both documents were opened from it;
// each document button marks its document read and shows its check mark.
// Built into the app ("popup/top/PolicyPopup").
#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

struct PolicyPopupParam {
  std::function<void()> OnClickTerm;    // opens the terms document
  std::function<void()> OnClickPolicy;  // opens the privacy document
  bool IsRefundPolicy = false;
};

class PolicyPopup : public Engine::ComponentBase<PolicyPopup, UI::PopupBase<PolicyPopupParam>> {
 public:
  using Param = PolicyPopupParam;

  // Set by the layout.
  Engine::Handle<Engine::Image> _termsCheck;
  Engine::Handle<Engine::Image> _policyCheck;
  Engine::Handle<Engine::GameObject> _startGameDescriptionTxt1;
  Engine::Handle<Engine::GameObject> _startGameDescriptionTxt2;
  Engine::Handle<Engine::GameObject> _refundGameDescriptionTxt;
  // The two document buttons.
  Engine::Handle<UI::ButtonBase> _termsButton;
  Engine::Handle<UI::ButtonBase> _policyButton;

  void Initialize(Param param) override;
  void SetUpAppearance(bool isRefund);
  void OnClickedTerms();
  void OnClickedPolicy();

  bool readTerms() const { return _readTerms; }
  bool readPolicy() const { return _readPolicy; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _termsCheck.Remap(map);
    _policyCheck.Remap(map);
    _startGameDescriptionTxt1.Remap(map);
    _startGameDescriptionTxt2.Remap(map);
    _refundGameDescriptionTxt.Remap(map);
    _termsButton.Remap(map);
    _policyButton.Remap(map);
  }

  static void RegisterLayoutType();

 private:
  void UpdateAgree();

  std::function<void()> _onClickedTerms;
  std::function<void()> _onClickedPolicy;
  Engine::Handle<UI::ButtonBase> _button;  // the row's positive button; may be absent
  bool _readTerms = false;
  bool _readPolicy = false;
};

// Opens the consent on the app's popup stack: the negative button closes
// it, the positive one runs `onClickedAgree`. Nothing while the built-in
// popups are not ready.
void OpenPolicyPopup(std::function<void()> onClickedAgree, PolicyPopupParam param);

}  // namespace Velmo::Pages::Title
