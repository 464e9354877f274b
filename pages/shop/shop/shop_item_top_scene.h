// The item shop page "shop": everything on sale for diamonds now (shop
// items, card-box extensions, costumes) in one list by the masters' sort,
// three entries to a row. A tap opens the purchase popup, whose success
// reloads the list; the history button opens the diamond history and the
// exchange button the medal exchange page (while its bundle is
// in the asset catalog). Entries whose sale window closes
// while the page is open leave the list in the next frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/shop_param.h"
#include "app/widgets/badge.h"
#include "engine/ui/recycling_list_view.h"
#include "framework/scene/scene_root.h"
#include "pages/shop/shop/shop_list_item.h"
#include "player/logic/shop_rules.h"
#include "ui/button_base.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Shop {

// The entries on sale now, sorted by `sort` (stable: items, inventories,
// costumes, the running events' items, each in file order).
std::vector<Logic::ShopItem> BuildShopItemList();

class ShopItemTopScene : public Engine::ComponentBase<ShopItemTopScene, Game::PageSceneRoot<ShopParam>>,
                         public Engine::IListViewDataSource {
 public:
  static constexpr const char* kPageName = "shop";
  static constexpr const char* kExchangePageName = "ticket_exchange";
  static constexpr float kRowHeight = 214;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<ShopParam>::Create;
  void Create(std::shared_ptr<ShopParam> param) override;
  void Update() override;

  void ReloadList();
  void UpdateShopItemList();
  // The shop state of every running event with a shop, asked one after the
  // other; `callback` runs after the last answer (at once without any).
  void SendEventShopItemRequestIfNeeded(std::function<void()> callback);
  void SetShopExchangeBadge();
  void ShowConfirm(const Logic::ShopItem& shopItem);
  void OnClickHistoryDiamond();
  void OnClickExchangeTicketList();
  const std::vector<Logic::ShopItem>& shopItemList() const { return _shopItemList; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _shopListScroller.Remap(map);
    _shopListView.Remap(map);
    _ticketExchangeBadge.Remap(map);
    _historyButton.Remap(map);
    _exchangeButton.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void OnLoaded();

  Engine::Handle<Engine::RecyclingListView> _shopListScroller;
  Engine::Handle<ShopListItem> _shopListView;
  Engine::Handle<App::Badge> _ticketExchangeBadge;
  Engine::Handle<UI::ButtonBase> _historyButton;
  Engine::Handle<UI::ButtonBase> _exchangeButton;

  std::vector<Logic::ShopItem> _shopItemList;
  bool _bound = false;
};

}  // namespace Velmo::Pages::Shop
