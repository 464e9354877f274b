// The small built-in popups of the refund: the choice of language, the
// notice for a player without paid diamonds, the notice that applications
// have closed, and the confirmation of an application.
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "pages/title/refund/refund_records.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

// Cancel closes it; OK hands the language of the toggle that is on (none
// on: nothing) and leaves the popup open under what follows.
class RefundLanguageSelectionPopup
    : public Engine::ComponentBase<RefundLanguageSelectionPopup, UI::PopupBase<RefundLanguageSelectionPopupParam>> {
 public:
  static void RegisterLayoutType();
  void Initialize(RefundLanguageSelectionPopupParam param) override;
  // 1, 2 or 3 by the toggle that is on; 0 when none is.
  int SelectedLanguage() const;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void OnClickPositive();

  Engine::Handle<Engine::Toggle> _jp;
  Engine::Handle<Engine::Toggle> _kr;
  Engine::Handle<Engine::Toggle> _noneOfBoth;
  RefundLanguageSelectionPopupParam _param;
};

class RefundNoDiaRegisterPopup
    : public Engine::ComponentBase<RefundNoDiaRegisterPopup, UI::PopupBase<RefundNoDiaRegisterPopupParam>> {
 public:
  static void RegisterLayoutType();
  void Initialize(RefundNoDiaRegisterPopupParam param) override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _free;
  Engine::Handle<Engine::Text> _paid;
  Engine::Handle<Engine::Text> _sum;
  RefundNoDiaRegisterPopupParam _param;
};

class RefundRegisterEndedPopup : public Engine::ComponentBase<RefundRegisterEndedPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override {}
};

// The plain notice of a received application. The built-in popups hold it,
// but the refund flow confirms with the finished popup below.
class RefundRegisterCompletePopup : public Engine::ComponentBase<RefundRegisterCompletePopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override {}
};

// One group per language; the cash-by-post group shows the registration key.
class RefundRegisterFinishedPopup
    : public Engine::ComponentBase<RefundRegisterFinishedPopup, UI::PopupBase<RefundRegisterFinishedPopupParam>> {
 public:
  static void RegisterLayoutType();
  void Initialize(RefundRegisterFinishedPopupParam param) override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::GameObject> _jpGrp;
  Engine::Handle<Engine::GameObject> _koreaGrp;
  Engine::Handle<Engine::GameObject> _contactUsGrp;
  Engine::Handle<Engine::Text> _refundKeyText;
  RefundRegisterFinishedPopupParam _param;
};

}  // namespace Velmo::Pages::Title
