// BaseDeckItemSlot: one card slot of a deck view. A tap runs the slot's
// click action; a long tap on a slot of the player's own deck that holds a
// card opens that card's detail popup. The lesson and work deck views
// derive their slots from it and choose what `SwitchView` shows; the base
// shows the view of that kind from its list and hides the others.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "player/records/card.h"
#include "ui/button_base.h"

namespace Velmo::App {

// The views of a card cell.
enum class CardViewType : int { Basic = 0, Param = 1, Empty = 2 };

class BaseDeckItemSlot : public Engine::ComponentBase<BaseDeckItemSlot> {
 public:
  using ClickedAction = std::function<void()>;

  static void RegisterLayoutType();
  // `card` is none for an empty slot; `isOtherDeck` when the deck is
  // another player's. The slot index is for the derived slots.
  virtual void Initialize(int slotIndex, const std::optional<Player::Card>& card, bool isOtherDeck,
                          ClickedAction onClicked);
  virtual void SwitchView(CardViewType view);
  void OnClicked();
  void OnLongTap();

  const std::optional<Player::Card>& card() const { return _card; }
  bool isOtherDeck() const { return _isOtherDeck; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

  // Set by the layout; the derived slots register them under their own
  // type name too.
  Engine::Handle<UI::ButtonBase> _button;
  std::vector<Engine::Handle<Engine::GameObject>> _viewList;  // by CardViewType

 private:
  ClickedAction _onClickedCallback;
  std::optional<Player::Card> _card;
  bool _isOtherDeck = false;
  bool _connected = false;
};

}  // namespace Velmo::App
