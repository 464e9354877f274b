/*
 * Runs the item list page: it fetches the event items, builds the entries and shows them as
 * recycled rows of icon cells with a detail area. Create sends the request, and its answer runs
 * BuildList, which fills itemList, selects the first entry and reloads the scroller. The scroller
 * then asks GetCellView for rows, and each row hands its cells pointers into itemList. A toggle
 * switched on leads back to ShowDetail, which tells the cells their new look through each entry's
 * selectedChanged.
 */
#include "pages/item_list/itemlist/item_contorller.h"

#include "app/shell/date_time_util.h"
#include "app/widgets/header.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_item_fetch.h"
#include "ui/footer.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::ItemList {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using C = ItemContorller;

void SetText(const Engine::Handle<UI::TextBase>& handle, const std::string& text) {
  if (UI::TextBase* t = handle.get()) t->SetText(text);
}

void SetShown(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ItemCell::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ItemCell>("ItemCell")
      .Field("IconPref", &ItemCell::IconPref)
      .Field("Selected", &ItemCell::Selected)
      .Field("_limitTimeImage", &ItemCell::_limitTimeImage);
}

// May be null when the object has no toggle; ItemView then leaves the tap unset.
Engine::Toggle* ItemCell::toggle() const { return gameObject()->GetComponent<Engine::Toggle>(); }

void ItemCell::Create(UserItem* userItem) {
  if (!userItem) {
    // Without this the entry would go on calling a cell that no longer shows it.
    if (_userItem) _userItem->selectedChanged = nullptr;
    _userItem = nullptr;
    gameObject()->SetActive(false);
    return;
  }
  // A recycled cell stops answering for the entry it showed before.
  if (_userItem && _userItem != userItem) _userItem->selectedChanged = nullptr;
  _userItem = userItem;
  // selectedChanged reports only later changes, so the present state is applied here.
  SetSelected(userItem->selected);
  if (App::Icon* picture = IconPref.get()) picture->Create(userItem->assetId, userItem->masterId, userItem->number);
  gameObject()->SetActive(true);
  SetShown(_limitTimeImage.get(), !userItem->deletedAt.empty());
  const Engine::Handle<ItemCell> self(this);
  userItem->selectedChanged = [self](bool selected) {
    if (ItemCell* cell = self.get()) cell->SetSelected(selected);
  };
}

void ItemCell::SetSelected(bool selected) { SetShown(Selected.get(), selected); }

void ItemView::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ItemView>("ItemView").Field("rowCellViews", &ItemView::rowCellViews);
}

void ItemView::Create(std::vector<UserItem>& entries, int firstIndex, Engine::ToggleGroup* group,
                      const std::function<void(UserItem&)>& show) {
  for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
    ItemCell* cell = rowCellViews[i].get();
    if (!cell) continue;
    const std::size_t index = static_cast<std::size_t>(firstIndex) + i;
    // Null past the end, which hides the cell. With 12 entries and five cells, the row starting at
    // 10 gets entries 10 and 11 and three empty cells.
    UserItem* entry = firstIndex >= 0 && index < entries.size() ? &entries[index] : nullptr;
    cell->Create(entry);
    Engine::Toggle* toggle = cell->toggle();
    if (!toggle) continue;
    toggle->SetGroup(group);
    // A recycled row still has the listener of its former entry; it goes before the empty check,
    // so hidden cells keep none.
    toggle->onValueChanged.RemoveAllListeners();
    if (!entry) continue;
    // The listener also hears the toggle going off; acting on that would show the entry just left.
    toggle->onValueChanged.AddListener([entry, show](bool isOn) {
      if (isOn && show) show(*entry);
    });
  }
}

void C::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<C>("ItemContorller")
      .Field("scroller", &C::scroller)
      .Field("icon", &C::icon)
      .Field("numberOfCellsPerRow", &C::numberOfCellsPerRow)
      .Field("CheckControl", &C::CheckControl)
      .Field("ItemTitle", &C::ItemTitle)
      .Field("itemNum", &C::itemNum)
      .Field("ItemContent", &C::ItemContent)
      .Field("_itemDeleteAt", &C::_itemDeleteAt)
      .Field("_deleteTimeText", &C::_deleteTimeText)
      .Field("_deleteText", &C::_deleteText)
      .Field("_emptyText", &C::_emptyText);
}

// numberOfCellsPerRow is a plain number, so it is registered as a field but not remapped.
void C::RemapReferences(const Engine::ReferenceMap& map) {
  scroller.Remap(map);
  icon.Remap(map);
  CheckControl.Remap(map);
  ItemTitle.Remap(map);
  itemNum.Remap(map);
  ItemContent.Remap(map);
  _itemDeleteAt.Remap(map);
  _deleteTimeText.Remap(map);
  _deleteText.Remap(map);
  _emptyText.Remap(map);
}

void C::Create() {
  set_isLoadingFinish(false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  const Engine::Handle<C> self(this);
  // The list waits for the event items; a failed fetch is the error
  // policy's, which leaves the page.
  API::SendEventItemGetRequest([self] {
    if (C* page = self.get()) page->BuildList();
  });
}

void C::BuildList() {
  set_isLoadingFinish(true);
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::item_list_title));
  }
  // Cells and toggle listeners point into this vector, so it has to be complete before the reload
  // and keep its size and order afterwards.
  itemList = BuildItemList(CurrentItemListSource());
  if (!itemList.empty()) {
    // The fresh entries have no cell yet, so the flag is what carries the choice: ItemCell::Create
    // reads it when the row is made.
    itemList.front().selected = true;
    ShowDetail(itemList.front());
  }
  if (Engine::RecyclingListView* list = scroller.get()) {
    if (!_bound) {
      list->SetDataSource(this);
      _bound = true;
    }
    list->ReloadData(0);
  } else {
    Engine::Console::Error("item list page: the layout sets no scroller");
  }
  if (UI::TextBase* empty = _emptyText.get()) empty->gameObject()->SetActive(itemList.empty());
}

void C::ShowDetail(UserItem& entry) {
  // Selection goes by cell id because master ids can repeat, for example with two tickets of one
  // kind.
  selectedCellId_ = entry.cellId;
  SetShown(_itemDeleteAt.get(), false);
  const auto type = static_cast<::EnumList::RewardType>(entry.assetId);
  SetText(ItemTitle, UI::IconMaker::GetItemName(type, entry.masterId, entry.eventId));
  SetText(itemNum, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_count_1, {entry.number}));
  SetText(ItemContent, UI::IconMaker::GetItemDescription(type, entry.masterId, entry.eventId));
  if (!entry.deletedAt.empty()) {
    SetShown(_itemDeleteAt.get(), true);
    if (UI::TextBase* label = _deleteText.get()) label->gameObject()->SetActive(true);
    // Less than a second left counts as over: the ended text replaces the time and its label is
    // hidden.
    if (App::DateTimeUtil::GetRemainingTime(entry.deletedAt).TotalSeconds() < 1) {
      SetText(_deleteTimeText, MessageMasterAccessor::GetMessage(MessageDefine::gacha_form_over_time));
      if (UI::TextBase* label = _deleteText.get()) label->gameObject()->SetActive(false);
    } else {
      SetText(_deleteTimeText, MessageMasterAccessor::GetMessage(MessageDefine::shop_item_purchase_left_time) +
                                   App::DateTimeUtil::GetRemainingTimeStringNonePrefix(entry.deletedAt));
    }
  }
  // Entries without a cell have no handler; their flag is kept and applied when a cell is next
  // created for them.
  for (UserItem& item : itemList) {
    const bool selected = item.cellId == selectedCellId_;
    if (item.selectedChanged) item.selectedChanged(selected);
    item.selected = selected;
  }
}

void C::OnDestroy() {
  if (Engine::RecyclingListView* list = scroller.get()) {
    // The scroller was given a bare pointer to this page, so it is detached here, unless another
    // source has taken its place.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

int C::GetNumberOfCells(Engine::RecyclingListView&) { return RowCount(itemList.size(), numberOfCellsPerRow); }

float C::GetCellViewSize(Engine::RecyclingListView&, int) { return kCellSize; }

Engine::ListViewCell* C::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const ItemView* prototype = icon.get();
  if (!prototype || dataIndex < 0 || dataIndex >= GetNumberOfCells(list)) return nullptr;
  auto* row = dynamic_cast<ItemView*>(list.GetCellView(*prototype));
  if (!row) return nullptr;
  const Engine::Handle<C> self(this);
  // Row 2 at five per row starts at entry 10. The row prototype needs as many cells as
  // numberOfCellsPerRow: fewer would leave entries out, more would repeat them.
  row->Create(itemList, dataIndex * numberOfCellsPerRow, CheckControl.get(), [self](UserItem& entry) {
    if (C* page = self.get()) page->ShowDetail(entry);
  });
  return row;
}

}  // namespace Velmo::Pages::ItemList
