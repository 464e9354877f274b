// WorkDeckItemSlot: one slot of a work team on the deck page: the card
// cell of the card that fills it, or the empty look with its plus. A slot
// the player's level has not opened yet shows the lock mask with the level
// that opens it and takes no tap; so does every slot of another player's
// team, which shows what it holds and nothing to add.
#pragma once

#include <optional>

#include "app/widgets/base_deck_item_slot.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pages/cards/cardlist/card_list_item.h"

namespace Velmo::Pages::Cards {

class WorkDeckItemSlot : public Engine::ComponentBase<WorkDeckItemSlot, App::BaseDeckItemSlot> {
 public:
  static void RegisterLayoutType();

  void Initialize(int slotIndex, const std::optional<Player::Card>& card, bool isOtherDeck,
                  ClickedAction onClicked) override;
  void SwitchView(App::CardViewType view) override;

  bool isLocked() const { return _lockedMask && _lockedMask->activeSelf(); }
  CardListItem* cardItem() const { return _cardItem.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  // Set by the layout.
  Engine::Handle<Engine::GameObject> _slot;
  Engine::Handle<Engine::GameObject> _lockedMask;
  Engine::Handle<Engine::Text> _lockedDescription;
  Engine::Handle<CardListItem> _cardItem;
  Engine::Handle<Engine::Image> _plusImage;
};

}  // namespace Velmo::Pages::Cards
