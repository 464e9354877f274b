// The title's refund button and everything behind it: the player's refund
// state from the server, the choice of language, the refund terms, one of
// the three forms, the application and its confirmation. The title page
// lends the flow what belongs to it (its state for the visit, its terms
// popup, its resource-version step, its error state) through `RefundTitle`
// and calls `OnClickRegisterRefund` from its refund button.
//
// Every wait ends: a failed settings file, session, state, country list or
// application hides the connecting indicator, and the API client's error
// policy (or the title's error dialog) tells the player; the popups below
// keep their buttons.
#pragma once

#include <functional>
#include <memory>

#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

struct RefundTitle {
  // The language chosen in this title visit (the title's `_refundLanguage`).
  std::shared_ptr<int> refundLanguage = std::make_shared<int>(1);
  // The title's refund terms in a document language (1 or 2): the two
  // document openers for its buttons and the action after agreement.
  std::function<void(int language, UI::Action onClickTerm, UI::Action onClickPolicy, UI::Action agree)>
      openRefundPolicy;
  // The title's resource-version request; runs `next` once it succeeded.
  // Without one the flow goes on at once.
  std::function<void(UI::Action next)> sendResourceVersion;
  // The title's change to its error state (after the download-error dialog).
  UI::Action toErrorState;
};

// The refund button: the registration-ended notice after the refund term,
// nothing outside it, the no-diamond notice without an account, else the
// player's refund state.
void OnClickRegisterRefund(const RefundTitle& title);

// The steps, for the title's own calls.
void GetRepaymentInfo(const RefundTitle& title);
void OpenRefundLanguageSelectionPopup(const RefundTitle& title);
// The form of the chosen language (the action after the terms).
void OpenRefundForm(const RefundTitle& title);

}  // namespace Velmo::Pages::Title
