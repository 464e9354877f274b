// The openers of the sale popups, for the card pages that sell. The sale
// popup lists what the cards yield; its positive button runs the sale at
// once, or, when a card of rarity 3 or higher is among them, first puts the
// confirmation of every card in its place, whose positive button sells.
// Negative buttons pop. The completed popup lists the rewards and runs the
// action on any button.
#pragma once

#include <vector>

#include "player/records/card.h"
#include "player/records/progress.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Cards {

void OpenCardSellPopup(const std::vector<Player::Card>& cards, UI::Action sellAction);
void OpenCardSellCompletedPopup(const std::vector<Logic::Reward>& rewards, UI::Action onClicked);

}  // namespace Velmo::Pages::Cards
