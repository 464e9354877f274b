// The openers of the refund popups. Each does nothing while the built-in
// popups are not loaded or when its layout yields no popup, and pushes the
// popup it made onto the popup stack. The language argument chooses the
// Japanese or the Korean layout where the refund's document language
// decides it rather than the UI language.
#pragma once

#include <functional>

#include "pages/title/refund/refund_records.h"
#include "pages/title/shared/policy_popup.h"
#include "ui/message_popup.h"

namespace Velmo::Pages::Title::RefundPopups {

using UI::Action;

// Their buttons close them.
void OpenRefundRegisterEndedPopup();
void OpenRefundNoDiaPopup(const RefundNoDiaRegisterPopupParam& param);
// The popup sets its own buttons.
void OpenRefundLanguageSelectionPopup(RefundLanguageSelectionPopupParam param);
// The refund terms' consent in a document language (1 or 2): the negative
// button closes it, the positive one runs `onClickedAgree`.
void OpenRefundPolicyPopup(int language, Action onClickedAgree, PolicyPopupParam param);
// The refund terms (37) or the refund privacy policy (38) in that language;
// its button closes it, then runs `onCloseCallback` when set.
void OpenRefundNotationDetailPopup(int notationType, int language, Action onCloseCallback);
// A small message in that language; the two actions run on its buttons.
void OpenRefundMessageNoticePopup(int lang, const UI::MessagePopup::Param& param, Action onClickedNegative,
                                  Action onClickedPositive);
// The forms set their own buttons.
void OpenRefundRegisterPopup(RefundRegisterPopupParam param, int language);
void OpenKoreaRefundRegister(RefundKoreaRegisterPopupParam param, int language);
void OpenUnknownRefundRegisterPopup(RefundUnknownRegisterPopupParam param, int language);
// Its button clears every popup.
void OpenRefundRegisterFinishedPopup(const RefundRegisterFinishedPopupParam& param, int language);

}  // namespace Velmo::Pages::Title::RefundPopups
