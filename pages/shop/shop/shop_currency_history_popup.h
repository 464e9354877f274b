// ShopCurrencyHistoryPopup: the diamonds held (total, free, paid) and the
// movements the server reports, one row each in the order received. Any
// button pops it. A bundle popup ("initial/popup/shop/shopcurrencyhistorypopup").
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/recycling_list_view.h"
#include "net/endpoints/item/item_requests.h"
#include "ui/popup_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Shop {

using CurrencyMovements = std::vector<API::Item::CurrencyMovement>;

// One row of the history list. It keeps no movement, only handles to its texts, so Initialize can
// be called again for another record.
class ShopCurrencyHistoryPopupItem : public Engine::ComponentBase<ShopCurrencyHistoryPopupItem, Engine::ListViewCell> {
 public:
  static void RegisterLayoutType();
  void Initialize(const API::Item::CurrencyMovement& data);

  // A handle added to this class needs its line here as well, as the four present ones have.
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _createdDate.Remap(map);
    _description.Remap(map);
    _paidCurrency.Remap(map);
    _freeCurrency.Remap(map);
  }

 private:
  Engine::Handle<UI::TextBase> _createdDate;
  Engine::Handle<UI::TextBase> _description;
  Engine::Handle<UI::TextBase> _paidCurrency;
  Engine::Handle<UI::TextBase> _freeCurrency;
};

// The popup serves as the data source of its own list, which therefore must not use it after its
// destruction; OnDestroy sees to that.
class ShopCurrencyHistoryPopup
    : public Engine::ComponentBase<ShopCurrencyHistoryPopup, UI::PopupBase<CurrencyMovements>>,
      public Engine::IListViewDataSource {
 public:
  // Reported for each row whatever its index, so a row must not depend on growing with a long
  // description.
  static constexpr float kRowHeight = 96;

  static void RegisterLayoutType();
  using UI::PopupBase<CurrencyMovements>::Initialize;
  // The using line above keeps the base's other Initialize overloads visible, which this override
  // would otherwise hide.
  void Initialize(CurrencyMovements histories) override;

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    _rowTemplate.Remap(map);
    _totalDiamond.Remap(map);
    _freeDiamond.Remap(map);
    _paidDiamond.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  Engine::Handle<Engine::RecyclingListView> _scroller;
  // The prototype handed to the list for each cell; without it GetCellView returns nullptr.
  Engine::Handle<ShopCurrencyHistoryPopupItem> _rowTemplate;
  Engine::Handle<UI::TextBase> _totalDiamond;
  Engine::Handle<UI::TextBase> _freeDiamond;
  Engine::Handle<UI::TextBase> _paidDiamond;
  // The list's data indices point into this vector, so a change of its contents needs a
  // ReloadData.
  CurrencyMovements _histories;
};

}  // namespace Velmo::Pages::Shop
