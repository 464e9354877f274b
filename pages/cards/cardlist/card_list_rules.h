// The rules of the card list that need no page: which cell may be tapped
// in each mode, the sale choice with its limit, a card picked into a team
// slot, and the cycle of the cell views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/navigation/card_list_param.h"
#include "player/records/card.h"
#include "player/records/deck.h"

namespace Velmo::Pages::Cards {

using ViewType = App::CardListParam::ViewType;
using DeckType = App::CardListParam::DeckType;

// What a cell shows: the card, its parameters, or (special work decks only)
// nothing but the picture.
enum class CardViewType : std::int32_t { Basic = 0, Param = 1, Empty = 2 };

inline constexpr std::size_t kMaxColumn = 2;  // cards per row
inline constexpr std::size_t kSellMax = 20;   // cards one sale may take

// Rows of a grid of `cards` cards.
inline int NumberOfRows(std::size_t cards) { return static_cast<int>((cards + kMaxColumn - 1) / kMaxColumn); }

// The view after `current` when the player presses the view switch.
CardViewType NextCardViewType(CardViewType current, DeckType deckType);

struct CardCellState {
  bool enabled = true;
  bool sameCardError = false;  // the deck holds another card of this master
};

// Where a card may be tapped. `deck` is the deck whose slot is being filled
// (FromDeck only; none leaves every cell enabled); `centerCharaId` is the
// current event's centre member, 0 for none.
CardCellState CellStateFor(ViewType mode, const Player::Card& card, const Player::Deck* deck, DeckType deckType,
                           std::int32_t selectedSlot, std::int32_t centerCharaId);

enum class SaleChoice { Added, Removed, Unchanged, Refused };

// The player checked (or unchecked) `card` in the sale mode: the choice
// keeps the order of choosing and takes at most kSellMax cards.
SaleChoice ChooseForSale(std::vector<Player::Card>& chosen, const Player::Card& card, bool checked);
bool IsChosen(const std::vector<Player::Card>& chosen, std::int32_t cardId);

// `tappedCardId` goes into `selectedSlot`; when it stood in another slot of
// the deck, the card leaving the chosen slot (`selectedCardId`, 0 for none)
// takes that slot.
void PickIntoDeck(Player::Deck& deck, std::int32_t selectedSlot, std::int32_t selectedCardId,
                  std::int32_t tappedCardId);

}  // namespace Velmo::Pages::Cards
