/*
 * Fills the card grid from the saved sort and runs browsing, choosing cards to sell and picking a
 * card for a deck slot on the same page. Create takes the parameters, wires the buttons, makes the
 * page the grid's data source and sorts; the grid then asks back through GetNumberOfCells and
 * GetCellView, which cut rows out of _cardList. _viewType decides how a cell is enabled, what a
 * tap does and which tip shows. Rows handed to the grid are recorded in _itemRootMap, so a change
 * of mode or view repaints them without a reload. Loading ends in OnPicturesReady, after the
 * picture download has succeeded, failed or proved unnecessary.
 */
#include "pages/cards/cardlist/card_list_controller.h"

#include <algorithm>
#include <set>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/card_sort_setting.h"
#include "app/shell/path_utils.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/scene/transition_events.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/cards/cardlist/card_list_navigation.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Player::UserData;

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

}  // namespace

void CardListController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardListController>("CardListController")
      .Field("_tipsText", &CardListController::_tipsText)
      .Field("_sortButton", &CardListController::_sortButton)
      .Field("_orderToggle", &CardListController::_orderToggle)
      .Field("_orderText", &CardListController::_orderText)
      .Field("_cardCountText", &CardListController::_cardCountText)
      .Field("_sellButton", &CardListController::_sellButton)
      .Field("_changeViewButton", &CardListController::_changeViewButton)
      .Field("_addCardCountButton", &CardListController::_addCardCountButton)
      .Field("_tabArea", &CardListController::_tabArea)
      .Field("_tabButtonTemplate", &CardListController::_tabButtonTemplate)
      .Field("_listView", &CardListController::_listView)
      .Field("_rowTemplate", &CardListController::_rowTemplate)
      .Field("_screenMask", &CardListController::_screenMask)
      .Field("_pageStartAnimation", &CardListController::_pageStartAnimation);
}

void CardListController::Create(std::shared_ptr<App::CardListParam> param) {
  // Without a parameter the members keep their defaults: browsing mode, the Lesson deck type,
  // index and slot 0 and no deck list.
  if (param) {
    _viewType = param->viewType;
    _deckType = param->deckType;
    _selectedCardId = param->selectedCardId;
    _selectedDeckIndex = param->selectedDeckIndex;
    _selectedSlot = param->selectedSlot;
    _editingDeckList = param->editingDeckList;
  }
  const std::vector<int> events = Game::MasterDataAccessor::eventManager().GetPlayableEventIdList();
  // Only the first playable event counts. 0 means that none is running, and UpdateCardItem then
  // asks for no center character.
  _eventId = events.empty() ? 0 : events.front();
  set_isLoadingFinish(false);

  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  std::string title = MessageMasterAccessor::GetMessage(MessageDefine::card_training_title);
  std::optional<std::string> tipsKey;
  App::HeaderType header = App::HeaderType::Title;
  // Picking for a deck makes no tabs, so _listTab and _sellTab stay empty and the mode cannot be
  // changed from the page; the header gets no tips key either.
  if (_viewType == ViewType::FromDeck) {
    header = App::HeaderType::NoHome;
    title = MessageMasterAccessor::GetMessage(MessageDefine::card_team_edit_title);
  } else {
    MakeTabButton();
    tipsKey = kTipsKey;
  }
  if (App::Header::exists()) App::Header::instance().ChangeType(header);

  // A reference into the save data: the filled default is written there, so the later cardSort()
  // calls below, in ChangeOrder and in OnClickSortPopup find it too.
  App::CardSort& saved = App::AppliSaveData::cardSort();
  if (saved.type == App::CardSortType::None) saved = App::FilledCardSort();
  ConnectButtons();
  // Has to come before SortList, which ends in a reload that needs the source to ask for rows.
  if (Engine::RecyclingListView* list = _listView.get()) list->SetDataSource(this);
  SortList(App::AppliSaveData::cardSort());
  UpdateCardCountText();
  if (App::Header::exists()) App::Header::instance().SetTitle(title, tipsKey, 0);
  // SortList has already set this button in the List and Sell modes through their tab handlers. No
  // handler runs in FromDeck mode, so there it is this line that hides it.
  if (UI::ButtonBase* sell = _sellButton.get()) sell->gameObject()->SetActive(_viewType == ViewType::Sell);
  DownLoadCardImageForPage();
}

void CardListController::ConnectButtons() {
  const Engine::Handle<CardListController> self(this);
  // Ties a button to a member function, skipping a button the layout did not set. The page is
  // looked up from the handle on each tap, not when the listener is added.
  const auto connect = [&self](UI::ButtonBase* button, void (CardListController::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (CardListController* page = self.get()) (page->*action)();
    });
  };
  connect(_sortButton.get(), &CardListController::OnClickSortPopup);
  connect(_sellButton.get(), &CardListController::OpenSellPopup);
  connect(_changeViewButton.get(), &CardListController::OnClickedChangeCardView);
  connect(_addCardCountButton.get(), &CardListController::OnClickAddCardCountPopup);
  if (Engine::Toggle* order = _orderToggle.get()) {
    order->onValueChanged.AddListener([self](bool on) {
      if (CardListController* page = self.get()) page->ChangeOrder(on);
    });
  }
}

void CardListController::OnDestroy() {
  if (Engine::RecyclingListView* list = _listView.get()) {
    // Create gave the list a raw pointer to this page, which must not stay behind. The comparison
    // leaves the list alone if another source has taken over since.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

// Picture download ------------------------------------------------------------------

void CardListController::DownLoadCardImageForPage() {
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  const auto& switched = App::AppliSaveData::switchedExceedViewCardIds();
  // A set, because copies of the same card name the same picture: three equal copies of one master
  // ask for one download.
  std::set<std::string> names;
  for (const Player::Card& card : UserData::Card()) {
    // The special picture needs at least one limit break, a master that has such a picture, and a
    // card id missing from the switched list. The list holds card ids and not master ids, so two
    // copies of one card can differ.
    const bool exceeded = card.exceed >= 1 && card.Master().hasSpecial == 1 &&
                          std::find(switched.begin(), switched.end(), card.id) == switched.end();
    std::string path =
        App::PathUtils::GetTexturePath(::EnumList::SpriteType::CardM, std::to_string(card.masterId), exceeded);
    // Only pictures the catalog holds: an unknown name would never finish.
    if (!path.empty() && downloads.FindDownloadAssetInfo(path)) names.insert(std::move(path));
  }
  // Nothing to fetch, so the page finishes at once, still inside Create.
  if (names.empty()) return OnPicturesReady();
  const Engine::Handle<CardListController> self(this);
  // A failed picture leaves its cells blank; the page is usable either way.
  downloads.DownloadBundle(
      std::vector<std::string>(names.begin(), names.end()),
      [self](const auto&) {
        if (CardListController* page = self.get()) page->OnPicturesReady();
      },
      [self](auto, const std::string&) {
        if (CardListController* page = self.get()) page->OnPicturesReady();
      });
}

void CardListController::OnPicturesReady() {
  // Only the first call counts; a later one would start the entry animation again.
  if (isLoadingFinish()) return;
  set_isLoadingFinish(true);
  // The mask keeps taps off the list until it has slid into place.
  const Engine::Handle<CardListController> self(this);
  // Runs when the entry is over. A page or mask that is gone by then leaves nothing to hide.
  const auto entered = [self] {
    CardListController* page = self.get();
    if (Engine::GameObject* mask = page ? page->_screenMask.get() : nullptr) mask->SetActive(false);
  };
  UI::PageStartAnimation* start = _pageStartAnimation.get();
  // With no animation to wait for, the mask has to go right away, since no other step here would
  // take it down.
  if (start && start->page != UI::PageStartAnimation::PAGE_TYPE::NOME) {
    start->Show(entered);
  } else {
    entered();
  }
}

// Sorting ---------------------------------------------------------------------------

void CardListController::SortList(const App::CardSort& sort) {
  _cardList.clear();
  // Copies: a sale or a merge rewrites the player's card table under the page.
  for (const Player::Card* card : App::SortAndKeepCards(sort, _isASC)) _cardList.push_back(*card);
  // Rows address cards by their position in _cardList, so the grid must reload whenever the list
  // is rebuilt. In Sell mode this also drops the cards chosen so far.
  RefreshView();
}

// Turns the direction only; sort type and filters stay as saved. _isASC must be set before
// SortList, which reads it.
void CardListController::ChangeOrder(bool on) {
  _isASC = on;
  SetText(_orderText, MessageMasterAccessor::GetMessage(on ? kAscendingLabel : kDescendingLabel));
  SortList(App::AppliSaveData::cardSort());
}

void CardListController::OnClickSortPopup() {
  const Engine::Handle<CardListController> self(this);
  OpenCardSortPopup(App::AppliSaveData::cardSort(), [self](const App::CardSort& sort) {
    // The popups close even if the page is gone; the handle guards the new sort alone.
    UI::PopupManager::instance().Clear();
    if (CardListController* page = self.get()) page->SortList(sort);
  });
}

// The grid --------------------------------------------------------------------------

void CardListController::RefreshView() {
  // Cleared before the reload, during which GetCellView records rows afresh. An old entry for row
  // 0 would keep the new view of row 0 from being recorded.
  _itemRootMap.clear();
  if (Engine::RecyclingListView* list = _listView.get()) list->ReloadData(0);
  // Runs the current mode's tab handler again to repaint buttons, cells and tip. For Sell this
  // empties _sellList, so no choice survives a refresh. FromDeck needs neither, as GetCellView
  // paints its cells.
  if (_viewType == ViewType::List) OnClickedListView();
  if (_viewType == ViewType::Sell) OnClickedSellView();
  UpdateCardCountText();
}

int CardListController::GetNumberOfCells(Engine::RecyclingListView&) { return NumberOfRows(_cardList.size()); }

float CardListController::GetCellViewSize(Engine::RecyclingListView&, int) { return kRowHeight; }

Engine::ListViewCell* CardListController::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const CardListItemRoot* prototype = _rowTemplate.get();
  // No row can be built without the template or for a negative index; the list then gets null.
  if (!prototype || dataIndex < 0) return nullptr;
  auto* row = dynamic_cast<CardListItemRoot*>(list.GetCellView(*prototype));
  if (!row) return nullptr;
  // Each view once: a recycled view is already recorded under its first row.
  const bool recorded = std::any_of(_itemRootMap.begin(), _itemRootMap.end(), [&](const auto& entry) {
    return entry.first == dataIndex || entry.second.get() == row;
  });
  if (!recorded) _itemRootMap.emplace_back(dataIndex, Engine::Handle<CardListItemRoot>(row));

  std::vector<const Player::Card*> cards;
  // With two cells per row, row 3 starts at card 6 and takes cards 6 and 7. If the list holds only
  // 7 cards, the second bound stops after card 6.
  const std::size_t first = static_cast<std::size_t>(dataIndex) * kMaxColumn;
  // These pointers lead into _cardList and serve this call only; each cell copies its card.
  for (std::size_t i = first; i < first + kMaxColumn && i < _cardList.size(); ++i) cards.push_back(&_cardList[i]);
  const Engine::Handle<CardListController> self(this);
  row->Initialize(
      dataIndex, cards,
      [self](CardListItem& cell) {
        if (CardListController* page = self.get()) page->OnClickedCardListItem(cell);
      },
      [self](CardListItem& cell) {
        if (CardListController* page = self.get()) page->OnLongTouchedCardListItem(cell.card());
      });
  // A new or reused view may still show another part than the one chosen last, so the current
  // choice is applied each time.
  row->SwitchView(_cardViewType);
  if (_viewType == ViewType::FromDeck) {
    // Must follow Initialize, which sets the team mark from the card itself. Here the editor's
    // working copy decides instead, including changes made to it so far.
    if (const Player::Deck* deck = EditingDeck()) row->SetEditingDeck(*deck);
  }
  for (CardListItem* cell : row->Items()) {
    UpdateCardItem(*cell);
    // UpdateCardItem always ends with the mark off, so a chosen card that scrolls back into view
    // gets it again from _sellList.
    if (_viewType == ViewType::Sell) cell->SetChecked(IsChosen(_sellList, cell->card().id));
  }
  return row;
}

std::vector<CardListItemRoot*> CardListController::RecordedRows() const {
  std::vector<CardListItemRoot*> rows;
  for (const auto& entry : _itemRootMap) {
    // Views that no longer exist are left out, so callers need no null check.
    if (CardListItemRoot* row = entry.second.get()) rows.push_back(row);
  }
  return rows;
}

// Null without a working copy or for an index outside it; the entry itself may also be empty, so
// callers test the result. The list keeps ownership of the deck.
Player::Deck* CardListController::EditingDeck() const {
  if (!_editingDeckList || _selectedDeckIndex < 0 ||
      static_cast<std::size_t>(_selectedDeckIndex) >= _editingDeckList->size())
    return nullptr;
  return (*_editingDeckList)[static_cast<std::size_t>(_selectedDeckIndex)].get();
}

void CardListController::UpdateCardItem(CardListItem& cell) {
  const std::int32_t centerChara = _eventId > 0 ? UserData::Event().GetCenterChara(_eventId).charaId : 0;
  const CardCellState state =
      CellStateFor(_viewType, cell.card(), EditingDeck(), _deckType, _selectedSlot, centerChara);
  cell.SetEnabled(state.enabled);
  if (_viewType == ViewType::FromDeck) {
    // Both branches are needed: a reused cell may still show the error of the card it held before.
    if (state.sameCardError)
      cell.ShowErrorText(MessageMasterAccessor::GetMessage(MessageDefine::card_formation_same_card));
    else
      cell.HideErrorText();
  }
  // Removes a mark left from an earlier card or mode. In Sell mode the caller either has emptied
  // _sellList or puts the mark back afterwards.
  cell.SetChecked(false);
}

void CardListController::UpdateAllCardItems() {
  for (CardListItemRoot* row : RecordedRows()) {
    for (CardListItem* cell : row->Items()) UpdateCardItem(*cell);
  }
}

// Tabs and modes --------------------------------------------------------------------

void CardListController::MakeTabButton() {
  App::TabButton* prototype = _tabButtonTemplate.get();
  Engine::GameObject* area = _tabArea.get();
  if (!prototype || !area) return;
  const Engine::Handle<CardListController> self(this);
  // Clones the template into the tab area and binds its button. The result is an empty handle if
  // cloning fails or the clone has no tab component, and SetMenuButton passes over empty ones.
  const auto make = [&](const char* name, std::int32_t label, void (CardListController::*action)()) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), area);
    if (!copy) return Engine::Handle<App::TabButton>();
    copy->SetName(name);
    copy->SetActive(true);
    auto* tab = copy->GetComponent<App::TabButton>();
    if (UI::ButtonBase* button = tab ? tab->Button() : nullptr) {
      button->SetText(MessageMasterAccessor::GetMessage(label));
      button->onClick.AddListener([self, action] {
        if (CardListController* page = self.get()) (page->*action)();
      });
    }
    return Engine::Handle<App::TabButton>(tab);
  };
  _listTab = make("list", MessageDefine::card_list, &CardListController::OnClickedListView);
  _sellTab = make("sell", MessageDefine::card_sell_title, &CardListController::OnClickedSellView);
  // Only now are both handles set, so the tab of the starting mode can be marked.
  SetMenuButton();
}

void CardListController::SetMenuButton() {
  App::TabButton* list = _listTab.get();
  App::TabButton* sell = _sellTab.get();
  // Both go off first, then at most one comes on, so two tabs are never marked together.
  if (list) list->SetIsSelected(false);
  if (sell) sell->SetIsSelected(false);
  if (sell && _viewType == ViewType::Sell) sell->SetIsSelected(true);
  if (list && _viewType == ViewType::List) list->SetIsSelected(true);
}

void CardListController::OnClickedListView() {
  if (UI::ButtonBase* sell = _sellButton.get()) sell->gameObject()->SetActive(false);
  // Set before the three calls below, which all read it. _sellList is left as it is; entering Sell
  // mode empties it.
  _viewType = ViewType::List;
  SetMenuButton();
  UpdateAllCardItems();
  UpdateTipsText();
}

void CardListController::OnClickedSellView() {
  if (UI::ButtonBase* sell = _sellButton.get()) {
    sell->gameObject()->SetActive(true);
    // Nothing is chosen yet, so selling is off until OnClickedCardListItem records a first card.
    sell->SetEnable(false);
  }
  _viewType = ViewType::Sell;
  SetMenuButton();
  // Before the two updates: the tip depends on whether the list is empty, and the cells lose their
  // marks at the same moment.
  _sellList.clear();
  UpdateAllCardItems();
  UpdateTipsText();
}

void CardListController::OnClickedChangeCardView() {
  _cardViewType = NextCardViewType(_cardViewType, _deckType);
  // Rows the grid requests later take the new view in GetCellView.
  for (CardListItemRoot* row : RecordedRows()) row->SwitchView(_cardViewType);
}

// Any mode other than List and Sell ends with an empty tip. With three cards chosen in Sell mode,
// the format message receives 3.
void CardListController::UpdateTipsText() {
  std::string tips;
  if (_viewType == ViewType::List) tips = MessageMasterAccessor::GetMessage(MessageDefine::card_detail_tap_notice);
  if (_viewType == ViewType::Sell) {
    tips = _sellList.empty() ? MessageMasterAccessor::GetMessage(MessageDefine::card_select_sell)
                             : MessageMasterAccessor::GetFormatMessage(MessageDefine::card_sell_choose_amount,
                                                                       {static_cast<int>(_sellList.size())});
  }
  SetText(_tipsText, tips);
}

// The cards the player owns against the capacity, whatever the filter shows.
void CardListController::UpdateCardCountText() {
  // Card() is the card table, while lower-case card() is the capacity: 37 cards with room for 100
  // pass 37 and 100.
  const int owned = static_cast<int>(UserData::Card().size());
  SetText(_cardCountText,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {owned, UserData::card()}));
}

// Taps ------------------------------------------------------------------------------

void CardListController::OnClickedCardListItem(CardListItem& cell) {
  if (_viewType == ViewType::Sell) {
    const bool checked = !cell.IsChecked();
    cell.SetChecked(checked);
    // The mark is set before the answer is known and taken back on refusal. With the choice full,
    // tapping one more card marks it, opens the message and clears it again.
    if (ChooseForSale(_sellList, cell.card(), checked) == SaleChoice::Refused) {
      UI::PopupManager::instance().OpenMessagePopup(
          MessageMasterAccessor::GetMessage(MessageDefine::card_sell_title),
          MessageMasterAccessor::GetMessage(MessageDefine::dialog_error_max_choice));
      cell.SetChecked(false);
    }
    // Follows the list after each tap, so unchecking the last card turns selling off again.
    if (UI::ButtonBase* sell = _sellButton.get()) sell->SetEnable(!_sellList.empty());
    UpdateTipsText();
    return;
  }
  if (_viewType == ViewType::FromDeck) {
    Player::Deck* deck = EditingDeck();
    // Without a deck to change the tap does nothing and the page stays open.
    if (!deck) return;
    // Changes the shared working copy directly, so going back needs no result of its own.
    PickIntoDeck(*deck, _selectedSlot, _selectedCardId, cell.card().id);
    Game::AppliSceneManager::instance().HistoryPopBackScene();
    return;
  }
  OpenCardDetailPage(cell.card());
}

// Does not look at the mode, so a long press shows the details while selling or picking too.
void CardListController::OnLongTouchedCardListItem(const Player::Card& card) { OpenCardDetailPopup(card); }

void CardListController::OnOutAnimationBegin(const Game::HandlerParam& param) {
  // Applies to any way of leaving for the deck page, including a return without a pick; other
  // destinations get nothing from here.
  if (param.nextSceneName() == kDeckPageName) HandDeckBack(param, _deckType, _selectedDeckIndex);
}

}  // namespace Velmo::Pages::Cards
