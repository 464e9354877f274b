// The openers of the card popups. The level-up popup hands the enhance
// points to use, the limit-break popup the owned cards to spend (none: a
// break by items); both stay open until their opener clears the stack. A
// card at its cap, or at the most limit breaks, gets a message instead. The
// card popup shows owned cards, or previews of card masters, and opens the
// detail page; pages of other folders open it through the popup manager
// (PopupManager::OpenCardDetailPopup), where RegisterCardDetailPageTypes
// registers it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "player/records/card.h"

namespace Velmo::Pages::Cards {

void OpenCardEnhancePopup(const Player::Card& card, std::function<void(int points)> onClickedPositive);
void OpenCardExceedPopup(const Player::Card& card,
                         std::function<void(const std::vector<std::int32_t>& cardIds)> onClickedPositive);
void OpenCardDetailPopup(const std::vector<std::int32_t>& masterCardIds, int index);
void OpenCardDetailPopup(std::vector<Player::Card> cardList, int index);

}  // namespace Velmo::Pages::Cards
