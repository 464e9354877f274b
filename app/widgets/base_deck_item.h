// BaseDeckItem: one deck view inside a deck carousel (the carousel keeps
// two, the centre one and the side one, and fills them in turn). It fills
// its slot views from the deck's cards; a slot's tap reports the slot index
// and the card there (none for an empty slot). LessonDeckItem shows a mask
// while a lesson uses the deck, WorkDeckItem while a work runs; the work
// slots themselves know which of them the player's level has opened.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/widgets/base_deck_item_slot.h"
#include "player/records/deck.h"

namespace Velmo::App {

class BaseDeckItem : public Engine::ComponentBase<BaseDeckItem> {
 public:
  using TapAction = std::function<void(int slotIndex, const std::optional<Player::Card>& card)>;

  static void RegisterLayoutType();

  void Initialize(std::shared_ptr<Player::Deck> deck, int eventId, bool isOtherDeck, TapAction onTap);
  // Fills the slots from the stored deck.
  virtual void Initialize();
  // `SwitchView` on every slot that holds a card.
  void SwitchItemView(CardViewType view);

  const std::shared_ptr<Player::Deck>& deck() const { return _deck; }
  const std::vector<Engine::Handle<BaseDeckItemSlot>>& slotList() const { return _slotList; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  // The slots in order; slots past the deck's size are hidden.
  void FillSlots();
  std::vector<Engine::Handle<BaseDeckItemSlot>> _slotList;
  Engine::Handle<Engine::GameObject> _mask;  // the busy mask of the derived views
  std::shared_ptr<Player::Deck> _deck;
  TapAction _onTap;
  int _eventId = 0;
  bool _isOtherDeck = false;
};

class LessonDeckItem : public Engine::ComponentBase<LessonDeckItem, BaseDeckItem> {
 public:
  static void RegisterLayoutType();
  using BaseDeckItem::Initialize;
  void Initialize() override;
};

class WorkDeckItem : public Engine::ComponentBase<WorkDeckItem, BaseDeckItem> {
 public:
  static void RegisterLayoutType();
  using BaseDeckItem::Initialize;
  void Initialize() override;
};

}  // namespace Velmo::App
