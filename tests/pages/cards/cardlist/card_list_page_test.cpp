// The card list over the app on the fixture player's 600 cards: opened from
// the home page through the card top page, its grid of two-card rows while
// it scrolls from top to bottom, a sale against the local server with its
// popups and the refreshed list, a server answer that arrives after the
// page was left, and the card list's play script.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/time.h"
#include "engine/ui/recycling_list_view.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/cards/shared/card_sell_popup_openers.h"
#include "pages/cards/shared/card_sell_popups.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "server/fault_switches.h"
#include "tests/cli/client_state.h"
#include "tests/pages/cards/cardlist/card_list_session.h"

namespace Velmo::CardsTests {
namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Pages::Cards::CardListItem;
using Pages::Cards::CardListItemRoot;
using Pages::Cards::CardSellCompletedPopup;
using Pages::Cards::CardSellConfirmPopup;
using Pages::Cards::CardSellConfirmPopupItem;
using Pages::Cards::CardSellPopup;
using Player::UserData;

std::vector<CardListItemRoot*> ShownRows(const Engine::RecyclingListView& list) {
  std::vector<CardListItemRoot*> rows;
  for (const auto& cell : list.activeCells()) {
    if (auto* row = dynamic_cast<CardListItemRoot*>(cell.get())) rows.push_back(row);
  }
  return rows;
}

class CardListPage : public CardListSession {};

TEST_F(CardListPage, TheGridShowsEachRowsTwoCardsWhileScrollingThroughSixHundred) {
  CardListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  // Every card of the fixture is of a master of the content set, so the
  // filters keep them all; the count shows them.
  ASSERT_EQ(UserData::Card().size(), 600u);
  ASSERT_EQ(page->cardList().size(), 600u);
  EXPECT_EQ(TextOf(page->_cardCountText), "600/700");
  Engine::RecyclingListView* list = page->_listView.get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->numberOfCells(), 300);
  // Descending by rarity first.
  EXPECT_GE(page->cardList().front().Master().rarity, page->cardList().back().Master().rarity);

  std::set<int> rowsSeen;
  std::size_t views = 0;
  const float end = list->scrollSize();
  const int steps = static_cast<int>(end / 97.0F) + 1;
  for (int step = 0; step <= steps; ++step) {
    const float position = std::min(static_cast<float>(step) * 97.0F, end);
    list->SetScrollPosition(position);
    home.session->Step();
    const std::vector<CardListItemRoot*> rows = ShownRows(*list);
    ASSERT_FALSE(rows.empty()) << position;
    for (CardListItemRoot* row : rows) {
      const int r = row->dataIndex;
      SCOPED_TRACE(r);
      const std::vector<CardListItem*> cells = row->Items();
      ASSERT_EQ(cells.size(), 2u) << "600 cards fill every row, the last one too";
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const Player::Card& expected = page->cardList()[static_cast<std::size_t>(r) * 2 + i];
        EXPECT_EQ(cells[i]->card().id, expected.id);
        EXPECT_EQ(TextOf(cells[i]->_name), expected.Name());
        EXPECT_EQ(cells[i]->IsLocked(), expected.IsAnyLocked());
      }
      rowsSeen.insert(r);
    }
    views = std::max(views, list->activeCells().size() + list->pooledCount());
  }
  EXPECT_EQ(rowsSeen.size(), 300u) << "every row came into view once";
  EXPECT_TRUE(rowsSeen.count(299));
  EXPECT_LE(views, 8u) << "views are only made for what fits the viewport";
}

// The count is of the cards owned against the capacity: a filter that
// keeps fewer changes the grid, not the count.
TEST_F(CardListPage, TheCountShowsTheCardsOwnedAgainstTheCapacityUnderAFilter) {
  CardListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  App::CardSort sort = App::AppliSaveData::cardSort();
  sort.attributeFilterList = {Player::AttributeType::Berry};
  page->SortList(sort);
  home.session->Step();
  ASSERT_GT(page->cardList().size(), 0u);
  ASSERT_LT(page->cardList().size(), UserData::Card().size()) << "the filter keeps fewer";
  EXPECT_EQ(TextOf(page->_cardCountText),
            std::to_string(UserData::Card().size()) + "/" + std::to_string(UserData::card()));
}

// Once the pictures are in, the tabs and the sale button come down and the
// list slides in from the right, hidden for its first moment; the screen
// mask keeps taps off the page until all of it is in place.
TEST_F(CardListPage, TheListSlidesIntoPlaceOnceLoadedAndOnlyThenTakesTaps) {
  CardListController* page = OpenListLoaded();
  ASSERT_NE(page, nullptr);
  const UI::PageStartAnimation* start = page->_pageStartAnimation.get();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->page, UI::PageStartAnimation::PAGE_TYPE::CARD);
  Engine::GameObject* list = page->_listView->gameObject();
  Engine::GameObject* mask = page->_screenMask.get();
  ASSERT_NE(mask, nullptr);
  const double loaded = Engine::Time::time();
  ASSERT_TRUE(home.StepUntil([&] { return !list->activeSelf(); })) << "the list hides first";
  EXPECT_TRUE(mask->activeSelf());
  ASSERT_TRUE(home.StepUntil([&] { return list->activeSelf(); })) << "and comes back";
  EXPECT_GT(list->transform().localPosition.x, 400.0F) << "to the right of its place";
  EXPECT_NEAR(start->Top->transform().localPosition.x, start->distance, 0.5F) << "the tabs stand off by the distance";
  EXPECT_TRUE(mask->activeSelf()) << "no taps while it slides";
  ASSERT_TRUE(home.StepUntil([&] { return !mask->activeSelf(); }));
  EXPECT_GE(Engine::Time::time() - loaded, 0.8 - 1e-6) << "the whole animation lasts 0.8 s";
  EXPECT_NEAR(list->transform().localPosition.x, 0.0F, 0.5F) << "back in place";
  EXPECT_NEAR(start->Top->transform().localPosition.x, 0.0F, 0.5F) << "the tabs too";
}

// The shown rows of a sale popup's list: "name count" of each reward row,
// or the text of each card row.
std::vector<std::string> SaleRows(Engine::GameObject* popup) {
  std::vector<std::string> rows;
  Engine::GameObject* content = popup ? popup->Find("PopupBody/Scroll/Viewport/Content") : nullptr;
  for (std::size_t i = 0; content && i < content->childCount(); ++i) {
    Engine::GameObject* row = content->GetChild(i);
    if (!row->activeSelf()) continue;
    if (auto* reward = row->GetComponent<UI::ReceiveRewardsResultListItem>()) {
      rows.push_back(TextOf(reward->_nameText) + " " + TextOf(reward->_countText));
    } else if (auto* card = row->GetComponent<CardSellConfirmPopupItem>()) {
      rows.push_back(TextOf(card->itemName));
    }
  }
  return rows;
}

std::string WarningOf(Engine::GameObject* popup) {
  Engine::GameObject* warning = popup ? popup->Find("PopupBody/Warning") : nullptr;
  Engine::Text* text = warning ? warning->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

std::string FlowerRow(std::int32_t itemId, std::int32_t count) {
  return MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::item().Find(itemId).name) + " " +
         MessageMasterAccessor::GetFormatMessage(MessageDefine::form_count_2, {count});
}

// A card of rarity 3 among the chosen: the sale popup warns and lists the
// flowers, the confirmation lists both cards, the server sells them, the
// completed popup lists what it granted and the list drops them.
TEST_F(CardListPage, ASaleAskedTwiceForARareCardSellsAndRefreshesTheList) {
  CardListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->sellTab());
  ASSERT_TRUE(Tap(page->sellTab()->gameObject()));
  ASSERT_EQ(page->viewType(), Pages::Cards::ViewType::Sell);
  ASSERT_FALSE(page->_sellButton->IsEnable());

  // A card of rarity 3, then one below rarity 3, so exactly one is rare.
  std::vector<Player::Card> chosen =
      ChooseCards(*page, 1, [](const Player::Card& card) { return card.Master().rarity == 3; });
  ASSERT_EQ(chosen.size(), 1u);
  const std::vector<Player::Card> more =
      ChooseCards(*page, 1, [](const Player::Card& card) { return card.Master().rarity < 3; });
  ASSERT_EQ(more.size(), 1u);
  chosen.push_back(more.front());
  const std::int32_t first = chosen[0].id;
  const std::int32_t second = chosen[1].id;
  ASSERT_EQ(page->sellList().size(), 2u);
  EXPECT_TRUE(page->_sellButton->IsEnable());

  ASSERT_TRUE(Tap(page->_sellButton->gameObject()));
  ASSERT_TRUE(Idle());
  auto* sale = TopPopup() ? TopPopup()->GetComponent<CardSellPopup>() : nullptr;
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(WarningOf(TopPopup()), MessageMasterAccessor::GetMessage(MessageDefine::card_sell_rarity_alert));
  std::vector<std::string> flowers;
  for (const auto& result : sale->sellResults()) flowers.push_back(FlowerRow(result.item.id, result.quantity));
  EXPECT_EQ(SaleRows(TopPopup()), flowers);
  ASSERT_EQ(sale->RareCardList().size(), 1u);
  EXPECT_EQ(sale->RareCardList().front().id, first);

  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(
      home.StepUntil([] { return TopPopup() && TopPopup()->GetComponent<CardSellConfirmPopup>() && TopIsReady(); }));
  const std::vector<std::string> named = {
      MessageMasterAccessor::GetFormatMessage(MessageDefine::form_icon, {chosen[0].Series(), chosen[0].Name()}),
      MessageMasterAccessor::GetFormatMessage(MessageDefine::form_icon, {chosen[1].Series(), chosen[1].Name()})};
  EXPECT_EQ(SaleRows(TopPopup()), named) << "every chosen card, in the order chosen";
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1) << "the confirmation took the sale popup's place";
  const std::size_t before = UserData::Card().size();
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(
      home.StepUntil([] { return TopPopup() && TopPopup()->GetComponent<CardSellCompletedPopup>() && TopIsReady(); }));
  EXPECT_EQ(UserData::Card().size(), before - 2);
  EXPECT_EQ(SaleRows(TopPopup()), flowers) << "the server granted what the sale popup listed";
  ASSERT_TRUE(TapTop("Close"));
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() == nullptr; }));
  ASSERT_TRUE(Idle());

  EXPECT_EQ(page->cardList().size(), 598u);
  for (const Player::Card& card : page->cardList()) {
    EXPECT_NE(card.id, first);
    EXPECT_NE(card.id, second);
  }
  EXPECT_TRUE(page->sellList().empty());
  EXPECT_FALSE(page->_sellButton->IsEnable());
  EXPECT_EQ(TextOf(page->_cardCountText), "598/700");
}

// The sale popup over chosen cards of the fixture: the rows sum each
// flower in the order of its first card, the warning comes with a flower
// above the lowest rarity, and only a card of rarity 3 or higher asks once
// more; a cancelled confirmation sells nothing.
TEST_F(CardListPage, TheSalePopupSumsFlowersWarnsAndAsksAgainOnlyForRareCards) {
  ASSERT_NE(OpenList(), nullptr);
  const auto pick = [](int attribute, int rarity, std::size_t count) {
    std::vector<Player::Card> cards;
    for (const Player::Card& card : UserData::Card()) {
      if (cards.size() < count && card.exceed == 0 && card.Master().attribute == attribute &&
          card.Master().rarity == rarity)
        cards.push_back(card);
    }
    EXPECT_EQ(cards.size(), count) << attribute << "/" << rarity;
    return cards;
  };
  const auto number = [](int rarity) {
    for (const auto& row : Game::MasterDataAccessor::cardSell().All())
      if (row.rarity == rarity && row.exceed == 0) return row.number;
    return 0;
  };
  const auto flower = [](int attribute, int rarity) {
    for (const auto& item : Game::MasterDataAccessor::item().All())
      if (item.type == "Flower" && item.attribute == attribute && item.rarity == rarity) return item.id;
    return 0;
  };
  const auto join = [](std::vector<Player::Card> a, const std::vector<Player::Card>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* name;
    std::vector<Player::Card> cards;
    std::vector<std::string> rows;
    bool warns;
    bool asksAgain;
  };
  const std::vector<Case> cases = {
      {"two Berry cards then a Mint card, all of rarity 1",
       join(pick(1, 1, 2), pick(2, 1, 1)),
       {FlowerRow(flower(1, 1), 2 * number(1)), FlowerRow(flower(2, 1), number(1))},
       false,
       false},
      {"one card of rarity 2", pick(3, 2, 1), {FlowerRow(flower(3, 2), number(2))}, true, false},
      {"a card of rarity 3 among rarity 1",
       join(pick(1, 1, 1), pick(2, 3, 1)),
       {FlowerRow(flower(1, 1), number(1)), FlowerRow(flower(2, 3), number(3))},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int sold = 0;
    Pages::Cards::OpenCardSellPopup(c.cards, [&sold] { ++sold; });
    ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }));
    ASSERT_NE(TopPopup()->GetComponent<CardSellPopup>(), nullptr);
    EXPECT_EQ(SaleRows(TopPopup()), c.rows);
    // Without a warning the layout's own (empty) line stays.
    EXPECT_EQ(WarningOf(TopPopup()),
              c.warns ? MessageMasterAccessor::GetMessage(MessageDefine::card_sell_rarity_alert) : "");
    ASSERT_TRUE(TapTop("Positive"));
    if (!c.asksAgain) {
      EXPECT_EQ(sold, 1) << "sold at once";
      UI::PopupManager::instance().Clear();
      ASSERT_TRUE(home.StepUntil([] { return TopPopup() == nullptr; }));
      continue;
    }
    EXPECT_EQ(sold, 0);
    ASSERT_TRUE(
        home.StepUntil([] { return TopPopup() && TopPopup()->GetComponent<CardSellConfirmPopup>() && TopIsReady(); }));
    EXPECT_EQ(SaleRows(TopPopup()).size(), c.cards.size()) << "every chosen card, not only the rare one";
    ASSERT_TRUE(TapTop("Negative"));
    ASSERT_TRUE(home.StepUntil([] { return TopPopup() == nullptr; }));
    EXPECT_EQ(sold, 0) << "a cancelled confirmation sells nothing";
  }
  const std::vector<std::string> paths = home.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "card/sell"), 0);
}

// The sale's answer comes after the player went back: the page is gone,
// so nothing opens; the player's cards still follow the server.
TEST_F(CardListPage, AnAnswerArrivingAfterThePageWasLeftDoesNothing) {
  CardListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(page->sellTab()->gameObject()));
  ASSERT_EQ(ChooseCards(*page, 1).size(), 1u);
  const std::size_t before = UserData::Card().size();
  // The server holds the sale's answer until the page has gone.
  home.server().Faults().Add(Server::Fault::StallUntilReleased().ForPath("card/sell"));
  page->SendCardSellAPI();
  Game::AppliSceneManager::instance().HistoryPopBackScene();
  ASSERT_TRUE(home.StepUntil([&] { return !LivePage<CardListController>(); }));
  home.server().Faults().ReleaseStalls();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(home.session->CurrentPage(), "cardtop");
  EXPECT_EQ(TopPopup(), nullptr) << "the completed popup belongs to the page that went: "
                                 << (TopPopup() ? TopPopup()->name() + " " + TopMessage() : "");
  EXPECT_EQ(UserData::Card().size(), before - 1);
}

// The card box extension: refused with the full-box message while the
// capacity and one purchase would pass the inventory's upper limit; below
// it the shop's purchase popup sells the row's slots for its price, the
// server holds the new capacity and the count shows it.
TEST_F(CardListPage, TheCardBoxExtensionIsRefusedWhenFullAndElseBoughtFromTheShopRow) {
  CardListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  const ::DTO::DTOInventory inventory = MasterData::Lookups::Inventory::GetCardInventory();
  ::DTO::DTOShopInventory row;
  for (const auto& shop : Game::MasterDataAccessor::shopInventory().All()) {
    if (shop.masterId == inventory.id && row.id == 0) row = shop;
  }
  ASSERT_GT(row.quantity, 0);
  ASSERT_GT(UserData::card() + row.quantity, inventory.upperLimit) << "the fixture's box is past the limit";
  ASSERT_TRUE(Tap(page->_addCardCountButton->gameObject()));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TopMessage(), MessageMasterAccessor::GetMessage(MessageDefine::card_inventory_full));
  CloseAllPopups();

  // Room for one purchase, on the server and in the client's record.
  const std::int32_t capacity = inventory.upperLimit - row.quantity;
  Server::GameServer& server = home.server();
  std::optional<Server::Player> player = server.Players().Find(server.Players().PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  player->state["User"].as_object()["card"] = capacity;
  server.Players().Put(*player);
  UserData::set_card(capacity);
  const std::int32_t diamonds = Logic::TotalDiamond();

  ASSERT_TRUE(Tap(page->_addCardCountButton->gameObject()));
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() && TopPopup()->name() == "ShopPurchasePopup" && TopIsReady(); }));
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(
      home.StepUntil([] { return TopPopup() && TopPopup()->name() == "ShopPurchaseCompletedPopup" && TopIsReady(); }));
  EXPECT_EQ(UserData::card(), inventory.upperLimit);
  EXPECT_EQ(TextOf(page->_cardCountText), "600/" + std::to_string(inventory.upperLimit));
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - row.price);
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() == nullptr; }));
  player = server.Players().Find(server.Players().PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  EXPECT_EQ(player->state.at("User").at("card").to_number<std::int64_t>(), inventory.upperLimit);
  const std::vector<std::string> paths = home.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "shop/inventory/buy"), 1);
}

// cli/scripts/cards.txt: from a fresh install to the card list, sorted by
// level (kept in the settings record), both modes, and back home.
TEST(CardListScript, PlaysFromAFreshInstallToASortedListAndBack) {
  Testing::TempFolder dir;
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), false, VELMO_CARDS_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  EXPECT_EQ(played.transcript.find("\nerror: "), std::string::npos) << played.transcript;
  EXPECT_NE(played.transcript.find("== page cardlist =="), std::string::npos) << played.transcript;
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  EXPECT_EQ(App::AppliSaveData::cardSort().type, App::CardSortType::Level);
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::CardsTests
