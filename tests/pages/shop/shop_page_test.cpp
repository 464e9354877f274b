// The shop page in the app on the fixture player against the local
// servers: a purchase through the popup (the table's price taken, the
// item count up, the completion shown), a purchase at its limit, too few
// diamonds refused with nothing sent, the diamond history's rows, and the
// play script.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/user_info_request.h"
#include "pages/shop/shop/shop_currency_history_popup.h"
#include "pages/shop/shop/shop_item_detail_popup.h"
#include "pages/shop/shop/shop_item_top_scene.h"
#include "pages/shop/shop/shop_purchase_completed_popup.h"
#include "pages/shop/shop/shop_purchase_popup.h"
#include "pages/shop/ticket_exchange/shop_ticket_exchange_list_scene.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "tests/server/held_items.h"
#include "ui/button_base.h"
#include "ui/popup_manager.h"

namespace Velmo::ShopTests {
namespace {

using Player::UserData;

// The scan can also turn up pages that are switched off, so the first one active in the hierarchy
// is taken. Null means that none is showing yet, which lets a wait loop go on asking.
template <class T>
T* LivePage() {
  for (const auto& found : Game::SceneScan::Find<T>()) {
    if (T* page = found.get(); page && page->gameObject()->activeInHierarchy()) return page;
  }
  return nullptr;
}

// Gives null while the popup is still moving, so waiting on this also waits until it can be used.
// Just the top popup is looked at: one of type T that lies beneath another is not found.
template <class T>
T* TopPopupOf() {
  auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
  if (!top || !top->gameObject()->activeInHierarchy() || top->isDoingAnimation()) return nullptr;
  return dynamic_cast<T*>(top);
}

// Unlike TopPopupOf, this also reports a popup that is still moving and takes any type, since
// CloseAllPopups has to see whatever is there.
Engine::GameObject* TopPopup() {
  auto* top = dynamic_cast<Engine::Component*>(UI::PopupManager::instance().currentPopup());
  return top ? top->gameObject() : nullptr;
}

// Reads the client's store, where an item without a row counts as 0, so a first purchase can be
// compared in the same way as a later one.
std::int32_t ItemCount(std::int32_t itemId) {
  for (const auto& item : UserData::Item()) {
    if (item.itemId == itemId) return item.number;
  }
  return 0;
}

// Whole paths are compared. "event/pvr/shop/item/buy" ends in "shop/item/buy" but is not counted
// as it, which keeps the two kinds of purchase apart.
std::size_t Count(const std::vector<std::string>& paths, const std::string& path) {
  return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
}

// OpenShop has to come first in a test, as it starts the session that the other helpers step and
// read.
class ShopPageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The session goes first, because the client state and the app folders reset after it are what
    // it was running on.
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  bool Tap(Engine::GameObject* target) {
    // A null target gives false. The result just says whether the tap landed, not whether its work
    // is finished, so callers wait for the popup or page they expect.
    const bool tapped = target && Engine::UIDriver::Tap(target);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped;
  }
  void CloseAllPopups() {
    // A popup can give way to another, so the top is asked for again each time. Ten turns at most
    // keep a popup that stays open from hanging the test.
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup();
      bool closed = false;
      // Closing and declining come before Positive, so that a popup offering both is left without
      // accepting it. This matters for a purchase popup, where Positive would buy.
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive"}) {
        Engine::GameObject* target = top->Find(button);
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      ASSERT_TRUE(closed) << top->name();
      ASSERT_TRUE(Idle());
    }
  }
  Pages::Shop::ShopItemTopScene* OpenShop() {
    // Failures are recorded with EXPECT, since ASSERT cannot be used in a function that returns a
    // value. Callers therefore check the page for null before going on.
    home = HomeTests::PlayToHome(dir.path(), true);
    EXPECT_EQ(home.status, 0) << home.transcript;
    EXPECT_TRUE(home.WaitForForcedInformation());
    EXPECT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    EXPECT_TRUE(Idle());
    // More popups can follow the information, and they are cleared before the shop button on the
    // page behind them is tapped.
    CloseAllPopups();
    EXPECT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/ShopButton"));
    Pages::Shop::ShopItemTopScene* page = nullptr;
    // Neither the page nor its list is there right after the tap. The wait ends when the page is
    // live, has loaded and no work is left running.
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<Pages::Shop::ShopItemTopScene>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    }));
    EXPECT_EQ(home.session->CurrentPage(), "shop");
    return page;
  }
  // The entry view of the list's entry `index`, scrolled into view.
  Engine::GameObject* Entry(Pages::Shop::ShopItemTopScene& page, int index) {
    auto* list = page.gameObject()->Find("List")->GetComponent<Engine::RecyclingListView>();
    // The index is split into a row and a place in it: with three columns, entry 7 is in row 7 / 3
    // = 2, at place 7 % 3 = 1.
    const int row = index / Pages::Shop::ShopListItem::kColumns;
    // Rows outside the view have no cell of their own in a recycling list, so the row is brought
    // in and given one frame before the search.
    list->JumpToDataIndex(row);
    home.session->Step();
    for (const auto& cell : list->activeCells()) {
      auto* shown = dynamic_cast<Pages::Shop::ShopListItem*>(cell.get());
      // A cell is reused for different rows, so its current dataIndex decides. The object returned
      // should be fetched again after the list has moved or reloaded.
      if (shown && shown->dataIndex == row) {
        const auto icons = shown->Icons();
        const auto place = static_cast<std::size_t>(index % Pages::Shop::ShopListItem::kColumns);
        // The last row can be short, in which case there is no icon at this place and null is
        // returned. Tap turns that into a failure.
        return place < icons.size() ? icons[place]->gameObject() : nullptr;
      }
    }
    return nullptr;
  }

  // Comes before `home` so that it is destroyed after it, and the folder is still there when the
  // session ends.
  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(ShopPageTest, ListsEverythingOnSaleBySortThreeToARow) {
  Pages::Shop::ShopItemTopScene* page = OpenShop();
  ASSERT_NE(page, nullptr);
  const auto& items = page->shopItemList();
  // The expected count is the sum of the four tables that feed the page, so nothing may be
  // filtered out or listed twice. The event's rows are asked for by its id.
  const std::size_t rows = Game::MasterDataAccessor::shopItem().All().size() +
                           Game::MasterDataAccessor::shopInventory().All().size() +
                           Game::MasterDataAccessor::shopCostume().All().size() +
                           Game::MasterDataAccessor::eventManager().ShopItemAll(101).size();  // the content's event
  ASSERT_EQ(items.size(), rows);
  // is_sorted accepts equal neighbours, so this alone would not show how ties are settled. The
  // first three entries are checked for that.
  EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                             [](const Logic::ShopItem& a, const Logic::ShopItem& b) { return a.sort < b.sort; }));
  // Equal sorts keep items, extensions, costumes in that order.
  EXPECT_EQ(items[0].type, EnumList::ShopItemType::Normal);
  EXPECT_EQ(items[1].type, EnumList::ShopItemType::Inventory);
  EXPECT_EQ(items[2].type, EnumList::ShopItemType::Costume);
}

TEST_F(ShopPageTest, APurchaseTakesTheTablesPriceAndShowsItsCompletion) {
  Pages::Shop::ShopItemTopScene* page = OpenShop();
  ASSERT_NE(page, nullptr);
  // Taken as a copy, because the purchase reloads the list this entry comes from and the reward is
  // still needed afterwards.
  const Logic::ShopItem entry = page->shopItemList()[0];
  ASSERT_EQ(entry.type, EnumList::ShopItemType::Normal);
  // The price is read from the table and not from the entry, so the charge is checked against the
  // source and not against what the page displays.
  const ::DTO::DTOShopItem row = Game::MasterDataAccessor::shopItem().Find(entry.masterId);
  const Logic::Reward reward = entry.rewardList.at(0);
  const std::int32_t diamonds = Logic::TotalDiamond();
  const std::int32_t held = ItemCount(reward.masterId);

  ASSERT_TRUE(Tap(Entry(*page, 0)));
  Pages::Shop::ShopPurchasePopup* popup = nullptr;
  ASSERT_TRUE(home.StepUntil([&] { return (popup = TopPopupOf<Pages::Shop::ShopPurchasePopup>()) != nullptr; }));
  ASSERT_EQ(popup->BuyCount(), 1);
  // Buying two and not one shows that the count reaches both the price and the reward. With 1, a
  // count that was ignored would go unnoticed.
  ASSERT_TRUE(Tap(popup->gameObject()->Find("PopupBody/Plus")));
  ASSERT_EQ(popup->BuyCount(), 2);
  ASSERT_TRUE(Tap(popup->gameObject()->Find("PopupBody/ButtonRoot/Positive")));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopupOf<Pages::Shop::ShopPurchaseCompletedPopup>() != nullptr; }));
  EXPECT_EQ(Count(home.Paths(), "shop/item/buy"), 1u);
  // Both sides grow with the count: at a price of 100, two take 200 diamonds, and a reward of 3
  // would add 6 items.
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - 2 * row.price);
  EXPECT_EQ(ItemCount(reward.masterId), held + 2 * reward.number);
  // Clears the completion popup, so that the history is opened from the page itself.
  CloseAllPopups();

  // The history shows the purchase among the server's rows.
  ASSERT_TRUE(Tap(page->gameObject()->Find("HistoryButton")));
  Pages::Shop::ShopCurrencyHistoryPopup* history = nullptr;
  ASSERT_TRUE(
      home.StepUntil([&] { return (history = TopPopupOf<Pages::Shop::ShopCurrencyHistoryPopup>()) != nullptr; }));
  auto* list = history->gameObject()->Find("PopupBody/List")->GetComponent<Engine::RecyclingListView>();
  // Just a lower bound, since the server's rows may include more than this purchase.
  EXPECT_GE(list->numberOfCells(), 1);
  EXPECT_EQ(Count(home.Paths(), "history/currency"), 1u);
}

// Diamonds for two of the first entry and a stock far above: the count
// stops at two, the increase goes off there, and the two are bought.
TEST_F(ShopPageTest, APurchaseAtItsLimitBuysThatManyAndNoMore) {
  Pages::Shop::ShopItemTopScene* page = OpenShop();
  ASSERT_NE(page, nullptr);
  const Logic::ShopItem entry = page->shopItemList()[0];
  ASSERT_EQ(entry.type, EnumList::ShopItemType::Normal);
  // The stock has to allow more than two, or the limit found below might come from it and not from
  // the diamonds.
  ASSERT_GT(entry.remaining, 2);
  const Logic::Reward reward = entry.rewardList.at(0);
  const std::int32_t held = ItemCount(reward.masterId);
  std::vector<Player::UserCurrency> currencies = UserData::Currency();
  // Every currency row is emptied, so that the free diamonds set next are all the player has in
  // the store.
  for (auto& currency : currencies) currency.free = currency.paid = 0;
  ASSERT_FALSE(currencies.empty());
  // Enough for two and a half: at a price of 100 this is 200 + 50 = 250. The spare half shows that
  // the limit is rounded down.
  currencies[0].free = 2 * entry.price + entry.price / 2;
  UserData::set_Currency(currencies);

  ASSERT_TRUE(Tap(Entry(*page, 0)));
  Pages::Shop::ShopPurchasePopup* popup = nullptr;
  ASSERT_TRUE(home.StepUntil([&] { return (popup = TopPopupOf<Pages::Shop::ShopPurchasePopup>()) != nullptr; }));
  EXPECT_EQ(popup->GetLimitBuyCount(), 2);
  // The count starts at 1, so the first tap brings it to 2 and the other two have to change
  // nothing.
  for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(Tap(popup->gameObject()->Find("PopupBody/Plus")));
  EXPECT_EQ(popup->BuyCount(), 2);
  auto* increase = popup->gameObject()->Find("PopupBody/Plus")->GetComponent<UI::ButtonBase>();
  ASSERT_NE(increase, nullptr);
  // The button itself has to be switched off at the limit, besides the count standing still.
  EXPECT_FALSE(increase->IsEnable());
  ASSERT_TRUE(Tap(popup->gameObject()->Find("PopupBody/ButtonRoot/Positive")));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopupOf<Pages::Shop::ShopPurchaseCompletedPopup>() != nullptr; }));
  EXPECT_EQ(Count(home.Paths(), "shop/item/buy"), 1u);
  // The limit must not cut the purchase short: both items arrive, and they come from the single
  // request counted above.
  EXPECT_EQ(ItemCount(reward.masterId), held + 2 * reward.number);
  CloseAllPopups();
}

TEST_F(ShopPageTest, TooFewDiamondsShowTheShortageAndSendNothing) {
  Pages::Shop::ShopItemTopScene* page = OpenShop();
  ASSERT_NE(page, nullptr);
  // Every diamond but 99 spent in the store: a price of 100 is out of reach.
  std::vector<Player::UserCurrency> currencies = UserData::Currency();
  for (auto& currency : currencies) {
    currency.free = 0;
    currency.paid = 0;
  }
  if (!currencies.empty()) currencies[0].free = 99;
  UserData::set_Currency(currencies);
  // Makes sure the 99 is the whole balance, with no other row adding to the total.
  ASSERT_EQ(Logic::TotalDiamond(), 99);
  ASSERT_TRUE(Tap(Entry(*page, 0)));
  Pages::Shop::ShopPurchasePopup* popup = nullptr;
  ASSERT_TRUE(home.StepUntil([&] { return (popup = TopPopupOf<Pages::Shop::ShopPurchasePopup>()) != nullptr; }));
  // The count falls to 0 when not even one can be paid for: 99 / 100 is 0 in whole numbers.
  EXPECT_EQ(popup->BuyCount(), 0);
  Engine::GameObject* error = popup->gameObject()->Find("PopupBody/Error");
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->activeSelf());
  // The OK button is tapped all the same, to show that the refusal holds there too. The wait after
  // it gives a request, if one were made, time to appear among the paths.
  ASSERT_TRUE(Tap(popup->gameObject()->Find("PopupBody/ButtonRoot/Positive")));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Count(home.Paths(), "shop/item/buy"), 0u);
  // The same pointer and not just the same type, so a popup that closed and opened again would
  // fail.
  EXPECT_EQ(TopPopupOf<Pages::Shop::ShopPurchasePopup>(), popup) << "the popup stays";
}

// The content's point event sells two rows: the page asks the event for
// its shop state, lists them as event entries, buys one through the event
// kind's endpoint (the table's price taken, the event's tickets added, the
// stock counted down) and its detail button lists the entry's rewards.
TEST_F(ShopPageTest, AnEventEntryIsBoughtThroughItsKindsEndpointAndItsDetailListsItsRewards) {
  // The event and the ticket item it gives, as the store and the tables know them. Both are
  // needed, because event items are kept per event.
  constexpr int kEvent = 101;
  constexpr int kTicket = 10101;
  Pages::Shop::ShopItemTopScene* page = OpenShop();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Count(home.Paths(), "event/pvr/shop/item/info"), 1u) << "one info request per playable event";
  const auto& items = page->shopItemList();
  // Entries are ordered by sort across all kinds, so the event's place is searched for and not
  // assumed.
  const auto first = std::find_if(items.begin(), items.end(), [](const Logic::ShopItem& item) {
    return item.type == EnumList::ShopItemType::Event;
  });
  ASSERT_NE(first, items.end());
  EXPECT_EQ(std::count_if(items.begin(), items.end(),
                          [](const Logic::ShopItem& item) { return item.type == EnumList::ShopItemType::Event; }),
            2);
  const int index = static_cast<int>(first - items.begin());
  // A copy: the purchase below reloads the list `first` points into.
  const Logic::ShopItem entry = *first;  // NOLINT(performance-unnecessary-copy-initialization)
  ASSERT_EQ(entry.eventId, kEvent);
  // The stock is the starting point for the last check: 3 now, and 2 after one purchase.
  ASSERT_EQ(entry.remaining, 3) << "the row's upper limit, none bought yet";

  Engine::GameObject* view = Entry(*page, index);
  ASSERT_NE(view, nullptr);
  Engine::GameObject* detail = view->Find("Detail");
  // Both states matter: the button has to exist in the entry's view and be shown along with its
  // parents.
  ASSERT_TRUE(detail && detail->activeInHierarchy()) << "event entries show their detail button";
  ASSERT_TRUE(Tap(detail));
  Pages::Shop::ShopItemDetailPopup* rewards = nullptr;
  ASSERT_TRUE(home.StepUntil([&] { return (rewards = TopPopupOf<Pages::Shop::ShopItemDetailPopup>()) != nullptr; }));
  // One row for each reward of the entry. The copy is compared, so the popup is measured against
  // what the list offered.
  EXPECT_EQ(rewards->rows().size(), entry.rewardList.size());
  CloseAllPopups();

  const std::int32_t diamonds = Logic::TotalDiamond();
  // The entry is looked up again and not taken from `view`, since the list may have given that
  // cell to another entry in the meantime.
  ASSERT_TRUE(Tap(Entry(*page, index)));
  Pages::Shop::ShopPurchasePopup* popup = nullptr;
  ASSERT_TRUE(home.StepUntil([&] { return (popup = TopPopupOf<Pages::Shop::ShopPurchasePopup>()) != nullptr; }));
  ASSERT_EQ(popup->BuyCount(), 1);
  ASSERT_TRUE(Tap(popup->gameObject()->Find("PopupBody/ButtonRoot/Positive")));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopupOf<Pages::Shop::ShopPurchaseCompletedPopup>() != nullptr; }));
  // An event entry must go to the event's own endpoint. The plain shop path would not be counted
  // here, as the whole path has to match.
  EXPECT_EQ(Count(home.Paths(), "event/pvr/shop/item/buy"), 1u);
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - entry.price);
  // A total and not a difference, so it also rests on the tickets the fixture player starts with.
  EXPECT_EQ(UserData::Event().GetItem(kEvent, kTicket).number, 3);
  EXPECT_EQ(UserData::Event().GetShopItemRemaining(kEvent, entry.masterId), 2);
  CloseAllPopups();
}

// A player who holds no exchange item (the fixture player's medals taken
// away on the server, then a user info): the exchange page opens with no
// row and its empty-list text.
TEST_F(ShopPageTest, TheExchangeButtonOpensTheExchangePageEmptyWithoutExchangeItems) {
  Pages::Shop::ShopItemTopScene* page = OpenShop();
  ASSERT_NE(page, nullptr);
  {
    const auto ids = home.server().Players().PlayerIds();
    ASSERT_EQ(ids.size(), 1u);
    auto player = home.server().Players().Find(ids.front());
    // The records are removed and not set to 0, because a record at 0 would still list its
    // exchange. All exchanges are gone through, so none is left with an item to show for it.
    for (const auto& row : Game::MasterDataAccessor::shopExchange().All())
      ServerTests::ForgetHeldItem(player->state["User"].as_object(), row.itemId);
    // Saved before the request goes out, so that the reply describes the player without these
    // items and the client's store can follow.
    home.server().Players().Put(*player);
    // The callback refers to this local, so the wait for the reply stays in the same block.
    bool done = false;
    auto info = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(info);
    info->Send([&done](const auto&) { done = true; }, nullptr);
    ASSERT_TRUE(home.StepUntil([&] { return done && !home.session->IsBusy(); }));
  }
  ASSERT_TRUE(Tap(page->gameObject()->Find("ExchangeButton")));
  Pages::Shop::ShopTicketExchangeListScene* exchange = nullptr;
  // The exchange page replaces the shop, so it is searched for in each step until it is live and
  // has finished loading.
  ASSERT_TRUE(home.StepUntil([&] {
    exchange = LivePage<Pages::Shop::ShopTicketExchangeListScene>();
    return exchange && exchange->isLoadingFinish() && !home.session->IsBusy();
  }));
  EXPECT_EQ(home.session->CurrentPage(), "ticket_exchange");
  EXPECT_TRUE(exchange->exchanges().empty());
  auto* empty = exchange->gameObject()->Find("NoTicket")->GetComponent<Engine::Text>();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->text, ::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::medal_exchange_empty));
  // Needed besides the comparison above: if the message were missing and came back empty, two
  // empty texts would match.
  EXPECT_FALSE(empty->text.empty());
}

// cli/scripts/shop.txt: home, the shop, a purchase and its completion, the
// diamond history and back home, on the fixture player.
TEST(ShopScript, BuysAnItemSeesTheHistoryAndGoesBackHome) {
  Testing::TempFolder dir;
  // The script plays to its end here. The checks after it read the transcript and the requests
  // that were recorded on the way.
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), true, VELMO_SHOP_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  // The newline in front makes this match just lines that begin with the error mark.
  EXPECT_EQ(played.transcript.find("\nerror: "), std::string::npos) << played.transcript;
  EXPECT_NE(played.transcript.find("== page shop =="), std::string::npos) << played.transcript;
  const auto paths = played.Paths();
  // Exactly one of each, so a request sent twice would fail even though the pages look right.
  EXPECT_EQ(Count(paths, "shop/item/buy"), 1u) << played.transcript;
  EXPECT_EQ(Count(paths, "history/currency"), 1u) << played.transcript;
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  // This test has no fixture, so it repeats the clean-up by hand in the same order: the session,
  // the client state, then the folders.
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::ShopTests
