/*
 * Runs the item shop page. Create prepares header, footer and buttons and asks for the shop state
 * of the playable events one by one; after the last answer OnLoaded builds the list, binds it to
 * the scroller and sets the badge. From then on Update watches the sale windows and rebuilds the
 * list when an entry runs out, as a successful purchase does too. `_shopItemList` is the state
 * shared by these paths: the data source methods cut it into rows, so a rebuild must be followed
 * by a reload. Callbacks reach the page through a handle and do nothing once it is gone.
 */
#include "pages/shop/shop/shop_item_top_scene.h"

#include <algorithm>

#include "app/navigation/appli_page_scene_loader.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/shell/date_time_util.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/badge_util.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/shop/shop/shop_popup_openers.h"
#include "player/store/user_data.h"
#include "ui/footer.h"

namespace Velmo::Pages::Shop {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using EnumList::ShopItemType;
using Game::MasterDataAccessor;

// Appends the rows of one master whose sale window is open. It works for each row type with `id`,
// `startAt` and `endAt`; only the ids go on to CreateList, which makes the entries from type, ids
// and event. An `eventId` of 0 is passed for rows that belong to no event.
template <class Row>
void AddOnSale(const std::vector<Row>& rows, ShopItemType type, std::vector<Logic::ShopItem>& out, int eventId = 0) {
  std::vector<std::int32_t> ids;
  for (const Row& row : rows) {
    if (App::DateTimeUtil::IsInTerm(row.startAt, row.endAt)) ids.push_back(row.id);
  }
  std::vector<Logic::ShopItem> items = Logic::ShopItem::CreateList(type, ids, eventId);
  // The entries are moved, as `items` is not used afterwards.
  out.insert(out.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

// The running events' shop rows on sale now, each event's in file order.
void AddEventItems(std::vector<Logic::ShopItem>& out) {
  auto& events = MasterDataAccessor::eventManager();
  for (const auto& event : events.All()) {
    if (!events.CanPlay(event.id)) continue;
    AddOnSale(events.ShopItemAll(event.id), ShopItemType::Event, out, event.id);
  }
}

// The events whose shop state is asked for: current, playable now and not
// of the campaign kind (which has no shop).
std::vector<int> EventsToAsk() {
  auto& events = MasterDataAccessor::eventManager();
  std::vector<int> ids = events.GetCurrentEventIdList();
  std::erase_if(ids, [&events](int id) { return !events.CanPlay(id) || events.IsCampaign(id); });
  return ids;
}

// One request after the other; `done` runs after the last success (at
// once without any event).
void AskNextEvent(std::vector<int> ids, std::function<void()> done) {
  if (ids.empty()) {
    if (done) done();
    return;
  }
  const int eventId = ids.front();
  auto request = API::EventAPIFactory::CreateRequest<API::EventShopItemInfoRequest>(eventId);
  if (!request) return;
  API::EventBarePost post;
  post.eventId = eventId;
  request->SetData(post);
  // The list shrinks by one with each step: [5, 8] sends the request for 5 and hands [8] to the
  // callback, whose call then sends 8 and hands on an empty list, which ends the chain.
  ids.erase(ids.begin());
  // Nothing waits here; the remaining ids and `done` live in the success callback. It is mutable
  // because captured values would otherwise be const, and std::move would copy them.
  request->Send([ids = std::move(ids),
                 done = std::move(done)](const auto&) mutable { AskNextEvent(std::move(ids), std::move(done)); },
                nullptr);
}

// Uses IsInTerm, the test AddOnSale filters by, so leaving the list and entering it follow one
// rule.
bool AnyOutOfTerm(const std::vector<Logic::ShopItem>& items) {
  return std::any_of(items.begin(), items.end(), [](const Logic::ShopItem& item) {
    return !App::DateTimeUtil::IsInTerm(item.startAt, item.endAt);
  });
}

}  // namespace

std::vector<Logic::ShopItem> BuildShopItemList() {
  std::vector<Logic::ShopItem> items;
  AddOnSale(MasterDataAccessor::shopItem().All(), ShopItemType::Normal, items);
  AddOnSale(MasterDataAccessor::shopInventory().All(), ShopItemType::Inventory, items);
  AddOnSale(MasterDataAccessor::shopCostume().All(), ShopItemType::Costume, items);
  AddEventItems(items);
  // Stability keeps entries of equal `sort` in the order they were added above: A, B, C with sorts
  // 2, 1, 2 become B, A, C.
  std::stable_sort(items.begin(), items.end(),
                   [](const Logic::ShopItem& a, const Logic::ShopItem& b) { return a.sort < b.sort; });
  return items;
}

void ShopItemTopScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopItemTopScene>("ShopItemTopScene")
      .Field("_shopListScroller", &ShopItemTopScene::_shopListScroller)
      .Field("_shopListView", &ShopItemTopScene::_shopListView)
      .Field("_ticketExchangeBadge", &ShopItemTopScene::_ticketExchangeBadge)
      .Field("_historyButton", &ShopItemTopScene::_historyButton)
      .Field("_exchangeButton", &ShopItemTopScene::_exchangeButton);
}

void ShopItemTopScene::Create(std::shared_ptr<ShopParam> /*param*/) {
  // Stays false until OnLoaded, which also keeps Update from checking sale windows before there is
  // a list.
  set_isLoadingFinish(false);
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::shop_title));
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  ConnectButtons();
  // The answers can arrive after the page was destroyed, so the callback holds a handle and not
  // `this`.
  const Engine::Handle<ShopItemTopScene> self(this);
  SendEventShopItemRequestIfNeeded([self] {
    if (ShopItemTopScene* page = self.get()) page->OnLoaded();
  });
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
}

// Without any event to ask, the callback runs inside this call, so OnLoaded can be through before
// Create starts the music.
void ShopItemTopScene::SendEventShopItemRequestIfNeeded(std::function<void()> callback) {
  AskNextEvent(EventsToAsk(), std::move(callback));
}

void ShopItemTopScene::ConnectButtons() {
  const Engine::Handle<ShopItemTopScene> self(this);
  // `action` is a pointer to a member function, so one lambda serves both buttons. The listener
  // copies the handle because it outlives this call, while `connect` itself may hold it by
  // reference.
  const auto connect = [&self](UI::ButtonBase* button, void (ShopItemTopScene::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (ShopItemTopScene* page = self.get()) (page->*action)();
    });
  };
  connect(_historyButton.get(), &ShopItemTopScene::OnClickHistoryDiamond);
  connect(_exchangeButton.get(), &ShopItemTopScene::OnClickExchangeTicketList);
}

void ShopItemTopScene::OnLoaded() {
  set_isLoadingFinish(true);
  // Built before the scroller is bound and reloaded, so that the row count it asks for already
  // fits the new entries.
  UpdateShopItemList();
  if (Engine::RecyclingListView* list = _shopListScroller.get()) {
    // `_bound` makes the binding happen once, and it tells ReloadList that the scroller may be
    // reloaded.
    if (!_bound) {
      list->SetDataSource(this);
      _bound = true;
    }
    list->ReloadData(0);
  }
  SetShopExchangeBadge();
}

void ShopItemTopScene::UpdateShopItemList() {
  _shopItemList = BuildShopItemList();
  App::BadgeUtil::UpdateShopHasSeenList();
}

void ShopItemTopScene::Update() {
  // Checked each frame, but the flag comes first, so the entries are not scanned while loading. A
  // single entry out of term is enough to rebuild the whole list.
  if (isLoadingFinish() && AnyOutOfTerm(_shopItemList)) ReloadList();
}

void ShopItemTopScene::ReloadList() {
  UpdateShopItemList();
  // Before OnLoaded has bound the scroller only the entries are rebuilt, and the reload is left to
  // OnLoaded.
  if (Engine::RecyclingListView* list = _shopListScroller.get(); list && _bound) list->ReloadData(0);
}

// Hides the badge first and shows it again only on a match, so a repeated call also clears a mark
// that no longer applies.
void ShopItemTopScene::SetShopExchangeBadge() {
  App::Badge* badge = _ticketExchangeBadge.get();
  if (!badge) return;
  // The badge's own SetActive switches its number and mark; the badge
  // itself shows and hides with its object.
  badge->gameObject()->SetActive(false);
  for (const auto& exchange : MasterDataAccessor::shopExchange().All()) {
    if (!App::DateTimeUtil::IsInTerm(exchange.startAt, exchange.endAt)) continue;
    for (const Player::UserItem& item : Player::UserData::Item()) {
      // One open exchange with a held item is enough, so the search ends here. A record with
      // number 0 does not count, although ListedExchanges would accept it.
      if (item.itemId == exchange.itemId && item.number != 0) {
        badge->gameObject()->SetActive(true);
        badge->ShowExclamation();
        return;
      }
    }
  }
}

void ShopItemTopScene::ShowConfirm(const Logic::ShopItem& shopItem) {
  // A tap on an entry that cannot be bought is ignored, so the popup opens only for purchasable
  // ones.
  if (!shopItem.CanPurchase()) return;
  const Engine::Handle<ShopItemTopScene> self(this);
  OpenShopPurchasePopup(
      shopItem,
      [self] {
        if (ShopItemTopScene* page = self.get()) page->ReloadList();
      },
      nullptr);
}

void ShopItemTopScene::OnClickHistoryDiamond() { OpenShopCurrencyHistoryPopup(); }

// Only when the asset catalog holds the exchange page's bundle: a page that
// cannot be loaded would end in the navigator's error, so the tap is
// ignored instead.
void ShopItemTopScene::OnClickExchangeTicketList() {
  const std::string bundle = Game::AppliPageSceneLoader::GetPageAssetPath(kExchangePageName);
  if (!Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kExchangePageName);
}

void ShopItemTopScene::OnDestroy() {
  if (Engine::RecyclingListView* list = _shopListScroller.get()) {
    // Only the page's own binding is cleared; a source set by other code in the meantime stays.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

int ShopItemTopScene::GetNumberOfCells(Engine::RecyclingListView&) {
  const int n = static_cast<int>(_shopItemList.size());
  // Rounds up so that a partly filled last row counts: with 3 columns, 7 entries give (7 + 2) / 3
  // = 3 rows, and 0 entries give 0.
  return (n + ShopListItem::kColumns - 1) / ShopListItem::kColumns;
}

float ShopItemTopScene::GetCellViewSize(Engine::RecyclingListView&, int) { return kRowHeight; }

Engine::ListViewCell* ShopItemTopScene::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const ShopListItem* prototype = _shopListView.get();
  // `dataIndex` counts rows, not entries, so it is held against the row count: with 7 entries the
  // valid indices are 0 to 2.
  if (!prototype || dataIndex < 0 || dataIndex >= GetNumberOfCells(list)) return nullptr;
  auto* row = dynamic_cast<ShopListItem*>(list.GetCellView(*prototype));
  if (!row) return nullptr;
  const Engine::Handle<ShopItemTopScene> self(this);
  // The row receives the whole list and the index of its first entry: row 2 starts at 2 * 3 = 6,
  // which with 7 entries leaves it a single one.
  row->Create(_shopItemList, dataIndex * ShopListItem::kColumns, [self](const Logic::ShopItem& item) {
    if (ShopItemTopScene* page = self.get()) page->ShowConfirm(item);
  });
  return row;
}

}  // namespace Velmo::Pages::Shop
