// Where the card list leads: the card detail page and the card popup of
// one owned card, the sort popup, and the deck editor's parameter when the
// list was opened for a team slot.
#pragma once

#include <functional>

#include "app/navigation/card_list_param.h"
#include "app/settings/saved_play_records.h"
#include "framework/scene/transition_events.h"
#include "player/records/card.h"

namespace Velmo::Pages::Cards {

// The card detail page "carddetail" with history, on the card wipe.
void OpenCardDetailPage(const Player::Card& card);
// The card popup over the list (a long press).
void OpenCardDetailPopup(const Player::Card& card);
// The sort popup on `sort`; `onDecided` gets the setting the player
// confirmed. Cancelling changes nothing.
void OpenCardSortPopup(const App::CardSort& sort, std::function<void(const App::CardSort&)> onDecided);
// The shop's purchase popup for the card box extension of that shop row;
// `onBought` runs after a purchase.
void OpenCardBoxPurchase(int shopInventoryId, const std::function<void()>& onBought);
// Leaving for the deck editor: it comes back on the deck being edited.
void HandDeckBack(const Game::HandlerParam& param, App::CardListParam::DeckType deckType, int deckIndex);

}  // namespace Velmo::Pages::Cards
