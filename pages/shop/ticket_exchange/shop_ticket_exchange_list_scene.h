// The medal and ticket exchange page "ticket_exchange": the exchanges open
// now whose item the player holds a record of, one row each with its
// banner or name, the player's count of the item and the time left. A tap
// on a row opens its detail page "ticket_exchange/detail".
#pragma once

#include <memory>
#include <vector>

#include "app/navigation/medal_exchange_param.h"
#include "app/navigation/shop_param.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "framework/scene/scene_root.h"
#include "masterdata/records/shop.h"
#include "pages/shop/shared/exchange_limit_text.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Shop {

// One row of the exchange list. It derives from ListViewCell so that the list view can hold it and
// GetCellView of the scene below can return it as a cell.
class ShopTicketExchangeItem : public Engine::ComponentBase<ShopTicketExchangeItem, Engine::ListViewCell> {
 public:
  static void RegisterLayoutType();

  void Create(const ::DTO::DTOShopExchange& dtoShopExchange);
  void ExchangeTicketDetail();
  void Update() override;
  // Refers to the row's own copy, so the reference lasts only as long as the row and shows
  // whatever exchange the row holds at that time.
  const ::DTO::DTOShopExchange& exchange() const { return _shopExchange; }

  // Each handle declared below has its line here. A new handle needs one too, or it is left out
  // when references are remapped.
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _bannerImage.Remap(map);
    _name.Remap(map);
    _limitTo.Remap(map);
    _number.Remap(map);
    _medal.Remap(map);
    _bannerArea.Remap(map);
    _nameArea.Remap(map);
    _button.Remap(map);
  }

 private:
  Engine::Handle<Engine::Image> _bannerImage;
  Engine::Handle<UI::TextBase> _name;
  Engine::Handle<UI::TextBase> _limitTo;
  Engine::Handle<UI::TextBase> _number;
  Engine::Handle<Engine::Image> _medal;
  Engine::Handle<Engine::GameObject> _bannerArea;
  Engine::Handle<UI::TextBase> _nameArea;
  Engine::Handle<UI::ButtonBase> _button;

  ::DTO::DTOShopExchange _shopExchange;
  bool _connected = false;
};

// The page is both the scene root and the data source of its list, which asks it for the number of
// cells, their size and the cells themselves. A list that has this object as its source must let
// go of it before the page is destroyed.
class ShopTicketExchangeListScene
    : public Engine::ComponentBase<ShopTicketExchangeListScene, Game::PageSceneRoot<ShopParam>>,
      public Engine::IListViewDataSource {
 public:
  static constexpr const char* kPageName = "ticket_exchange";

  static void RegisterLayoutType();

  using Game::PageSceneRoot<ShopParam>::Create;
  // The using line above keeps the base's other Create overloads visible, which this override
  // would otherwise hide.
  void Create(std::shared_ptr<ShopParam> param) override;
  const std::vector<::DTO::DTOShopExchange>& exchanges() const { return dtoShopExchangeList; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _exchangeListScroller.Remap(map);
    _ticketExchangeItemTemplate.Remap(map);
    _noTicketMessage.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  Engine::Handle<Engine::RecyclingListView> _exchangeListScroller;
  Engine::Handle<ShopTicketExchangeItem> _ticketExchangeItemTemplate;
  Engine::Handle<UI::TextBase> _noTicketMessage;

  // exchanges() hands out a reference to this vector, so refilling it invalidates element
  // references and iterators a caller has kept.
  std::vector<::DTO::DTOShopExchange> dtoShopExchangeList;
  bool _bound = false;
};

}  // namespace Velmo::Pages::Shop
