// The openers of the home page's appeal, birthday and promotion popups
// (bundle popups). The appeal opener downloads the appeal's pictures first;
// the popup sets the parameter's `IsDoingTransition` when the player took
// one of its links. The birthday and promotion popups' button pops them,
// then runs the negative action; the promotion's left offer runs
// `eventAction`. An opener that cannot open its popup (the bundle popups
// not loaded, a layout without the popup's class, pictures that do not
// arrive) still runs the caller's closing action, so the entry chain and
// the routines that wait on it go on.
#pragma once

#include <memory>

#include "ui/popup_base.h"

namespace Velmo::Pages::Home {

struct MyPageAppealPopupParam;

void OpenMyPageAppealPopup(std::shared_ptr<MyPageAppealPopupParam> param);
void OpenMypageBirthdayPopup(UI::Action negativeAction);
void OpenMypagePromotionPopup(UI::Action eventAction, UI::Action negativeAction);

}  // namespace Velmo::Pages::Home
