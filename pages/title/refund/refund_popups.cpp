/*
 * Implements the refund's small popups: those with parts register their handles under the names
 * the layouts use, remap the same handles, and fill texts or groups from the parameter record in
 * Initialize. A handle added to a class therefore has to appear in both its registration and its
 * RemapReferences. Only the language choice wires buttons here, and it reports through the
 * callback in its record.
 */
#include "pages/title/refund/refund_popups.h"

#include <string>

#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// An absent text is skipped, so a layout may leave one out.
void SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.get()) t->text = std::move(value);
}

bool IsOn(const Engine::Handle<Engine::Toggle>& toggle) { return toggle && toggle->isOn; }

void PopTop() {
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
}

}  // namespace

void RefundLanguageSelectionPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<RefundLanguageSelectionPopup>("RefundLanguageSelectionPopup")
      .Field("_jp", &RefundLanguageSelectionPopup::_jp)
      .Field("_kr", &RefundLanguageSelectionPopup::_kr)
      .Field("_noneOfBoth", &RefundLanguageSelectionPopup::_noneOfBoth);
}

void RefundLanguageSelectionPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _jp.Remap(map);
  _kr.Remap(map);
  _noneOfBoth.Remap(map);
}

void RefundLanguageSelectionPopup::Initialize(RefundLanguageSelectionPopupParam param) {
  _param = std::move(param);
  // The button action holds a handle rather than `this`, so a click that arrives after the popup
  // is gone finds null and does nothing.
  Engine::Handle<RefundLanguageSelectionPopup> self(this);
  SetCallback(PopTop, [self] {
    if (RefundLanguageSelectionPopup* popup = self.get()) popup->OnClickPositive();
  });
}

// The first toggle found on wins: with _jp and _kr both on the result is 1. A toggle missing from
// the layout counts as off.
int RefundLanguageSelectionPopup::SelectedLanguage() const {
  if (IsOn(_jp)) return kRefundLanguageJapanese;
  if (IsOn(_kr)) return kRefundLanguageKorean;
  if (IsOn(_noneOfBoth)) return kRefundLanguageOther;
  return 0;
}

void RefundLanguageSelectionPopup::OnClickPositive() {
  const int language = SelectedLanguage();
  // Without a choice, or with an empty callback that would throw when called, the click has no
  // effect.
  if (language == 0 || !_param.OnClickSelectedLanguage) return;
  _param.OnClickSelectedLanguage(language);
}

void RefundNoDiaRegisterPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<RefundNoDiaRegisterPopup>("RefundNoDiaRegisterPopup")
      .Field("_free", &RefundNoDiaRegisterPopup::_free)
      .Field("_paid", &RefundNoDiaRegisterPopup::_paid)
      .Field("_sum", &RefundNoDiaRegisterPopup::_sum);
}

void RefundNoDiaRegisterPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _free.Remap(map);
  _paid.Remap(map);
  _sum.Remap(map);
}

void RefundNoDiaRegisterPopup::Initialize(RefundNoDiaRegisterPopupParam param) {
  _param = param;
  // The sum is shown as passed, not added up here, so the caller has to keep it in step with the
  // other two.
  SetText(_free, std::to_string(param.free));
  SetText(_paid, std::to_string(param.paid));
  SetText(_sum, std::to_string(param.sum));
}

void RefundRegisterEndedPopup::RegisterLayoutType() {
  // No fields are listed because this popup has no handles, which is also why it overrides no
  // RemapReferences.
  Engine::ComponentRegistry::Register<RefundRegisterEndedPopup>("RefundRegisterEndedPopup");
}

void RefundRegisterCompletePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<RefundRegisterCompletePopup>("RefundRegisterCompletePopup");
}

void RefundRegisterFinishedPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<RefundRegisterFinishedPopup>("RefundRegisterFinishedPopup")
      .Field("_jpGrp", &RefundRegisterFinishedPopup::_jpGrp)
      .Field("_koreaGrp", &RefundRegisterFinishedPopup::_koreaGrp)
      .Field("_contactUsGrp", &RefundRegisterFinishedPopup::_contactUsGrp)
      .Field("_refundKeyText", &RefundRegisterFinishedPopup::_refundKeyText);
}

void RefundRegisterFinishedPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _jpGrp.Remap(map);
  _koreaGrp.Remap(map);
  _contactUsGrp.Remap(map);
  _refundKeyText.Remap(map);
}

void RefundRegisterFinishedPopup::Initialize(RefundRegisterFinishedPopupParam param) {
  _param = std::move(param);
  // Reads _param because `param` has been moved from. At most one group is shown: language 2 shows
  // _koreaGrp and hides the other two, and a value outside 1 to 3 hides all three.
  SetShown(_jpGrp, _param.language == kRefundLanguageJapanese);
  SetShown(_koreaGrp, _param.language == kRefundLanguageKorean);
  SetShown(_contactUsGrp, _param.language == kRefundLanguageOther);
  if (_param.language == kRefundLanguageJapanese) {
    // The message is asked for in Japanese whatever the UI language is; for languages 2 and 3 the
    // key text is left untouched.
    SetText(_refundKeyText,
            MessageMasterAccessor::GetFormatMessageWithLocale("refund_registered_key_noti_text",
                                                              MessageMasterAccessor::LANGUAGE_JAPANESE, {_param.Key}));
  }
}

}  // namespace Velmo::Pages::Title
