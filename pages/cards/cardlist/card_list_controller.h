// The card list page "cardlist": the player's cards two per row in a
// recycling grid, in the saved sort's order and filters. Opened to browse
// (a tap opens the card's detail page), to pick a card for a team slot of
// the deck editor (the chosen card goes into the editor's shared working
// copy of the deck and the page goes back), or, through its sale tab, to
// choose up to 20 cards to sell for flower items. Every answer and popup
// callback holds a handle of the page, so one arriving after the page was
// left does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/card_list_param.h"
#include "app/settings/saved_play_records.h"
#include "app/widgets/tab_button.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/cards/cardlist/card_list_item.h"
#include "pages/cards/cardlist/card_list_rules.h"
#include "ui/button_base.h"
#include "ui/page_start_animation.h"

namespace Velmo::Pages::Cards {

class CardListController : public Engine::ComponentBase<CardListController, Game::PageSceneRoot<App::CardListParam>>,
                           public Engine::IListViewDataSource,
                           public Game::IPageSceneOutAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = App::CardListParam::kPageName;
  // The card detail page a tap in the browsing mode opens.
  static constexpr const char* kCardDetailPageName = "carddetail";
  static constexpr const char* kDeckPageName = "deck";
  static constexpr const char* kTipsKey = "CardTop";
  static constexpr float kRowHeight = 140;
  // The order toggle's labels.
  static constexpr std::int32_t kDescendingLabel = 924;
  static constexpr std::int32_t kAscendingLabel = 925;

  // Set by the layout.
  Engine::Handle<Engine::Text> _tipsText;
  Engine::Handle<UI::ButtonBase> _sortButton;
  Engine::Handle<Engine::Toggle> _orderToggle;
  Engine::Handle<Engine::Text> _orderText;
  Engine::Handle<Engine::Text> _cardCountText;
  Engine::Handle<UI::ButtonBase> _sellButton;
  Engine::Handle<UI::ButtonBase> _changeViewButton;
  Engine::Handle<UI::ButtonBase> _addCardCountButton;
  Engine::Handle<Engine::GameObject> _tabArea;
  Engine::Handle<App::TabButton> _tabButtonTemplate;
  Engine::Handle<Engine::RecyclingListView> _listView;
  Engine::Handle<CardListItemRoot> _rowTemplate;
  Engine::Handle<Engine::GameObject> _screenMask;
  Engine::Handle<UI::PageStartAnimation> _pageStartAnimation;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<App::CardListParam>::Create;
  void Create(std::shared_ptr<App::CardListParam> param) override;

  // The shown cards again from the player's cards in the sort's order and
  // filters; the sort becomes the saved one.
  void SortList(const App::CardSort& sort);
  void ChangeOrder(bool on);
  void OnClickSortPopup();
  void RefreshView();
  void OnClickedListView();
  void OnClickedSellView();
  void OnClickedChangeCardView();
  void OpenSellPopup();
  void SendCardSellAPI();
  void OnClickAddCardCountPopup();
  void OnClickedCardListItem(CardListItem& cell);
  void OnLongTouchedCardListItem(const Player::Card& card);
  void OnOutAnimationBegin(const Game::HandlerParam& param) override;

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  ViewType viewType() const { return _viewType; }
  CardViewType cardViewType() const { return _cardViewType; }
  bool isAscending() const { return _isASC; }
  const std::vector<Player::Card>& cardList() const { return _cardList; }
  const std::vector<Player::Card>& sellList() const { return _sellList; }
  // The tab buttons made on entry (none in FromDeck mode): list, sell.
  App::TabButton* listTab() const { return _listTab.get(); }
  App::TabButton* sellTab() const { return _sellTab.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _tipsText.Remap(map);
    _sortButton.Remap(map);
    _orderToggle.Remap(map);
    _orderText.Remap(map);
    _cardCountText.Remap(map);
    _sellButton.Remap(map);
    _changeViewButton.Remap(map);
    _addCardCountButton.Remap(map);
    _tabArea.Remap(map);
    _tabButtonTemplate.Remap(map);
    _listView.Remap(map);
    _rowTemplate.Remap(map);
    _screenMask.Remap(map);
    _pageStartAnimation.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void MakeTabButton();
  void SetMenuButton();
  void UpdateCardItem(CardListItem& cell);
  void UpdateAllCardItems();
  void UpdateTipsText();
  void UpdateCardCountText();
  void DownLoadCardImageForPage();
  void OnPicturesReady();
  void AfterSale();
  Player::Deck* EditingDeck() const;
  std::vector<CardListItemRoot*> RecordedRows() const;

  std::vector<Player::Card> _cardList;
  std::vector<Player::Card> _sellList;
  bool _isASC = false;
  ViewType _viewType = ViewType::List;
  DeckType _deckType = DeckType::Lesson;
  std::int32_t _selectedDeckIndex = 0;
  std::int32_t _selectedCardId = 0;
  std::int32_t _selectedSlot = 0;
  std::shared_ptr<App::EditingDeckList> _editingDeckList;
  std::vector<std::pair<int, Engine::Handle<CardListItemRoot>>> _itemRootMap;
  CardViewType _cardViewType = CardViewType::Basic;
  std::int32_t _eventId = 0;
  Engine::Handle<App::TabButton> _listTab;
  Engine::Handle<App::TabButton> _sellTab;
};

}  // namespace Velmo::Pages::Cards
