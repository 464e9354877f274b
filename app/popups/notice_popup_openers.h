// The openers of the news, notice and legal-notice menu popups. The notice
// menu takes its content kind as `CreditNotationPopup`'s enumeration value;
// any button of a notice pops it and then runs `onCloseCallback`. An
// event's or a campaign's terms (a bundle popup) open for agreement: the
// negative button runs `onClickNegative` when given and else pops it; the
// positive button closes every popup, then runs `onClickedPositive`.
#pragma once

#include <string>

#include "ui/popup_base.h"

namespace Velmo::App {

void OpenCreditPopup(int displayContentType);
void OpenNotationDetailPopup(int notationType, UI::Action onCloseCallback);
void OpenInformationPopup(const std::string& fromPage, UI::Action onClose, int id);
void OpenEventTermsPopup(int referenceId, UI::Action onClickedPositive, UI::Action onClickNegative, int notationType);

}  // namespace Velmo::App
