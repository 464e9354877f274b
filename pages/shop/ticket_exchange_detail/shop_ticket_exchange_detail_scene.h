// The detail page "ticket_exchange/detail" of one exchange: the player's
// count of its item, the time left and its rewards five to a row, each
// with its cost and, where limited, the trades left. A tap on a reward
// opens the trade's confirmation (shop_medal_exchange_popups.h); after a
// trade the page refreshes the count and every reward's trades left.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/medal_exchange_param.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "framework/scene/scene_root.h"
#include "masterdata/records/shop.h"
#include "pages/shop/shared/exchange_limit_text.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::App {
class Icon;
}

namespace Velmo::Pages::Shop {

using RefreshAction = std::function<void()>;

class ShopTicketExchangeDetailItem : public Engine::ComponentBase<ShopTicketExchangeDetailItem> {
 public:
  static void RegisterLayoutType();

  void Create(int medalId, const ::DTO::DTOShopExchangeDetail& detail, RefreshAction action);
  void OpenConfirm();
  void OpenResult();
  void OpenIntroduction();
  bool canOpenConfirm() const { return _canOpenConfirm; }
  const ::DTO::DTOShopExchangeDetail& detail() const { return _detail; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _icon.Remap(map);
    _needTicketNumber.Remap(map);
    _exchangeLimit.Remap(map);
    _maxExchangeObject.Remap(map);
    _priceObj.Remap(map);
    _stockObj.Remap(map);
    _medal.Remap(map);
    _button.Remap(map);
    _introductionButton.Remap(map);
  }

 private:
  Engine::Handle<App::Icon> _icon;
  Engine::Handle<UI::TextBase> _needTicketNumber;
  Engine::Handle<UI::TextBase> _exchangeLimit;
  Engine::Handle<Engine::GameObject> _maxExchangeObject;
  Engine::Handle<Engine::GameObject> _priceObj;
  Engine::Handle<Engine::GameObject> _stockObj;
  Engine::Handle<Engine::Image> _medal;
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<UI::ButtonBase> _introductionButton;

  int _medalId = 0;
  ::DTO::DTOShopExchangeDetail _detail;
  RefreshAction _action;
  bool _canOpenConfirm = false;
  bool _connected = false;
};

class ShopTicketExchangeDetailItemView
    : public Engine::ComponentBase<ShopTicketExchangeDetailItemView, Engine::ListViewCell> {
 public:
  static constexpr int VIEW_ITEM_NUM = 5;
  static void RegisterLayoutType();

  // Shows the details `index` to `index` + 4 that exist; the other places hide.
  void Create(int ticketId, const std::vector<::DTO::DTOShopExchangeDetail>& detailList, int index,
              const RefreshAction& action);
  // The instances shown, in order.
  std::vector<ShopTicketExchangeDetailItem*> Items() const;

  void RemapReferences(const Engine::ReferenceMap& map) override { itemTemplate.Remap(map); }

 private:
  Engine::Handle<ShopTicketExchangeDetailItem> itemTemplate;
  std::vector<Engine::Handle<ShopTicketExchangeDetailItem>> ticketExchangeDetailItemList;
};

class ShopTicketExchangeDetailScene
    : public Engine::ComponentBase<ShopTicketExchangeDetailScene, Game::PageSceneRoot<MedalExchangeParam>>,
      public Engine::IListViewDataSource {
 public:
  static constexpr const char* kPageName = kExchangeDetailPageName;
  static constexpr float kRowHeight = 238;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<MedalExchangeParam>::Create;
  void Create(std::shared_ptr<MedalExchangeParam> param) override;
  void Update() override;
  // After a trade: the new count of the item, every reward recomputed.
  void Refresh();
  const std::vector<::DTO::DTOShopExchangeDetail>& details() const { return detailList; }
  int exchangeId() const { return medalId; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _exchangeListScroller.Remap(map);
    _ticketExchangeItemViewTemplate.Remap(map);
    _limitTo.Remap(map);
    _ticketNumber.Remap(map);
    _name.Remap(map);
    _medal.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void ReloadList();

  Engine::Handle<Engine::RecyclingListView> _exchangeListScroller;
  Engine::Handle<ShopTicketExchangeDetailItemView> _ticketExchangeItemViewTemplate;
  Engine::Handle<UI::TextBase> _limitTo;
  Engine::Handle<UI::TextBase> _ticketNumber;
  Engine::Handle<UI::TextBase> _name;
  Engine::Handle<Engine::Image> _medal;

  int medalId = 0;
  std::vector<::DTO::DTOShopExchangeDetail> detailList;
  ::DTO::DTOShopExchange _shopExchange;
  bool _bound = false;
};

}  // namespace Velmo::Pages::Shop
