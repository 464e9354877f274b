// The parameter of the card list page "cardlist": what the list is opened
// for. Every entry uses the card wipe between the pages.
#pragma once

#include <cstdint>

#include "app/navigation/deck_param.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

// The deck page's working copies of one carousel's decks (deck_param.h).
using EditingDeckList = DeckList;

class CardListParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "cardlist";
  enum class ViewType : std::int32_t { List = 0, FromDeck = 1, Sell = 2 };
  // The kind of deck a slot is picked for.
  using DeckType = Player::DeckType;

  CardListParam() { changeSceneMask = "card"; }

  ViewType viewType = ViewType::List;

  // FromDeck: the deck page's carousel being edited (shared with it), the
  // deck and slot the pick is for and the card now in that slot (0: empty).
  Player::DeckType deckType = Player::DeckType::Lesson;
  std::int32_t selectedCardId = 0;
  std::int32_t selectedSlot = 0;
  std::int32_t selectedDeckIndex = 0;
  App::SharedDeckList editingDeckList;
};

}  // namespace Velmo::App
