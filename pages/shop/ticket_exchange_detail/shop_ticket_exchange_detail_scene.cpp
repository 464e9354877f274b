/*
 * Runs the detail page of one exchange, from loading its rewards to trading them. The scene's
 * Create loads and sorts the rewards, then the list asks the scene for rows, and each row spreads
 * up to five rewards over its items. A tap on an item opens the confirmation, whose positive
 * button sends the trade; on success the result popup opens and the refresh action travels back to
 * the scene. Refresh rereads the item count and reloads the list, which fills the items again and
 * so recomputes their trades left. Callbacks that can outlive an item or the page hold handles and
 * check them before use.
 */
#include "pages/shop/ticket_exchange_detail/shop_ticket_exchange_detail_scene.h"

#include <algorithm>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/shell/icon.h"
#include "app/shell/sprite_utils.h"
#include "app/widgets/header.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"
#include "net/endpoints/shop/shop_requests.h"
#include "pages/shop/shared/exchange_rules.h"
#include "pages/shop/ticket_exchange_detail/shop_medal_exchange_popups.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Shop {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

// Parts that a layout leaves unset are skipped here and in the two helpers below, so callers
// needn't test each handle.
void SetText(const Engine::Handle<UI::TextBase>& handle, const std::string& value) {
  if (UI::TextBase* text = handle.get()) text->SetText(value);
}

void SetActive(const Engine::Handle<Engine::GameObject>& handle, bool active) {
  if (Engine::GameObject* object = handle.get()) object->SetActive(active);
}

void ShowItemPicture(const Engine::Handle<Engine::Image>& image, int itemId) {
  if (image.get())
    App::SpriteUtils::SetSprite(::EnumList::SpriteType::Item, std::to_string(itemId), image.get(), nullptr);
}

// The trade of one reward; on success the result shows and the page
// refreshes from the merged counts.
void Trade(int exchangeId, const ::DTO::DTOShopExchangeDetail& detail, const RefreshAction& refresh) {
  auto request = App::AppliAPIManager::CreateRequest<API::ShopExchangeTradeRequest>();
  if (!request) return;
  request->SetData(API::ShopExchangeTradePost{exchangeId, detail.id});
  // The callback owns copies of the reward and the action, because the item that started the trade
  // may show another reward when the reply comes. No failure callback is passed, so after a
  // failure neither the result nor the refresh runs from here.
  request->Send(
      [exchangeId, detail, refresh](const auto&) {
        OpenShopMedalExchangeResultPopup(detail, exchangeId);
        if (refresh) refresh();
      },
      nullptr);
}

}  // namespace

void ShopTicketExchangeDetailItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopTicketExchangeDetailItem>("ShopTicketExchangeDetailItem")
      .Field("_icon", &ShopTicketExchangeDetailItem::_icon)
      .Field("_needTicketNumber", &ShopTicketExchangeDetailItem::_needTicketNumber)
      .Field("_exchangeLimit", &ShopTicketExchangeDetailItem::_exchangeLimit)
      .Field("_maxExchangeObject", &ShopTicketExchangeDetailItem::_maxExchangeObject)
      .Field("_priceObj", &ShopTicketExchangeDetailItem::_priceObj)
      .Field("_stockObj", &ShopTicketExchangeDetailItem::_stockObj)
      .Field("_medal", &ShopTicketExchangeDetailItem::_medal)
      .Field("_button", &ShopTicketExchangeDetailItem::_button)
      .Field("_introductionButton", &ShopTicketExchangeDetailItem::_introductionButton);
}

// Runs again on the same item at each reload and whenever its row is reused, so everything shown
// must be set on both the open and the used-up path, or the previous reward's state would remain.
void ShopTicketExchangeDetailItem::Create(int medalId, const ::DTO::DTOShopExchangeDetail& detail,
                                          RefreshAction action) {
  gameObject()->SetActive(true);
  _medalId = medalId;
  _detail = detail;
  _action = std::move(action);
  if (App::Icon* icon = _icon.get()) icon->Create(_detail.rewardTypeId, _detail.masterId, 0);
  SetText(_needTicketNumber, std::to_string(_detail.cost));
  const auto left = TradesLeft(_detail, TradesDone(_medalId, _detail.id));
  // No value means unlimited. With 3 left the item is open and shows the number; with 0 it is
  // closed, the text is cleared and _maxExchangeObject replaces price and stock; an unlimited
  // reward is open with an empty text.
  const bool open = !left || *left > 0;
  SetText(_exchangeLimit, left && *left > 0
                              ? MessageMasterAccessor::GetFormatMessage(MessageDefine::form_left_value_bold, {*left})
                              : std::string());
  SetActive(_maxExchangeObject, !open);
  SetActive(_priceObj, open);
  SetActive(_stockObj, open);
  _canOpenConfirm = open;
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(open);
  ShowItemPicture(_medal, MasterDataAccessor::shopExchange().Find(_medalId).itemId);
  // The listeners are added once per item. Without this check each further Create would add
  // another pair, and one tap would open several confirmations. They read the members at the time
  // of the tap, so they act on the latest reward.
  if (_connected) return;
  _connected = true;
  const Engine::Handle<ShopTicketExchangeDetailItem> self(this);
  // The helper borrows self by reference, which is fine as it is used only within this call; the
  // stored listener copies the handle, and a tap after the item is gone does nothing.
  const auto connect = [&self](UI::ButtonBase* button, void (ShopTicketExchangeDetailItem::*tap)()) {
    if (!button) return;
    button->onClick.AddListener([self, tap] {
      if (ShopTicketExchangeDetailItem* item = self.get()) (item->*tap)();
    });
  };
  connect(_button.get(), &ShopTicketExchangeDetailItem::OpenConfirm);
  connect(_introductionButton.get(), &ShopTicketExchangeDetailItem::OpenIntroduction);
}

void ShopTicketExchangeDetailItem::OpenConfirm() {
  // The method is public and can be called without the button, so the disabled button alone
  // wouldn't keep a used-up reward closed. Whether the player has enough items isn't tested here;
  // the confirmation does that.
  if (!_canOpenConfirm) return;
  const int exchangeId = _medalId;
  // Copies are taken because a reload can assign this item another reward while the popup is open.
  // The popup and the request thus keep to the reward that was tapped.
  const ::DTO::DTOShopExchangeDetail detail = _detail;
  const RefreshAction refresh = _action;
  OpenShopMedalExchangeConfirmPopup(detail, exchangeId,
                                    [exchangeId, detail, refresh] { Trade(exchangeId, detail, refresh); });
}

void ShopTicketExchangeDetailItem::OpenResult() { OpenShopMedalExchangeResultPopup(_detail, _medalId); }

// A card reward shows its card; other rewards have nothing to introduce.
void ShopTicketExchangeDetailItem::OpenIntroduction() {
  // masterId is a card id only for this reward type, so the type must be checked before the id is
  // used to open a card.
  if (_detail.rewardTypeId != static_cast<int>(::EnumList::RewardType::Card)) return;
  if (UI::PopupManager::exists()) UI::PopupManager::instance().OpenCardDetailPopup(_detail.masterId);
}

void ShopTicketExchangeDetailItemView::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopTicketExchangeDetailItemView>("ShopTicketExchangeDetailItemView")
      .Field("itemTemplate", &ShopTicketExchangeDetailItemView::itemTemplate);
}

// index is the position of the row's first reward, not the row number. With 7 rewards and index 5,
// places 0 and 1 show rewards 5 and 6, and places 2 to 4 are hidden.
void ShopTicketExchangeDetailItemView::Create(int ticketId, const std::vector<::DTO::DTOShopExchangeDetail>& detailList,
                                              int index, const RefreshAction& action) {
  gameObject()->SetActive(true);
  ShopTicketExchangeDetailItem* prototype = itemTemplate.get();
  if (!prototype) return;
  // The five places are made once per row and reused.
  if (ticketExchangeDetailItemList.empty()) {
    // The template only serves as the source of the copies and is hidden so that it doesn't appear
    // as an extra place. A copy becomes active in its own Create.
    prototype->gameObject()->SetActive(false);
    Engine::GameObject* parent = prototype->gameObject()->parent();
    for (int place = 0; place < VIEW_ITEM_NUM; ++place) {
      Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), parent);
      auto* item = copy ? copy->GetComponent<ShopTicketExchangeDetailItem>() : nullptr;
      // A copy without the component isn't stored, so the list may hold fewer than five; the loop
      // below goes by its real size.
      if (item) {
        copy->SetName("Item" + std::to_string(place));
        ticketExchangeDetailItemList.emplace_back(item);
      }
    }
  }
  for (std::size_t place = 0; place < ticketExchangeDetailItemList.size(); ++place) {
    ShopTicketExchangeDetailItem* item = ticketExchangeDetailItemList[place].get();
    if (!item) continue;
    const std::size_t at = static_cast<std::size_t>(index) + place;
    // A negative index would turn into a huge number in the unsigned cast, so the sign is tested
    // on the original value.
    if (index >= 0 && at < detailList.size()) {
      item->Create(ticketId, detailList[at], action);
    } else {
      item->gameObject()->SetActive(false);
    }
  }
}

std::vector<ShopTicketExchangeDetailItem*> ShopTicketExchangeDetailItemView::Items() const {
  std::vector<ShopTicketExchangeDetailItem*> shown;
  for (const auto& item : ticketExchangeDetailItemList) {
    // A hidden place keeps the reward it showed last, so the active flag and not its detail tells
    // whether it counts.
    if (ShopTicketExchangeDetailItem* live = item.get(); live && live->gameObject()->activeSelf())
      shown.push_back(live);
  }
  return shown;
}

void ShopTicketExchangeDetailScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopTicketExchangeDetailScene>("ShopTicketExchangeDetailScene")
      .Field("_exchangeListScroller", &ShopTicketExchangeDetailScene::_exchangeListScroller)
      .Field("_ticketExchangeItemViewTemplate", &ShopTicketExchangeDetailScene::_ticketExchangeItemViewTemplate)
      .Field("_limitTo", &ShopTicketExchangeDetailScene::_limitTo)
      .Field("_ticketNumber", &ShopTicketExchangeDetailScene::_ticketNumber)
      .Field("_name", &ShopTicketExchangeDetailScene::_name)
      .Field("_medal", &ShopTicketExchangeDetailScene::_medal);
}

void ShopTicketExchangeDetailScene::Create(std::shared_ptr<MedalExchangeParam> param) {
  // Marked as loading until the texts and the reward list are in place; the flag is set back
  // before the list is first filled.
  set_isLoadingFinish(false);
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::medal_exchange_title));
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  // Without a parameter the page goes on with id 0 for both lookups below.
  medalId = param ? param->medalId : 0;
  _shopExchange = MasterDataAccessor::shopExchange().Find(medalId);
  SetText(_name, MessageMasterAccessor::GetMessage(_shopExchange.name));
  SetText(_ticketNumber, std::to_string(OwnedItemCount(_shopExchange.itemId)));
  ShowItemPicture(_medal, _shopExchange.itemId);
  detailList = MasterDataAccessor::shopExchangeDetail().All(medalId);
  // Rows address rewards by position, so the order must be fixed before the list loads. Refresh
  // leaves the vector alone, and a reward therefore keeps its place after a trade.
  std::stable_sort(detailList.begin(), detailList.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  // The page's bundle is the one this page was built from: it is loaded.
  set_isLoadingFinish(true);
  ReloadList();
}

void ShopTicketExchangeDetailScene::ReloadList() {
  Engine::RecyclingListView* list = _exchangeListScroller.get();
  if (!list) return;
  // The source is set on the first load only; later refreshes just reload.
  if (!_bound) {
    list->SetDataSource(this);
    _bound = true;
  }
  list->ReloadData(0);
}

// The time left is renewed here and not in Create, so that it keeps running while the page is
// open.
void ShopTicketExchangeDetailScene::Update() { UpdateLimitTime(_limitTo.get(), _shopExchange); }

// The exchange and its rewards are not fetched again, as a trade changes only the counts. The
// trades left follow from the reload, which runs each visible item's Create.
void ShopTicketExchangeDetailScene::Refresh() {
  SetText(_ticketNumber, std::to_string(OwnedItemCount(_shopExchange.itemId)));
  ReloadList();
}

void ShopTicketExchangeDetailScene::OnDestroy() {
  if (Engine::RecyclingListView* list = _exchangeListScroller.get()) {
    // The list holds a plain pointer to this page and would call into a destroyed object if it
    // stayed. A source that someone else has set since is left in place.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

int ShopTicketExchangeDetailScene::GetNumberOfCells(Engine::RecyclingListView&) {
  const int n = static_cast<int>(detailList.size());
  // Integer division rounded up, so a partly filled last row counts: 11 rewards give 15 / 5 = 3
  // rows, 10 give 14 / 5 = 2, and none give 4 / 5 = 0.
  return (n + ShopTicketExchangeDetailItemView::VIEW_ITEM_NUM - 1) / ShopTicketExchangeDetailItemView::VIEW_ITEM_NUM;
}

// The same height for each row, even if the last one has fewer than five rewards.
float ShopTicketExchangeDetailScene::GetCellViewSize(Engine::RecyclingListView&, int) { return kRowHeight; }

Engine::ListViewCell* ShopTicketExchangeDetailScene::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const ShopTicketExchangeDetailItemView* prototype = _ticketExchangeItemViewTemplate.get();
  // Bounds are checked against the row count, not the number of rewards, since dataIndex counts
  // rows.
  if (!prototype || dataIndex < 0 || dataIndex >= GetNumberOfCells(list)) return nullptr;
  // The list hands back a general cell made from the template, possibly one used before; the cast
  // gives null if it is of another type.
  auto* row = dynamic_cast<ShopTicketExchangeDetailItemView*>(list.GetCellView(*prototype));
  if (!row) return nullptr;
  const Engine::Handle<ShopTicketExchangeDetailScene> self(this);
  // Row 2 starts at reward 2 * 5 = 10. The action holds a handle to the page because a trade's
  // reply can arrive after the page is closed; the refresh is then dropped.
  row->Create(medalId, detailList, dataIndex * ShopTicketExchangeDetailItemView::VIEW_ITEM_NUM, [self] {
    if (ShopTicketExchangeDetailScene* page = self.get()) page->Refresh();
  });
  return row;
}

}  // namespace Velmo::Pages::Shop
