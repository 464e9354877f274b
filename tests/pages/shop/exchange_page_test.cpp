// The medal exchange over the app itself on the fixture player, given
// medals on the local server: the shop's badge and button, the list and
// detail pages, a trade through its confirmation (the cost paid, the
// reward's trades left counted down from the merged counters), a reward
// used up, a shortage, and the shop's term watch over a pinned clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/api/appli_api_manager.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/user_info_request.h"
#include "pages/shop/shared/exchange_rules.h"
#include "pages/shop/shop/shop_item_top_scene.h"
#include "pages/shop/ticket_exchange/shop_ticket_exchange_list_scene.h"
#include "pages/shop/ticket_exchange_detail/shop_medal_exchange_popups.h"
#include "pages/shop/ticket_exchange_detail/shop_ticket_exchange_detail_scene.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "tests/server/held_items.h"
#include "ui/popup_manager.h"

namespace Velmo::ShopTests {
namespace {

namespace json = boost::json;
using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;
using HomeTests::LivePage;
using HomeTests::TopPopup;

// The exchange that the trades below are made in. ExchangeItem reads the item it costs from this
// row, and the trade counts are looked up under this id together with the detail's id.
constexpr std::int32_t kExchange = 1;

std::string Text(Engine::GameObject* root, const std::string& path) {
  Engine::GameObject* object = root ? root->Find(path) : nullptr;
  auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

std::string Str(const Engine::Handle<UI::TextBase>& handle) {
  const Engine::Text* text = handle.get() ? handle->textComponent() : nullptr;
  return text ? text->text : "<none>";
}

// Each test starts with OpenShopWithMedals, which fills `home`. The other helpers step or read
// that session, so they have nothing to work on before it.
class ExchangeSession : public ::testing::Test {
 protected:
  // The pinned clock is shared by the whole process, so it goes back to local time even for tests
  // that never moved it. The session is dropped next, before the client state and the app folders
  // it ran on are reset under it.
  void TearDown() override {
    Game::GameDateTime::Reset(Engine::WallClock::LocalNow());
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  // Twelve frames run before the idle check, so that work a tap starts a few frames later can
  // already be under way when IsBusy is asked. The frames run after a missed tap too, but the
  // result is then false.
  bool Tap(const std::string& path) {
    const bool tapped = Engine::UIDriver::Tap(path);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped && Idle();
  }
  // A null target counts as a missed tap, so the result of a Find can be passed straight in and a
  // lost object fails the caller's assertion.
  bool Tap(Engine::GameObject* target) {
    const bool tapped = target && Engine::UIDriver::Tap(target);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped && Idle();
  }
  void CloseAllPopups() {
    // Closing one popup can bring up the next, so the top is asked again on each turn. The guard
    // ends the loop after ten turns if a popup refuses to go.
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup();
      bool closed = false;
      // The order matters: the closing and declining buttons come before Positive, so a popup that
      // offers both is dismissed and not accepted. Positive is the last resort, for a popup with
      // nothing else to tap.
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive"}) {
        Engine::GameObject* target = top->Find(button);
        // Once a tap has landed, `closed` keeps the remaining buttons from being tapped on a popup
        // that is already leaving. Buttons hidden by a parent are passed over as well.
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      EXPECT_TRUE(closed) << top->name();
      EXPECT_TRUE(Idle());
    }
  }
  std::int32_t ExchangeItem() const { return MasterDataAccessor::shopExchange().Find(kExchange).itemId; }

  // The server's count of the exchange item.
  std::int64_t ServerMedals() {
    // Reads the saved player and not the client's store, so a test can compare the two sides. -1
    // means there is no single player or no row for the item, which differs from a row that holds
    // 0.
    const auto ids = home.server().Players().PlayerIds();
    if (ids.size() != 1u) return -1;
    auto player = home.server().Players().Find(ids.front());
    for (const auto& row : player->state["User"].as_object()["Item"].as_array()) {
      if (row.as_object().at("itemId").to_number<std::int64_t>() == ExchangeItem())
        return row.as_object().at("number").to_number<std::int64_t>();
    }
    return -1;
  }

  // The fixture player at home, given `medals` on the server, which a user
  // info brings to the store; then the shop from the home page's button.
  Pages::Shop::ShopItemTopScene* OpenShopWithMedals(int medals) {
    // The steps here use EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. A failure therefore carries on to the end, and callers assert on the
    // returned page.
    home = HomeTests::PlayToHome(dir.path(), true);
    EXPECT_EQ(home.status, 0) << home.transcript;
    EXPECT_TRUE(home.WaitForForcedInformation());
    EXPECT_TRUE(Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    CloseAllPopups();
    // A negative count leaves the fixture player's medals as they are. 0 is a real request: it
    // writes a record that holds nothing, which is not the same as having no record.
    if (medals >= 0) {
      const auto ids = home.server().Players().PlayerIds();
      EXPECT_EQ(ids.size(), 1u);
      auto player = home.server().Players().Find(ids.front());
      ServerTests::SetHeldItem(player->state["User"].as_object(), ExchangeItem(), medals);
      // Room below the card box's upper limit, which the box trades fill.
      player->state["User"].as_object()["card"] = 400;
      // The edited state is put back before the user info is sent, because the reply has to carry
      // the new count to the client.
      home.server().Players().Put(*player);
      // The reply's callback writes to this local by reference, so the wait for it has to finish
      // inside this block.
      bool done = false;
      auto info = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
      EXPECT_TRUE(info);
      if (info) info->Send([&done](const auto&) { done = true; }, nullptr);
      EXPECT_TRUE(home.StepUntil([&] { return done && !home.session->IsBusy(); }));
      // Shows that the count has reached the client's store before the shop is opened and works
      // out its badge from it.
      EXPECT_EQ(Pages::Shop::OwnedItemCount(ExchangeItem()), medals);
    }
    EXPECT_TRUE(Tap("AppliSceneManager/MainContent/ShopButton"));
    Pages::Shop::ShopItemTopScene* page = nullptr;
    // The page is looked up anew in each step, since it does not exist when the button is tapped.
    // It is accepted once it has loaded and the session has gone quiet.
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<Pages::Shop::ShopItemTopScene>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    }));
    return page;
  }
  // Waits for a page of the given type to be live, loaded and idle. If the wait runs out, the
  // EXPECT records it and the last page seen, perhaps null, is still returned, so callers assert
  // on the result.
  template <class Page>
  Page* WaitForPage() {
    Page* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<Page>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    }));
    return page;
  }
  // The reward of detail `id` on the detail page, its row scrolled in.
  Pages::Shop::ShopTicketExchangeDetailItem* Reward(Pages::Shop::ShopTicketExchangeDetailScene& page, int id) {
    // The position among the page's details gives the list row. With five rewards to a row, index
    // 7 lies in row 7 / 5 = 1. An id that the page does not list gives null.
    const auto& details = page.details();
    const auto at = std::find_if(details.begin(), details.end(), [id](const auto& d) { return d.id == id; });
    if (at == details.end()) return nullptr;
    const int index = static_cast<int>(at - details.begin());
    const int row = index / Pages::Shop::ShopTicketExchangeDetailItemView::VIEW_ITEM_NUM;
    auto* list = page.gameObject()->Find("List")->GetComponent<Engine::RecyclingListView>();
    // A recycling list keeps cells just for the rows near the view, so the row is scrolled in and
    // a frame is run before its cell is looked for.
    list->JumpToDataIndex(row);
    home.session->Step();
    for (const auto& cell : list->activeCells()) {
      auto* shown = dynamic_cast<Pages::Shop::ShopTicketExchangeDetailItemView*>(cell.get());
      // Cells are reused for other rows, so the one wanted is known by its current dataIndex and
      // not by its place among the active cells.
      if (!shown || shown->dataIndex != row) continue;
      // The reward is matched by its id, so the result does not depend on the order in which the
      // row hands out its items. The pointer belongs to a reusable cell and should be fetched
      // again after scrolling or a reload.
      for (auto* item : shown->Items())
        if (item->detail().id == id) return item;
    }
    return nullptr;
  }

  // Declared before `home`, because members are destroyed in reverse order: the folder has to
  // outlast the session that was started in it.
  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

// The parts share one balance and must stay in this order: 400 medals, less 300 for the ticket,
// leave 100; less 100 for the box, they leave 0; the last reward is then asked for with nothing in
// hand.
TEST_F(ExchangeSession, ATradePaysTheCostGivesTheRewardAndCountsDownItsLimit) {
  Pages::Shop::ShopItemTopScene* shop = OpenShopWithMedals(400);
  ASSERT_TRUE(shop);
  EXPECT_TRUE(shop->gameObject()->Find("ExchangeButton/Badge")->activeSelf()) << "medals to trade";
  ASSERT_TRUE(Tap(shop->gameObject()->Find("ExchangeButton")));
  auto* list = WaitForPage<Pages::Shop::ShopTicketExchangeListScene>();
  ASSERT_TRUE(list);
  EXPECT_EQ(home.session->CurrentPage(), Pages::Shop::ShopTicketExchangeListScene::kPageName);
  ASSERT_EQ(list->exchanges().size(), 1u);
  Engine::GameObject* row = Engine::UIDriver::Find("AppliSceneManager/MainContent/List/RowTemplate#1");
  ASSERT_TRUE(row);
  // The first visit shows the page's tips.
  ASSERT_TRUE(TopPopup());
  EXPECT_EQ(TopPopup()->name(), "TipsPopup");
  CloseAllPopups();
  EXPECT_EQ(Text(row, "Number"), "400");
  const std::string head = MessageMasterAccessor::GetMessage(MessageDefine::medal_exchange_date_limit);
  // The rest of the line depends on the time left by the running clock, which this test does not
  // pin, so just the fixed head is compared.
  EXPECT_TRUE(Text(row, "LimitTo").starts_with(head)) << Text(row, "LimitTo");

  ASSERT_TRUE(Tap(row));
  auto* detail = WaitForPage<Pages::Shop::ShopTicketExchangeDetailScene>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(home.session->CurrentPage(), Pages::Shop::ShopTicketExchangeDetailScene::kPageName);
  EXPECT_EQ(detail->exchangeId(), kExchange);
  const auto rows = MasterDataAccessor::shopExchangeDetail().All(kExchange);
  ASSERT_EQ(detail->details().size(), rows.size());
  auto* view = detail->gameObject()->Find("List")->GetComponent<Engine::RecyclingListView>();
  // Adding 4 before dividing by 5 rounds up: 5 rewards need one row, and 6 give 10 / 5 = 2.
  EXPECT_EQ(view->numberOfCells(), static_cast<int>((rows.size() + 4) / 5));
  EXPECT_EQ(Text(detail->gameObject(), "Head/TicketNumber"), "400");

  // The gacha ticket: 300 medals, once.
  Pages::Shop::ShopTicketExchangeDetailItem* ticket = Reward(*detail, 4);
  ASSERT_TRUE(ticket);
  // The counts expected below rest on the limit in the master data. If the table changes, the test
  // stops here and not at a puzzling text later on.
  ASSERT_EQ(ticket->detail().upperLimit, 1);
  ASSERT_TRUE(ticket->canOpenConfirm());
  ASSERT_TRUE(Tap(ticket->gameObject()));
  auto* confirm =
      dynamic_cast<Pages::Shop::ShopMedalExchangeConfirmPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_TRUE(confirm);
  // The popup works out the balance before anything is sent: 400 held less the cost of 300 leaves
  // 100. Since that is enough, the shortage note stays hidden.
  EXPECT_EQ(Str(confirm->ticketNumberBefore), "400");
  EXPECT_EQ(Str(confirm->ticketNumberAfter), "100");
  EXPECT_FALSE(confirm->ticketShortMessage->activeSelf());
  // One trade is left before the purchase: a limit of 1 with none made.
  EXPECT_EQ(Str(confirm->_exchangeLimit),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::form_left_value_bold, {1}));
  ASSERT_TRUE(Tap("PopupManager/ShopMedalExchangeConfirmPopup/PopupBody/ButtonRoot/Positive"));
  // Right after the tap the confirmation may still be the current popup, so the wait asks for the
  // result popup by type. It also waits until the top popup is ready, because its button is tapped
  // below.
  ASSERT_TRUE(home.StepUntil([] {
    return dynamic_cast<Pages::Shop::ShopMedalExchangeResultPopup*>(UI::PopupManager::instance().currentPopup()) &&
           HomeTests::TopIsReady();
  }));
  auto* result = dynamic_cast<Pages::Shop::ShopMedalExchangeResultPopup*>(UI::PopupManager::instance().currentPopup());
  EXPECT_EQ(Str(result->_exchangeLimit),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::form_left_value_bold, {0}));
  const auto paths = home.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "shop/exchange/trade"), 1);
  // The client's store and the server's record are checked separately, since either could be wrong
  // while the other is right.
  EXPECT_EQ(Pages::Shop::OwnedItemCount(ExchangeItem()), 100);
  EXPECT_EQ(ServerMedals(), 100);
  // The page behind is expected to show the new balance while the result popup is still open, not
  // after it closes.
  EXPECT_EQ(Text(detail->gameObject(), "Head/TicketNumber"), "100");
  ASSERT_TRUE(Tap("PopupManager/ShopMedalExchangeResultPopup/PopupBody/ButtonRoot/Close"));
  EXPECT_EQ(TopPopup(), nullptr);

  // The card-box extension: 100 medals, five times. The fixture player's
  // counters hold one trade of the detail of the same id in another
  // exchange, which does not count here.
  Pages::Shop::ShopTicketExchangeDetailItem* box = Reward(*detail, 5);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->detail().upperLimit, 5);
  EXPECT_EQ(Text(box->gameObject(), "Stock/Left"),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::form_left_value_bold, {5}));
  ASSERT_TRUE(Tap(box->gameObject()));
  ASSERT_TRUE(Tap("PopupManager/ShopMedalExchangeConfirmPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([] {
    return dynamic_cast<Pages::Shop::ShopMedalExchangeResultPopup*>(UI::PopupManager::instance().currentPopup()) &&
           HomeTests::TopIsReady();
  }));
  result = dynamic_cast<Pages::Shop::ShopMedalExchangeResultPopup*>(UI::PopupManager::instance().currentPopup());
  // The limit of 5 less the trade just made leaves 4. Had the other exchange's trade been counted,
  // this would be 3.
  EXPECT_EQ(Str(result->_exchangeLimit),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::form_left_value_bold, {4}));
  EXPECT_EQ(Pages::Shop::TradesDone(kExchange, 5), 1);
  EXPECT_EQ(Pages::Shop::OwnedItemCount(ExchangeItem()), 0);
  EXPECT_EQ(Text(detail->gameObject(), "Head/TicketNumber"), "0");
  ASSERT_TRUE(Tap("PopupManager/ShopMedalExchangeResultPopup/PopupBody/ButtonRoot/Close"));

  // Used up: the sold-out mark, no limit text and a tap does nothing.
  ticket = Reward(*detail, 4);
  ASSERT_TRUE(ticket);
  EXPECT_FALSE(ticket->canOpenConfirm());
  EXPECT_TRUE(ticket->gameObject()->Find("SoldOut")->activeSelf());
  EXPECT_EQ(Text(ticket->gameObject(), "Stock/Left"), "");
  // The result of the tap is left unchecked on purpose: whether it lands is of no interest here,
  // just that no popup comes of it.
  Tap(ticket->gameObject());
  EXPECT_EQ(TopPopup(), nullptr);

  // 180 medals asked of none: "-" after, the note and no OK button.
  Pages::Shop::ShopTicketExchangeDetailItem* dear = Reward(*detail, 13);
  ASSERT_TRUE(dear);
  // A reward that costs nothing could be had with 0 medals, and the shortage checks below would
  // then make no sense.
  ASSERT_GT(dear->detail().cost, 0);
  ASSERT_TRUE(Tap(dear->gameObject()));
  confirm = dynamic_cast<Pages::Shop::ShopMedalExchangeConfirmPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_TRUE(confirm);
  EXPECT_EQ(Str(confirm->ticketNumberAfter), "-");
  EXPECT_TRUE(confirm->ticketShortMessage->activeSelf());
  // Looked up as activeInHierarchy, so the button counts as gone whether it or one of its parents
  // was switched off.
  EXPECT_FALSE(confirm->gameObject()->Find("PopupBody/ButtonRoot/Positive")->activeInHierarchy());
  // The limit's whole block is hidden through the parent of the text, not just the number emptied.
  EXPECT_FALSE(confirm->_exchangeLimit->gameObject()->parent()->activeSelf()) << "an unlimited reward";
  ASSERT_TRUE(Tap("PopupManager/ShopMedalExchangeConfirmPopup/PopupBody/ButtonRoot/Negative"));
  // The paths are read afresh, because the earlier list was taken after the first trade. The two
  // counted are the ticket and the box.
  const auto after = home.Paths();
  EXPECT_EQ(std::count(after.begin(), after.end(), "shop/exchange/trade"), 2) << "nothing more was sent";
}

// A record of the exchange item at 0 lists the exchange, but the shop's
// badge stays away.
TEST_F(ExchangeSession, AnItemRecordAtZeroListsTheExchangeWithoutTheBadge) {
  // 0 makes the server hold a record with nothing in it. The badge asks for medals to trade, while
  // the list just asks for a record, so the two part ways here.
  Pages::Shop::ShopItemTopScene* shop = OpenShopWithMedals(0);
  ASSERT_TRUE(shop);
  EXPECT_FALSE(shop->gameObject()->Find("ExchangeButton/Badge")->activeSelf());
  ASSERT_TRUE(Tap(shop->gameObject()->Find("ExchangeButton")));
  auto* list = WaitForPage<Pages::Shop::ShopTicketExchangeListScene>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->exchanges().size(), 1u);
  EXPECT_EQ(Text(list->gameObject(), "NoTicket"), "");
}

// The shop rebuilds its list in the frame after an entry's window closes.
TEST_F(ExchangeSession, TheShopsTermWatchDropsEntriesWhoseWindowClosedOverAPinnedClock) {
  // -1 skips the medal setup, since this test looks at the shop's own entries and not at the
  // exchange.
  Pages::Shop::ShopItemTopScene* shop = OpenShopWithMedals(-1);
  ASSERT_TRUE(shop);
  // The content's event sells only within its own, earlier window: the
  // entries watched here are the others.
  std::size_t listed = 0;
  std::string lastEnd;
  for (const auto& item : shop->shopItemList()) {
    if (item.type == EnumList::ShopItemType::Event) continue;
    ++listed;
    // The end times are compared as text. That gives the order in time because they are written
    // year first in fixed widths: "2030-06-09 12:00:00" sorts before "2030-06-10 12:00:00".
    lastEnd = std::max(lastEnd, item.endAt);
  }
  // Has to come before the parse below, which is dereferenced at once: with nothing listed,
  // lastEnd would still be empty.
  ASSERT_GT(listed, 0u);
  const Engine::DateTime end = *Engine::DateTime::ParseGeneral(lastEnd);
  // A second before the end the window still holds.
  Game::GameDateTime::Reset(end - Engine::TimeSpan::FromSeconds(1));
  for (int frame = 0; frame < 3; ++frame) home.session->Step();
  // `listed` leaves the event entries out, so an equal size means they are already gone and that
  // the entries counted are all open a second before the latest end.
  EXPECT_EQ(shop->shopItemList().size(), listed);
  // The clock is moved past the end in one jump, so the watch has to notice the change by itself
  // in the single frame that follows.
  Game::GameDateTime::Reset(end + Engine::TimeSpan::FromSeconds(2));
  home.session->Step();
  EXPECT_LT(shop->shopItemList().size(), listed);
  auto* list = shop->gameObject()->Find("List")->GetComponent<Engine::RecyclingListView>();
  const int n = static_cast<int>(shop->shopItemList().size());
  // Three entries to a row, rounded up: 4 entries give 6 / 3 = 2 rows, and an empty list gives 2 /
  // 3 = 0.
  EXPECT_EQ(list->numberOfCells(), (n + 2) / 3);
}

}  // namespace
}  // namespace Velmo::ShopTests
