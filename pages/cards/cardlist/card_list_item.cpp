/*
 * Fills card cells from the player's cards and groups them into the rows of the grid.
 * CardListItemRoot::Initialize hides the row's cells, then shows and fills one per card;
 * SwitchView and SetEditingDeck reach just the shown ones through Items. A cell keeps no separate
 * flags for checked, locked or in deck: whether the mark object is active is the state itself.
 * Awake binds the button, and the actions last given to Initialize decide what a tap does.
 */
#include "pages/cards/cardlist/card_list_item.h"

#include <algorithm>
#include <string>

#include "app/settings/appli_save_data.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Cards {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

// A mark the layout did not set counts as not shown, so IsChecked, IsLocked and IsInDeck answer
// false for it.
bool IsShown(const Engine::Handle<Engine::GameObject>& handle) {
  const Engine::GameObject* object = handle.get();
  return object && object->activeSelf();
}

// Cuts the fraction off instead of rounding: 1234.9 becomes "1234". The value has to fit a long
// long.
std::string Decimal(float value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

void CardListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardListItem>("CardListItem")
      .Field("_cardImage", &CardListItem::_cardImage)
      .Field("_button", &CardListItem::_button)
      .Field("_sellCheck", &CardListItem::_sellCheck)
      .Field("_inDeck", &CardListItem::_inDeck)
      .Field("_locked", &CardListItem::_locked)
      .Field("_viewList", &CardListItem::_viewList)
      .Field("_level", &CardListItem::_level)
      .Field("_name", &CardListItem::_name)
      .Field("_series", &CardListItem::_series)
      .Field("_param1", &CardListItem::_param1)
      .Field("_param2", &CardListItem::_param2)
      .Field("_param3", &CardListItem::_param3)
      .Field("_viewListRoot", &CardListItem::_viewListRoot)
      .Field("_errorText", &CardListItem::_errorText)
      .Field("_attributeImage", &CardListItem::_attributeImage)
      .Field("_exceedText", &CardListItem::_exceedText);
}

// Covers the same handles as RegisterLayoutType; a new handle field has to be added in both
// places, or it keeps its old target when references are remapped.
void CardListItem::RemapReferences(const Engine::ReferenceMap& map) {
  _cardImage.Remap(map);
  _button.Remap(map);
  _sellCheck.Remap(map);
  _inDeck.Remap(map);
  _locked.Remap(map);
  for (auto& view : _viewList) view.Remap(map);
  _level.Remap(map);
  _name.Remap(map);
  _series.Remap(map);
  _param1.Remap(map);
  _param2.Remap(map);
  _param3.Remap(map);
  _viewListRoot.Remap(map);
  _errorText.Remap(map);
  _attributeImage.Remap(map);
  _exceedText.Remap(map);
}

void CardListItem::Awake() {
  // Once per view: a recycled cell keeps its listeners and runs the actions
  // of the card it was last given.
  UI::ButtonBase* button = _button.get();
  // A cell without a button still shows its card but reacts to no tap.
  if (!button) return;
  const Engine::Handle<CardListItem> self(this);
  button->onClick.AddListener([self] {
    if (CardListItem* cell = self.get()) cell->OnClicked();
  });
  button->onLongTap.AddListener([self] {
    if (CardListItem* cell = self.get()) cell->OnLongTouched();
  });
}

// Leaves the sale mark, the enabled state, the error text and the visible view as they were.
// Whoever reuses a cell sets those afterwards, as the list page does.
void CardListItem::Initialize(const Player::Card& card, bool /*isOtherPlayer*/, Action onClicked,
                              Action onLongTouched) {
  const ::DTO::DTOCard master = card.Master();
  const auto& switched = App::AppliSaveData::switchedExceedViewCardIds();
  // A card with exceed 2 whose master has a special picture shows that picture, unless the
  // player's switched list holds this card's id.
  const bool exceeded = card.exceed > 0 && master.hasSpecial == 1 &&
                        std::find(switched.begin(), switched.end(), card.id) == switched.end();
  if (Engine::Image* image = _cardImage.get())
    App::SpriteUtils::SetSpriteCard(::EnumList::SpriteType::CardS, std::to_string(card.masterId), image, exceeded,
                                    nullptr);
  _card = card;
  _onClicked = std::move(onClicked);
  _onLongTouched = std::move(onLongTouched);
  SetText(_level, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_level, {card.Level()}));
  SetText(_name, card.Name());
  SetText(_series, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_series, {card.Series()}));
  if (Engine::Text* exceed = _exceedText.get()) {
    // Set in both directions, since a reused cell may still carry the badge of its last card. At 0
    // the old text stays, but hidden.
    exceed->gameObject()->SetActive(card.exceed >= 1);
    if (card.exceed >= 1)
      exceed->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_badge_limit, {card.exceed});
  }
  SetText(_param1, Decimal(card.GetAttributeValue(Player::AttributeType::Berry)));
  SetText(_param2, Decimal(card.GetAttributeValue(Player::AttributeType::Mint)));
  SetText(_param3, Decimal(card.GetAttributeValue(Player::AttributeType::Citrus)));
  // The card's own answer; SetEditingDeck may replace it later with that of a deck being edited.
  SetInDeck(card.IsInDeck());
  SetShown(_locked, card.IsAnyLocked());
  if (UI::CardAttributeImage* attribute = _attributeImage.get()) attribute->Initialize(master.attribute);
}

void CardListItem::OnClicked() {
  // A copy: the action may hand this cell to another card.
  if (Action action = _onClicked) action(*this);
}

void CardListItem::OnLongTouched() {
  // Copied as in OnClicked: if the action fills this cell again, the member is replaced while the
  // copy is still running.
  if (Action action = _onLongTouched) action(*this);
}

// The position in _viewList is compared with the enum's value: value 1 among three views shows the
// second and hides the others. A value past the end hides them all.
void CardListItem::SwitchView(CardViewType type) {
  for (std::size_t i = 0; i < _viewList.size(); ++i)
    SetShown(_viewList[i], static_cast<std::int32_t>(i) == static_cast<std::int32_t>(type));
}

void CardListItem::ShowErrorText(const std::string& text) {
  SetText(_errorText, text);
  // The message takes the place of the card's details, so their common root is hidden, whichever
  // view is chosen. SwitchView's choice survives underneath.
  SetShown(_viewListRoot, false);
}

void CardListItem::HideErrorText() {
  // The text object stays active and is merely emptied.
  SetText(_errorText, "");
  SetShown(_viewListRoot, true);
}

bool CardListItem::IsChecked() const { return IsShown(_sellCheck); }
void CardListItem::SetChecked(bool checked) { SetShown(_sellCheck, checked); }
bool CardListItem::IsLocked() const { return IsShown(_locked); }
// Tells what the cell displays: after SetEditingDeck that is the edited deck and not the card's
// own record.
bool CardListItem::IsInDeck() const { return IsShown(_inDeck); }
void CardListItem::SetInDeck(bool inDeck) { SetShown(_inDeck, inDeck); }

bool CardListItem::IsEnabled() const {
  const UI::ButtonBase* button = _button.get();
  // Without a button the cell counts as disabled.
  return button && button->IsEnable();
}

void CardListItem::SetEnabled(bool enabled) {
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(enabled);
}

// The row ---------------------------------------------------------------------------

void CardListItemRoot::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardListItemRoot>("CardListItemRoot")
      .Field("_itemObjects", &CardListItemRoot::_itemObjects);
}

void CardListItemRoot::Initialize(int /*row*/, const std::vector<const Player::Card*>& cards,
                                  const CardListItem::Action& onClicked, const CardListItem::Action& onLongTouched) {
  // All cells go off first because a reused row may have shown more cards. With five cards in rows
  // of two, the last row fills one cell and the other must not keep its old card.
  for (auto& item : _itemObjects) {
    if (CardListItem* cell = item.get()) cell->gameObject()->SetActive(false);
  }
  // Stops at the shorter of the two lists, so cards beyond the row's cells are ignored.
  for (std::size_t i = 0; i < cards.size() && i < _itemObjects.size(); ++i) {
    CardListItem* cell = _itemObjects[i].get();
    // A missing cell or card leaves its place hidden; the cards after it do not move up.
    if (!cell || !cards[i]) continue;
    cell->gameObject()->SetActive(true);
    cell->Initialize(*cards[i], false, onClicked, onLongTouched);
  }
}

void CardListItemRoot::SwitchView(CardViewType type) {
  for (CardListItem* cell : Items()) cell->SwitchView(type);
}

void CardListItemRoot::SetEditingDeck(const Player::Deck& deck) {
  const std::vector<std::int32_t> ids = deck.CardIdList();
  // Writes the mark either way, so a card taken out of the deck loses it.
  for (CardListItem* cell : Items()) cell->SetInDeck(std::find(ids.begin(), ids.end(), cell->card().id) != ids.end());
}

std::vector<CardListItem*> CardListItemRoot::Items() const {
  std::vector<CardListItem*> shown;
  for (const auto& item : _itemObjects) {
    CardListItem* cell = item.get();
    // Hidden cells still hold the card they had before, so reading them would bring back cards
    // that are no longer in the row.
    if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell);
  }
  return shown;
}

}  // namespace Velmo::Pages::Cards
