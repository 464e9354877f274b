// The parameter of the card list page "cardlist": what the list is opened
// for. Every entry uses the card wipe between the pages.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/records/deck.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

// The deck editor's working copies of the decks of one kind. The editor and
// the card list it opens for a slot hold the same list: a card chosen in the
// list is in the editor's copy when it comes back.
using EditingDeckList = std::vector<std::shared_ptr<Player::Deck>>;

class CardListParam : public UI::SceneChangeParam {
 public:
  enum class ViewType : std::int32_t { List = 0, FromDeck = 1, Sell = 2 };
  // The kind of deck a slot is picked for.
  enum class DeckType : std::int32_t { Lesson = 0, Work = 1, SpecialWork = 2 };

  CardListParam() { changeSceneMask = "card"; }

  ViewType viewType = ViewType::List;
  // For FromDeck: the slot being filled, the owned card standing in it now
  // (0 for an empty slot), and which deck of the editing list it belongs to.
  std::int32_t selectedSlot = 0;
  std::int32_t selectedCardId = 0;
  std::int32_t selectedDeckIndex = 0;
  std::shared_ptr<EditingDeckList> editingDeckList;
  DeckType deckType = DeckType::Lesson;
};

}  // namespace Velmo::App
