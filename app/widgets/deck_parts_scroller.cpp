/*
 * Fills a two-view swipe carousel with decks and keeps the panels under it in step with the deck
 * in the centre. Create stores the shared deck list and hooks the carousel's callbacks, so it must
 * run before InitialAndUpdateUI, which starts the carousel and selects the first deck to show.
 * From then on the carousel drives the flow: the side callback only draws a view, while the centre
 * callback also moves _currentIndex and _currentItem and refreshes dots, buttons, totals, bonus
 * and name. Slot taps come back through OnClickedCard, which passes that list to the card list
 * page.
 */
#include "app/widgets/deck_parts_scroller.h"

#include <cmath>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_list_param.h"
#include "app/shell/config.h"
#include "engine/core/game_object.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/running_status.h"
#include "ui/text_base.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Direction = UI::SwapObjectConstroller::Direction;

namespace {

// A total as a whole number; a total that is not a number shows 0.
std::string PlainNumber(float value) { return std::isfinite(value) ? std::to_string(std::llround(value)) : "0"; }

}  // namespace

// The layout names the kind of decks the carousel edits.
void DeckPartsScroller::RegisterLayoutType() {
  using S = DeckPartsScroller;
  Engine::ComponentRegistry::Register<S>("DeckPartsScroller")
      .Field("_swapObjectConstroller", &S::_swapObjectConstroller)
      .Field("_deckType", &S::_deckType)
      .Field("_sliderDot", &S::_sliderDot)
      .Field("_nextArrow", &S::_nextArrow)
      .Field("_prevArrow", &S::_prevArrow)
      .Field("_specialBonusRoot", &S::_specialBonusRoot)
      .Field("_specialBonusText", &S::_specialBonusText)
      .Field("_attributeImage", &S::_attributeImage)
      .Field("_recommendButton", &S::_recommendButton)
      .Field("_editButton", &S::_editButton)
      .Field("_attributeValueTexts", &S::_attributeValueTexts)
      .Field("_deckNameText", &S::_deckNameText);
}

// Covers _currentItem too, although it is not a layout field. A handle member added to the class
// needs its own line here.
void DeckPartsScroller::RemapReferences(const Engine::ReferenceMap& map) {
  _swapObjectConstroller.Remap(map);
  _sliderDot.Remap(map);
  _nextArrow.Remap(map);
  _prevArrow.Remap(map);
  _specialBonusRoot.Remap(map);
  _specialBonusText.Remap(map);
  _attributeImage.Remap(map);
  _recommendButton.Remap(map);
  _editButton.Remap(map);
  for (auto& text : _attributeValueTexts) text.Remap(map);
  _deckNameText.Remap(map);
  _currentItem.Remap(map);
}

void DeckPartsScroller::Create(SharedDeckList decks, int defaultIndex, RefreshAction refresh, bool isReadOnly,
                               int eventId) {
  // A null list becomes an empty one, so the other methods can dereference _deckList without a
  // check.
  _deckList = decks ? std::move(decks) : std::make_shared<DeckList>();
  _isReadOnly = isReadOnly;
  _eventId = eventId;
  _refresh = std::move(refresh);
  const int count = static_cast<int>(_deckList->size());
  _indexList.clear();
  // The ids given to the carousel are the list positions themselves, so an id that comes back in a
  // callback is used directly as a deck index.
  for (int i = 0; i < count; ++i) _indexList.push_back(i);
  // An index outside the list shows the first deck.
  _initialIndex = defaultIndex >= 0 && defaultIndex < count ? defaultIndex : 0;
  // Set before the carousel selects anything, so GetCurrentDeck already answers with the starting
  // deck between Create and InitialAndUpdateUI.
  _currentIndex = _initialIndex;
  ConnectArrows();
  UI::SwapObjectConstroller* carousel = _swapObjectConstroller.get();
  if (!carousel) return;
  Engine::Handle<DeckPartsScroller> self(this);
  // Assigned, not added, so a repeated Create replaces the callbacks. They hold a handle instead
  // of a bare this and do nothing once it yields no component.
  carousel->updateSideMember = [self](int index, Engine::GameObject* view) {
    if (DeckPartsScroller* s = self.get()) s->UpdateSideMember(index, view);
  };
  carousel->updateCurrentMember = [self](int index, Engine::GameObject* view) {
    if (DeckPartsScroller* s = self.get()) s->UpdateCurrentMember(index, view);
  };
  carousel->set_playSwitchSEId(0);
}

void DeckPartsScroller::ConnectArrows() {
  // Create may run again with another list, but AddListener adds to what is there: without this
  // flag one click would then step twice.
  if (_arrowsConnected) return;
  _arrowsConnected = true;
  Engine::Handle<DeckPartsScroller> self(this);
  const auto connect = [&self](const Engine::Handle<Engine::GameObject>& arrow, bool next) {
    UI::ButtonBase* button = arrow ? arrow->GetComponent<UI::ButtonBase>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self, next] {
      if (DeckPartsScroller* s = self.get()) s->ScrollButton(next);
    });
  };
  connect(_nextArrow, true);
  connect(_prevArrow, false);
}

void DeckPartsScroller::InitialAndUpdateUI() {
  if (UI::SwapObjectConstroller* carousel = _swapObjectConstroller.get()) {
    carousel->Initialize(_indexList, 0);
    // Initialize resets the sound; this carousel switches silently.
    carousel->set_playSwitchSEId(0);
    // A swipe that starts on a slot is no long press on it: the card's
    // popup would open under the moving finger.
    Engine::Handle<DeckPartsScroller> self(this);
    for (const auto& handle : carousel->_swapObjectDelegate) {
      UI::SwapObjectDelegate* delegate = handle.get();
      if (!delegate) continue;
      // The handler already set is captured before it is replaced and runs after the cancel, so
      // the drag still starts as it did.
      delegate->swapBegin = [self, begin = delegate->swapBegin](Engine::PointerEventData& data) {
        if (DeckPartsScroller* s = self.get()) s->CancelSlotLongTaps();
        if (begin) begin(data);
      };
    }
  }
  const int count = static_cast<int>(_deckList->size());
  if (SliderDot* dots = _sliderDot.get()) dots->Initialize(count);
  SetShown(_sliderDot, count > 1);
  SetShown(_nextArrow, count > 1);
  SetShown(_prevArrow, count > 1);
  // With no decks there is no id to select, so the centre callback is not asked for and the panels
  // keep what they had.
  if (count == 0) return;
  // Selects the starting deck from Create, not _currentIndex: calling this method again goes back
  // to it, whereas SelectCurrentId keeps the place.
  if (UI::SwapObjectConstroller* carousel = _swapObjectConstroller.get()) carousel->SelectId(_initialIndex);
}

std::shared_ptr<Player::Deck> DeckPartsScroller::GetCurrentDeck() const {
  // The sign test runs before the converted index is used, as a negative index turns into a huge
  // unsigned one. An empty list gives null, which the panel updates check for.
  const auto index = static_cast<std::size_t>(_currentIndex);
  return _currentIndex >= 0 && index < _deckList->size() ? (*_deckList)[index] : nullptr;
}

void DeckPartsScroller::CancelSlotLongTaps() {
  UI::SwapObjectConstroller* carousel = _swapObjectConstroller.get();
  if (!carousel) return;
  // The finger may be on either view while they move, so the slots of both are cancelled.
  for (Engine::GameObject* view : {carousel->currentScrollObj(), carousel->sideScrollObj()}) {
    BaseDeckItem* item = view ? view->GetComponent<BaseDeckItem>() : nullptr;
    if (!item) continue;
    for (const auto& slot : item->slotList()) {
      UI::ButtonBase* button = slot ? slot->gameObject()->GetComponent<UI::ButtonBase>() : nullptr;
      if (button) button->CancelLongTap();
    }
  }
}

void DeckPartsScroller::SelectCurrentId() {
  // A list rebuilt meanwhile may be shorter.
  if (_deckList->empty()) return;
  // With index 4 and a list now holding 3 decks, 4 >= 3 sends the carousel back to deck 0.
  if (_currentIndex >= static_cast<int>(_deckList->size())) _currentIndex = 0;
  if (UI::SwapObjectConstroller* carousel = _swapObjectConstroller.get()) carousel->SelectId(_currentIndex);
}

void DeckPartsScroller::ScrollButton(bool next) {
  if (UI::SwapObjectConstroller* carousel = _swapObjectConstroller.get())
    carousel->OnClickButtonMove(next ? Direction::LEFT : Direction::RIGHT);
}

// The mode is kept here and not in a view, so DrawItem can give the same mode to whichever view it
// fills next.
void DeckPartsScroller::ViewChange() {
  switch (_cardViewType) {
    case CardViewType::Basic: _cardViewType = CardViewType::Param; break;
    case CardViewType::Param:
      _cardViewType = _deckType == Player::DeckType::SpecialWork ? CardViewType::Empty : CardViewType::Basic;
      break;
    case CardViewType::Empty: _cardViewType = CardViewType::Basic; break;
  }
  // The side view takes it when it is next drawn.
  if (BaseDeckItem* item = _currentItem.get()) item->SwitchItemView(_cardViewType);
}

void DeckPartsScroller::OnClickedCard(int slotIndex, const std::optional<Player::Card>& card) {
  if (_isReadOnly) return;
  auto param = std::make_shared<CardListParam>();
  param->viewType = CardListParam::ViewType::FromDeck;
  param->deckType = _deckType;
  // An empty slot has no card, which the list page receives as card id 0.
  param->selectedCardId = card ? card->id : 0;
  param->selectedSlot = slotIndex;
  param->selectedDeckIndex = _currentIndex;
  param->hideSceneType = Game::HideSceneType::DISABLE;
  param->editingDeckList = _deckList;
  Game::AppliSceneManager::instance().AddPageScene(kCardListPageName, param);
}

void DeckPartsScroller::MakeRecommendedDeck() {
  // The index does not change here, so the dots, the buttons, the name and _refresh are left
  // alone; only what depends on the deck's cards is drawn again.
  if (Engine::GameObject* view = _currentItem ? _currentItem->gameObject() : nullptr) DrawItem(_currentIndex, view);
  UpdateAttribute();
  UpdateSpecial();
}

void DeckPartsScroller::DrawItem(int index, Engine::GameObject* view) {
  BaseDeckItem* item = view ? view->GetComponent<BaseDeckItem>() : nullptr;
  const auto i = static_cast<std::size_t>(index);
  // An index outside the list leaves the view as it was.
  if (!item || index < 0 || i >= _deckList->size()) return;
  Engine::Handle<DeckPartsScroller> self(this);
  item->Initialize((*_deckList)[i], _eventId, _isReadOnly, [self](int slot, const std::optional<Player::Card>& card) {
    if (DeckPartsScroller* s = self.get()) s->OnClickedCard(slot, card);
  });
  // Comes after Initialize so that a view last drawn before a ViewChange takes the present mode
  // along with its new deck.
  item->SwitchItemView(_cardViewType);
}

void DeckPartsScroller::UpdateSideMember(int index, Engine::GameObject* view) { DrawItem(index, view); }

// The index and the item are stored first because everything below reads them. _refresh runs after
// that, so the owner can already call GetCurrentDeck for the new deck, and before the panel
// updates, so they show changes it makes to the deck.
void DeckPartsScroller::UpdateCurrentMember(int index, Engine::GameObject* view) {
  _currentIndex = index;
  _currentItem = Engine::Handle<BaseDeckItem>(view ? view->GetComponent<BaseDeckItem>() : nullptr);
  DrawItem(index, view);
  if (SliderDot* dots = _sliderDot.get()) dots->Active(index);
  if (_refresh) _refresh();
  UpdateEditButtons();
  UpdateAttribute();
  UpdateSpecial();
  UpdateDeckName();
}

// Lesson status is asked by deck number counted from 1, so index 0 asks about deck 1. A deck in
// use only disables the buttons; a read-only carousel hides them.
void DeckPartsScroller::UpdateEditButtons() {
  // A deck a running lesson (or, for work decks, any running work) uses
  // cannot be changed.
  const bool busy = _deckType == Player::DeckType::Lesson ? Logic::IsValidLessonStatus(_currentIndex + 1)
                                                          : Logic::HasAnyValidWorkStatus(0);
  for (const auto* button : {&_editButton, &_recommendButton}) {
    if (UI::ButtonBase* b = button->get()) b->SetEnable(!busy);
    SetShown(*button, !_isReadOnly);
  }
}

void DeckPartsScroller::UpdateAttribute() {
  const std::shared_ptr<Player::Deck> deck = GetCurrentDeck();
  if (!deck) return;
  if (UI::CardAttributeImage* image = _attributeImage.get()) image->Initialize(static_cast<int>(deck->attribute));
  const Player::AttributeType highest = deck->GetHighestParamAttribute();
  for (Player::AttributeType attribute :
       {Player::AttributeType::Berry, Player::AttributeType::Mint, Player::AttributeType::Citrus}) {
    // Attribute values count from 1 and the texts from 0, so value 2 uses the second text. A value
    // of 0 would wrap to a huge index and fail the size test, as does a layout with fewer texts.
    const auto index = static_cast<std::size_t>(static_cast<int>(attribute) - 1);
    Engine::Text* text = index < _attributeValueTexts.size() ? _attributeValueTexts[index].get() : nullptr;
    if (!text) continue;
    // Halves round away from zero: a total of 1234.5 shows as 1235.
    text->text = PlainNumber(deck->GetTotalPower(attribute));
    // Other carousels keep their text colour. Here the winner and the losers are both coloured on
    // each update, because the highest attribute can differ from deck to deck.
    if (_deckType != Player::DeckType::SpecialWork) continue;
    if (auto* base = text->gameObject()->GetComponent<UI::TextBase>()) {
      base->SetFontColor(
          static_cast<std::uint32_t>(attribute == highest ? Config::ColorType::D : Config::ColorType::C));
    }
  }
}

void DeckPartsScroller::UpdateSpecial() {
  auto& events = Game::MasterDataAccessor::eventManager();
  const std::shared_ptr<Player::Deck> deck = GetCurrentDeck();
  // Stays 0 without a deck or a playable event, which hides the bonus below. The event is the one
  // playable now, not _eventId, which is only passed on to the deck views.
  int bonus = 0;
  if (deck && events.HasAnyPlayableEvent())
    bonus = deck->GetTotalCardSpecialBonus(events.GetCurrentPlayableEventId(EnumList::EventType::None));
  SetShown(_specialBonusRoot, bonus >= 1);
  if (Engine::Text* text = _specialBonusText.get(); text && bonus >= 1)
    text->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_percentage, {bonus});
}

void DeckPartsScroller::UpdateDeckName() {
  const std::shared_ptr<Player::Deck> deck = GetCurrentDeck();
  // A missing deck or name writes an empty text, so the name of the deck shown before does not
  // linger.
  if (Engine::Text* text = _deckNameText.get()) text->text = deck ? deck->name.value_or("") : "";
}

}  // namespace Velmo::App
