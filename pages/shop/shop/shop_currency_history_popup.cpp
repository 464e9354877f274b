/*
 * Fills the diamond history popup and feeds its recycling list. Initialize stores the movements
 * before it binds and reloads the list, because the data source methods answer from that vector.
 * For each index asked, a cell is obtained from the row template and filled with the movement at
 * that index. The popup takes itself off the list again when it is destroyed.
 */
#include "pages/shop/shop/shop_currency_history_popup.h"

#include <string>

#include "engine/ui/component_registry.h"
#include "pages/shop/shop/currency_history_rules.h"
#include "player/logic/currency.h"

namespace Velmo::Pages::Shop {

namespace {

void SetText(const Engine::Handle<UI::TextBase>& handle, const std::string& value) {
  if (UI::TextBase* text = handle.get()) text->SetText(value);
}

}  // namespace

void ShopCurrencyHistoryPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopCurrencyHistoryPopupItem>("ShopCurrencyHistoryPopupItem")
      .Field("_createdDate", &ShopCurrencyHistoryPopupItem::_createdDate)
      .Field("_description", &ShopCurrencyHistoryPopupItem::_description)
      .Field("_paidCurrency", &ShopCurrencyHistoryPopupItem::_paidCurrency)
      .Field("_freeCurrency", &ShopCurrencyHistoryPopupItem::_freeCurrency);
}

// Sets all four texts on each call, since a cell handed out by the list may have shown another
// movement before.
void ShopCurrencyHistoryPopupItem::Initialize(const API::Item::CurrencyMovement& data) {
  gameObject()->SetActive(true);
  SetText(_createdDate, HistoryDateText(data.createdTime));
  SetText(_paidCurrency, std::to_string(data.paid));
  SetText(_freeCurrency, std::to_string(data.free));
  // A negative amount in either currency selects the use frame: paid 0 and free -50 is a use, paid
  // 10 and free 0 a gain.
  SetText(_description, GetReasonString(data.paid < 0 || data.free < 0, data.reasonId, data.jsonMessage));
}

void ShopCurrencyHistoryPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopCurrencyHistoryPopup>("ShopCurrencyHistoryPopup")
      .Field("_scroller", &ShopCurrencyHistoryPopup::_scroller)
      .Field("_rowTemplate", &ShopCurrencyHistoryPopup::_rowTemplate)
      .Field("_totalDiamond", &ShopCurrencyHistoryPopup::_totalDiamond)
      .Field("_freeDiamond", &ShopCurrencyHistoryPopup::_freeDiamond)
      .Field("_paidDiamond", &ShopCurrencyHistoryPopup::_paidDiamond);
}

void ShopCurrencyHistoryPopup::Initialize(CurrencyMovements histories) {
  _histories = std::move(histories);
  // The three totals are read from the player's current holdings, not summed from the movements
  // passed in.
  SetText(_totalDiamond, std::to_string(Logic::TotalDiamond()));
  SetText(_freeDiamond, std::to_string(Logic::FreeDiamond()));
  SetText(_paidDiamond, std::to_string(Logic::PaidDiamond()));
  if (Engine::RecyclingListView* scroller = _scroller.get()) {
    scroller->SetDataSource(this);
    scroller->ReloadData(0);
  }
}

void ShopCurrencyHistoryPopup::OnDestroy() {
  if (Engine::RecyclingListView* scroller = _scroller.get()) {
    // Unbinds only while this popup is still the source, so a source set later by other code
    // stays. Left bound, the list would keep a pointer to a destroyed object.
    if (scroller->dataSource() == this) scroller->SetDataSource(nullptr);
  }
}

int ShopCurrencyHistoryPopup::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_histories.size());
}

float ShopCurrencyHistoryPopup::GetCellViewSize(Engine::RecyclingListView&, int) { return kRowHeight; }

Engine::ListViewCell* ShopCurrencyHistoryPopup::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const ShopCurrencyHistoryPopupItem* prototype = _rowTemplate.get();
  // The range is checked on the signed index, before the cast below would turn -1 into a huge
  // value.
  if (!prototype || dataIndex < 0 || dataIndex >= static_cast<int>(_histories.size())) return nullptr;
  auto* row = dynamic_cast<ShopCurrencyHistoryPopupItem*>(list.GetCellView(*prototype));
  if (row) row->Initialize(_histories[static_cast<std::size_t>(dataIndex)]);
  return row;
}

}  // namespace Velmo::Pages::Shop
