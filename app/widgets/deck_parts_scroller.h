// DeckPartsScroller: one deck carousel of the deck page (and the profile
// page's single read-only deck). It pages through a list of decks with a
// swipe carousel of two deck views: a drag or flick moves to the next or
// previous deck, the arrows step once, the dots mark the deck shown. Under
// the carousel it shows the centre deck's attribute, its three parameter
// totals, its event bonus and its name, and enables the edit and recommend
// buttons unless a running lesson or work uses the deck. A slot tap opens
// the card list over the page to choose that slot's card; the list edits
// the carousel's own deck list in place.
//
//   scroller->Create(decks, 0, [] { refresh(); }, /*isReadOnly=*/false, 0);
//   scroller->InitialAndUpdateUI();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/navigation/deck_param.h"
#include "app/widgets/base_deck_item.h"
#include "app/widgets/slider_dot.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/text.h"
#include "ui/button_base.h"
#include "ui/card_attribute_image.h"
#include "ui/swap_object_constroller.h"

namespace Velmo::App {

class DeckPartsScroller : public Engine::ComponentBase<DeckPartsScroller> {
 public:
  // The card list page a slot tap opens over the page.
  static constexpr const char* kCardListPageName = "cardlist";

  using RefreshAction = std::function<void()>;

  static void RegisterLayoutType();

  // Keeps the list (its decks are edited in place), the flags and the
  // refresh action run whenever the centre deck changes. Shows nothing yet.
  void Create(SharedDeckList decks, int defaultIndex, RefreshAction refresh, bool isReadOnly, int eventId);
  // Starts the carousel, the dots and the arrows and shows the first deck.
  void InitialAndUpdateUI();
  std::shared_ptr<Player::Deck> GetCurrentDeck() const;
  int GetCurrentDeckIndex() const { return _currentIndex; }
  const SharedDeckList& GetDeckList() const { return _deckList; }
  // Draws the current deck (and the side one) again.
  void SelectCurrentId();
  // One step: the next deck, or the previous one.
  void ScrollButton(bool next);
  // Cycles the card view: Basic, Param (then Empty in the special carousel).
  void ViewChange();
  void OnClickedCard(int slotIndex, const std::optional<Player::Card>& card);
  // Draws the centre deck again after the recommended deck replaced it.
  void MakeRecommendedDeck();

  Player::DeckType deckType() const { return _deckType; }
  CardViewType cardViewType() const { return _cardViewType; }
  BaseDeckItem* currentItem() const { return _currentItem.get(); }
  UI::SwapObjectConstroller* carousel() const { return _swapObjectConstroller.get(); }
  UI::ButtonBase* editButton() const { return _editButton.get(); }
  UI::ButtonBase* recommendButton() const { return _recommendButton.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void ConnectArrows();
  void CancelSlotLongTaps();
  void DrawItem(int index, Engine::GameObject* view);
  void UpdateSideMember(int index, Engine::GameObject* view);
  void UpdateCurrentMember(int index, Engine::GameObject* view);
  void UpdateEditButtons();
  void UpdateAttribute();
  void UpdateSpecial();
  void UpdateDeckName();

  // Set by the layout.
  Engine::Handle<UI::SwapObjectConstroller> _swapObjectConstroller;
  Player::DeckType _deckType = Player::DeckType::Lesson;
  Engine::Handle<SliderDot> _sliderDot;
  Engine::Handle<Engine::GameObject> _nextArrow;
  Engine::Handle<Engine::GameObject> _prevArrow;
  Engine::Handle<Engine::GameObject> _specialBonusRoot;
  Engine::Handle<Engine::Text> _specialBonusText;
  Engine::Handle<UI::CardAttributeImage> _attributeImage;          // optional
  Engine::Handle<UI::ButtonBase> _recommendButton;                 // optional
  Engine::Handle<UI::ButtonBase> _editButton;                      // optional
  std::vector<Engine::Handle<Engine::Text>> _attributeValueTexts;  // Berry, Mint, Citrus
  Engine::Handle<Engine::Text> _deckNameText;                      // optional

  CardViewType _cardViewType = CardViewType::Basic;
  Engine::Handle<BaseDeckItem> _currentItem;
  int _currentIndex = 0;
  SharedDeckList _deckList = std::make_shared<DeckList>();
  RefreshAction _refresh;
  int _initialIndex = 0;
  std::vector<int> _indexList;
  bool _isReadOnly = false;
  int _eventId = 0;
  bool _arrowsConnected = false;
};

}  // namespace Velmo::App
