// The openers of the potential board's popups. The open-piece popup's
// positive button and the diamond popup's run the given actions and leave
// the stack to the board; the reward popup, once its animation has ended,
// gives way to the play popup on a tap.
#pragma once

#include "ui/popup_base.h"

namespace Velmo::Pages::Cards {

class PotentialPieceRules;

void OpenPotentialOpenPiecePopup(const PotentialPieceRules& piece, UI::Action onUseCurrency,
                                 UI::Action onClickedPositive);
void OpenPotentialUseCurrencyPopup(const PotentialPieceRules& piece, UI::Action onClickedPositive);
void OpenPotentialRewardPopup(const PotentialPieceRules& piece, UI::Action onPlay);
void OpenPotentialPlayRewardPopup(const PotentialPieceRules& piece, UI::Action onPlay);

}  // namespace Velmo::Pages::Cards
