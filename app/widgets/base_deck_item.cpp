/*
 * Fills a row of slot views from a deck and, in the derived views, switches the busy mask. The
 * four-argument Initialize stores its arguments first and then calls the virtual Initialize(),
 * which reads them; a derived view fills the slots there and sets its mask afterwards. Taps travel
 * back from a slot through a closure to the stored action.
 */
#include "app/widgets/base_deck_item.h"

#include "engine/ui/component_registry.h"
#include "player/logic/running_status.h"

namespace Velmo::App {

void BaseDeckItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<BaseDeckItem>("BaseDeckItem")
      .Field("_slotList", &BaseDeckItem::_slotList)
      .Field("_mask", &BaseDeckItem::_mask);
}

void LessonDeckItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonDeckItem>("LessonDeckItem")
      .Field("_slotList", &LessonDeckItem::_slotList)
      .Field("_mask", &LessonDeckItem::_mask);
}

void WorkDeckItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkDeckItem>("WorkDeckItem")
      .Field("_slotList", &WorkDeckItem::_slotList)
      .Field("_mask", &WorkDeckItem::_mask);
}

void BaseDeckItem::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& slot : _slotList) slot.Remap(map);
  _mask.Remap(map);
}

void BaseDeckItem::Initialize(std::shared_ptr<Player::Deck> deck, int eventId, bool isOtherDeck, TapAction onTap) {
  _deck = std::move(deck);
  _eventId = eventId;
  _isOtherDeck = isOtherDeck;
  _onTap = std::move(onTap);
  Initialize();
}

void BaseDeckItem::Initialize() { FillSlots(); }

// With 5 slots and 3 ids, slots 0 to 2 are shown and filled while 3 and 4 are hidden. Without a
// deck the id list is empty, so all slots are hidden.
void BaseDeckItem::FillSlots() {
  const std::vector<std::int32_t> ids = _deck ? _deck->CardIdList() : std::vector<std::int32_t>{};
  const std::vector<const Player::Card*> cards = _deck ? _deck->CardList() : std::vector<const Player::Card*>{};
  Engine::Handle<BaseDeckItem> self(this);
  for (std::size_t i = 0; i < _slotList.size(); ++i) {
    BaseDeckItemSlot* slot = _slotList[i].get();
    if (!slot) continue;
    slot->gameObject()->SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    // An id the card list does not hold reads as an empty slot.
    std::optional<Player::Card> card;
    // Ids and cards are matched by position; an id of 0 or a null card leaves the slot shown but
    // empty.
    if (ids[i] > 0 && i < cards.size() && cards[i]) card = *cards[i];
    const int index = static_cast<int>(i);
    // The closure keeps its own copy of the card, and reaches the view through a handle that is
    // checked at tap time instead of a raw pointer.
    slot->Initialize(index, card, _isOtherDeck, [self, index, card] {
      BaseDeckItem* view = self.get();
      if (view && view->_onTap) view->_onTap(index, card);
    });
  }
}

void BaseDeckItem::SwitchItemView(CardViewType view) {
  const std::vector<std::int32_t> ids = _deck ? _deck->CardIdList() : std::vector<std::int32_t>{};
  // Both bounds are needed, since the layout may have more slots than the deck has ids, or fewer.
  for (std::size_t i = 0; i < _slotList.size() && i < ids.size(); ++i) {
    if (BaseDeckItemSlot* slot = _slotList[i].get(); slot && ids[i] > 0) slot->SwitchView(view);
  }
}

void LessonDeckItem::Initialize() {
  FillSlots();
  // Without a deck the mask is switched off, and testing that first keeps deckNo from being read
  // through null.
  if (Engine::GameObject* mask = _mask.get()) mask->SetActive(_deck && Logic::IsValidLessonStatus(_deck->deckNo));
}

void WorkDeckItem::Initialize() {
  FillSlots();
  // Casting a null deck gives null, so this needs no check of its own; the deck's type picks which
  // status query runs below.
  const bool special = dynamic_cast<const Player::SpecialWorkDeck*>(_deck.get()) != nullptr;
  if (Engine::GameObject* mask = _mask.get()) {
    mask->SetActive(_deck && (special ? Logic::HasAnyValidSpecialWorkStatus() : Logic::HasAnyValidWorkStatus(0)));
  }
}

}  // namespace Velmo::App
