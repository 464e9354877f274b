/*
 * Decides what the card list allows, working only on the values passed in and keeping no state.
 * The view cycle and the cell state are computed afresh on each call, while ChooseForSale and
 * PickIntoDeck change the caller's list or deck. Cards are matched by id, except in the duplicate
 * check, which compares masters.
 */
#include "pages/cards/cardlist/card_list_rules.h"

#include <algorithm>

namespace Velmo::Pages::Cards {

CardViewType NextCardViewType(CardViewType current, DeckType deckType) {
  switch (current) {
    case CardViewType::Basic: return CardViewType::Param;
    // Special work decks cycle Basic, Param, Empty and back to Basic; the other kinds alternate
    // between Basic and Param.
    case CardViewType::Param: return deckType == DeckType::SpecialWork ? CardViewType::Empty : CardViewType::Basic;
    case CardViewType::Empty: return CardViewType::Basic;
  }
  return CardViewType::Basic;
}

CardCellState CellStateFor(ViewType mode, const Player::Card& card, const Player::Deck* deck, DeckType deckType,
                           std::int32_t selectedSlot, std::int32_t centerCharaId) {
  CardCellState state;
  switch (mode) {
    case ViewType::List: return state;
    case ViewType::Sell: state.enabled = !card.IsAnyLocked() && !card.IsInDeck(); return state;
    case ViewType::FromDeck: break;
  }
  if (!deck) return state;
  const std::vector<std::int32_t> ids = deck->CardIdList();
  const bool inThisDeck = std::find(ids.begin(), ids.end(), card.id) != ids.end();
  bool sameMaster = false;
  for (const Player::Card* member : deck->CardList()) {
    if (member && member->masterId == card.masterId) sameMaster = true;
  }
  // A card already in the deck stays tappable because PickIntoDeck can swap its slot. If the deck
  // holds card 7 of master 100, card 7 is enabled, card 9 of master 100 is a same-card error, and
  // a card of master 200 is enabled.
  state.enabled = inThisDeck || !sameMaster;
  state.sameCardError = !state.enabled;
  // The sign is tested before the cast, since a negative slot would turn into a huge index. This
  // rule also disables cards already in the deck, and it leaves sameCardError as it was, so the
  // two reasons stay distinguishable.
  if (deckType == DeckType::SpecialWork && selectedSlot >= 0 &&
      Player::Deck::IsSpecialIndex(static_cast<std::size_t>(selectedSlot)) && centerCharaId > 0 &&
      centerCharaId != card.Chara().id) {
    state.enabled = false;
  }
  return state;
}

bool IsChosen(const std::vector<Player::Card>& chosen, std::int32_t cardId) {
  return std::any_of(chosen.begin(), chosen.end(), [cardId](const Player::Card& c) { return c.id == cardId; });
}

SaleChoice ChooseForSale(std::vector<Player::Card>& chosen, const Player::Card& card, bool checked) {
  if (!checked) {
    const auto gone =
        std::remove_if(chosen.begin(), chosen.end(), [&](const Player::Card& c) { return c.id == card.id; });
    // Nothing matched, so unchecking a card that was not chosen reports Unchanged.
    if (gone == chosen.end()) return SaleChoice::Unchanged;
    chosen.erase(gone, chosen.end());
    return SaleChoice::Removed;
  }
  // Tested before the limit: with 20 cards chosen, checking one of them again is Unchanged, while
  // a new one is Refused.
  if (IsChosen(chosen, card.id)) return SaleChoice::Unchanged;
  if (chosen.size() >= kSellMax) return SaleChoice::Refused;
  chosen.push_back(card);
  return SaleChoice::Added;
}

void PickIntoDeck(Player::Deck& deck, std::int32_t selectedSlot, std::int32_t selectedCardId,
                  std::int32_t tappedCardId) {
  std::vector<std::int32_t> ids = deck.CardIdList();
  const auto standing = std::find(ids.begin(), ids.end(), tappedCardId);
  // The swap comes first, then the tapped card is written to its slot. With ids 11, 12, 13, slot 0
  // selected and 13 tapped, the list becomes 11, 12, 11 and then 13, 12, 11. Tapping the card
  // already in the selected slot ends with the list unchanged, because the second write restores
  // it.
  if (standing != ids.end()) *standing = selectedCardId;
  if (selectedSlot >= 0 && static_cast<std::size_t>(selectedSlot) < ids.size())
    ids[static_cast<std::size_t>(selectedSlot)] = tappedCardId;
  deck.SetCardIdList(ids);
}

}  // namespace Velmo::Pages::Cards
