// The card cell of the card list (and of the team slots of other pages):
// the small picture, level, name, series, the three parameters, the
// limit-break badge and the marks for sale choice, team and lock. A
// disabled cell ignores taps. CardListItemRoot is one row of the list's
// grid, two cells side by side.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "pages/cards/cardlist/card_list_rules.h"
#include "player/records/card.h"
#include "player/records/deck.h"
#include "ui/button_base.h"
#include "ui/card_attribute_image.h"

namespace Velmo::Pages::Cards {

class CardListItem : public Engine::ComponentBase<CardListItem> {
 public:
  using Action = std::function<void(CardListItem&)>;

  // Set by the layout.
  Engine::Handle<Engine::Image> _cardImage;
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::GameObject> _sellCheck;
  Engine::Handle<Engine::GameObject> _inDeck;
  Engine::Handle<Engine::GameObject> _locked;
  std::vector<Engine::Handle<Engine::GameObject>> _viewList;  // one per CardViewType, by its value
  Engine::Handle<Engine::Text> _level;
  Engine::Handle<Engine::Text> _name;
  Engine::Handle<Engine::Text> _series;
  Engine::Handle<Engine::Text> _param1;
  Engine::Handle<Engine::Text> _param2;
  Engine::Handle<Engine::Text> _param3;
  Engine::Handle<Engine::GameObject> _viewListRoot;
  Engine::Handle<Engine::Text> _errorText;
  Engine::Handle<UI::CardAttributeImage> _attributeImage;
  Engine::Handle<Engine::Text> _exceedText;

  static void RegisterLayoutType();

  // Shows `card`; the actions run with this cell on a tap and a long press
  // (either may be empty). The other-player flag is not used by the cell.
  void Initialize(const Player::Card& card, bool isOtherPlayer, Action onClicked, Action onLongTouched);
  // Bound to the cell button's tap and long tap.
  void OnClicked();
  void OnLongTouched();
  void SwitchView(CardViewType type);
  void ShowErrorText(const std::string& text);
  void HideErrorText();

  const Player::Card& card() const { return _card; }
  bool IsChecked() const;
  void SetChecked(bool checked);
  bool IsLocked() const;
  bool IsInDeck() const;
  void SetInDeck(bool inDeck);
  bool IsEnabled() const;
  void SetEnabled(bool enabled);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  Player::Card _card;
  Action _onClicked;
  Action _onLongTouched;
};

class CardListItemRoot : public Engine::ComponentBase<CardListItemRoot, Engine::ListViewCell> {
 public:
  static constexpr const char* TUTORIAL_TAG_FORMAT = "card_list_detail_{0:D2}";

  // Set by the layout: the row's cells, left to right.
  std::vector<Engine::Handle<CardListItem>> _itemObjects;

  static void RegisterLayoutType();

  // Row `row` shows `cards` (at most one per cell); the other cells hide.
  void Initialize(int row, const std::vector<const Player::Card*>& cards, const CardListItem::Action& onClicked,
                  const CardListItem::Action& onLongTouched);
  void SwitchView(CardViewType type);
  // Each shown cell's team mark: whether `deck` holds its card.
  void SetEditingDeck(const Player::Deck& deck);
  // The shown cells.
  std::vector<CardListItem*> Items() const;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& item : _itemObjects) item.Remap(map);
  }
};

}  // namespace Velmo::Pages::Cards
