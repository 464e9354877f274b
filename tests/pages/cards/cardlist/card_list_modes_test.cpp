// The card list's modes on the fixture player: which cells may be tapped
// in the list and sale modes, the sale choice and its limit of 20, the
// resets of the choice, the cycle of the cell views, and a card picked for
// a team slot into the deck editor's shared working copy.
#include <gtest/gtest.h>

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "engine/ui/recycling_list_view.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"
#include "tests/pages/cards/cardlist/card_list_session.h"

namespace Velmo::CardsTests {
namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Pages::Cards::CardListItem;
using Pages::Cards::CardListItemRoot;
using Pages::Cards::CardViewType;
using Pages::Cards::ViewType;

class CardListModes : public CardListSession {};

TEST_F(CardListModes, CellsAreEnabledByModeAndTheSaleTakesTwentyCards) {
  CardListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextOf(page->_tipsText), MessageMasterAccessor::GetMessage(MessageDefine::card_detail_tap_notice));
  EXPECT_FALSE(page->_sellButton->gameObject()->activeSelf());

  // Which cells take a tap: every one to browse; in the sale only those
  // neither locked (nor a favourite) nor in a team.
  struct Case {
    const char* name;
    ViewType mode;
  };
  for (const Case& c :
       {Case{"list", ViewType::List}, Case{"sell", ViewType::Sell}, Case{"list again", ViewType::List}}) {
    SCOPED_TRACE(c.name);
    App::TabButton* tab = c.mode == ViewType::Sell ? page->sellTab() : page->listTab();
    ASSERT_TRUE(Tap(tab->gameObject()));
    ASSERT_EQ(page->viewType(), c.mode);
    EXPECT_TRUE(tab->IsSelected());
    int locked = 0, inDeck = 0;
    for (int r = 0; r < page->_listView->numberOfCells() && (locked == 0 || inDeck == 0 || r < 12); ++r) {
      for (CardListItem* cell : RowCells(*page, r)) {
        const Player::Card& card = cell->card();
        locked += card.IsAnyLocked() ? 1 : 0;
        inDeck += card.IsInDeck() ? 1 : 0;
        const bool expected = c.mode == ViewType::List || (!card.IsAnyLocked() && !card.IsInDeck());
        EXPECT_EQ(cell->IsEnabled(), expected) << card.id;
        EXPECT_FALSE(cell->IsChecked());
      }
    }
    EXPECT_GT(locked, 0) << "the fixture holds locked cards";
    EXPECT_GT(inDeck, 0) << "and cards in teams";
  }

  ASSERT_TRUE(Tap(page->sellTab()->gameObject()));
  EXPECT_EQ(TextOf(page->_tipsText), MessageMasterAccessor::GetMessage(MessageDefine::card_select_sell));
  ASSERT_TRUE(page->_sellButton->gameObject()->activeSelf());
  EXPECT_FALSE(page->_sellButton->IsEnable());

  // A disabled cell ignores the tap.
  for (CardListItem* cell : RowCells(*page, 0)) {
    if (!cell->IsEnabled()) Tap(cell->gameObject());
  }
  EXPECT_TRUE(page->sellList().empty());

  ASSERT_EQ(ChooseCards(*page, 20).size(), 20u);
  ASSERT_EQ(page->sellList().size(), 20u);
  EXPECT_EQ(TextOf(page->_tipsText),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::card_sell_choose_amount, {20}));
  EXPECT_EQ(TopPopup(), nullptr);
  const std::vector<Player::Card> refused = ChooseCards(*page, 1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(page->sellList().size(), 20u) << "a 21st card is refused";
  EXPECT_FALSE(Pages::Cards::IsChosen(page->sellList(), refused.front().id));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TopMessage(), MessageMasterAccessor::GetMessage(MessageDefine::dialog_error_max_choice));
  ASSERT_TRUE(TapTop("Positive") || TapTop("Middle") || TapTop("Negative"));
  ASSERT_TRUE(Idle());

  // Un-choosing the first chosen card drops it and keeps the order.
  const std::int32_t firstChosen = page->sellList().front().id;
  const std::int32_t secondChosen = page->sellList()[1].id;
  for (int r = 0; r < page->_listView->numberOfCells(); ++r) {
    bool done = false;
    for (CardListItem* cell : RowCells(*page, r)) {
      if (cell->card().id == firstChosen) {
        ASSERT_TRUE(cell->IsChecked());
        ASSERT_TRUE(Tap(cell->gameObject()));
        done = true;
      }
    }
    if (done) break;
  }
  ASSERT_EQ(page->sellList().size(), 19u);
  EXPECT_EQ(page->sellList().front().id, secondChosen);

  // Changing the order re-sorts and empties the choice, as does leaving
  // the sale tab.
  ASSERT_TRUE(TapIn(page, "OrderToggle"));
  EXPECT_TRUE(page->isAscending());
  EXPECT_TRUE(page->sellList().empty());
  EXPECT_LE(page->cardList().front().Master().rarity, page->cardList().back().Master().rarity);
  EXPECT_FALSE(page->_sellButton->IsEnable());
  ChooseCards(*page, 3);
  ASSERT_EQ(page->sellList().size(), 3u);
  ASSERT_TRUE(Tap(page->listTab()->gameObject()));
  ASSERT_TRUE(Tap(page->sellTab()->gameObject()));
  EXPECT_TRUE(page->sellList().empty());
}

TEST_F(CardListModes, TheViewSwitchCyclesBasicAndParam) {
  CardListController* page = OpenList();
  ASSERT_NE(page, nullptr);
  const auto shownView = [&] {
    CardListItem* cell = RowCells(*page, 0).front();
    for (std::size_t i = 0; i < cell->_viewList.size(); ++i) {
      if (cell->_viewList[i]->activeSelf()) return static_cast<CardViewType>(i);
    }
    return CardViewType::Empty;
  };
  EXPECT_EQ(shownView(), CardViewType::Basic);
  for (CardViewType expected : {CardViewType::Param, CardViewType::Basic, CardViewType::Param}) {
    ASSERT_TRUE(TapIn(page, "ChangeViewButton"));
    EXPECT_EQ(page->cardViewType(), expected);
    EXPECT_EQ(shownView(), expected);
  }
}

// Opened by the deck editor for a slot: the pick goes into the editor's own
// copy of the deck (held by both pages), the card leaving the slot takes
// the picked card's old slot, and the list goes back.
TEST_F(CardListModes, APickForATeamSlotLandsInTheSharedDeckAndGoesBack) {
  CardListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  const std::vector<std::int32_t> ids = Player::UserData::Deck().Lesson.at(0).CardIdList();
  ASSERT_GE(ids.size(), 3u);
  ASSERT_NE(ids[0], 0);
  ASSERT_NE(ids[2], 0);
  auto decks = std::make_shared<App::EditingDeckList>();
  decks->push_back(std::make_shared<Player::LessonDeck>(Player::UserData::Deck().Lesson.at(0)));
  auto param = std::make_shared<App::CardListParam>();
  param->viewType = ViewType::FromDeck;
  param->selectedSlot = 0;
  param->selectedCardId = ids[0];
  param->selectedDeckIndex = 0;
  param->editingDeckList = decks;
  param->hideSceneType = Game::HideSceneType::DISABLE;
  Game::AppliSceneManager::instance().AddPageScene(CardListController::kPageName, param);
  CardListController* pick = nullptr;
  ASSERT_TRUE(home.StepUntil([&] {
    pick = LivePage<CardListController>();
    return pick && pick != list && pick->isLoadingFinish() && !home.session->IsBusy();
  }));
  EXPECT_EQ(pick->viewType(), ViewType::FromDeck);
  EXPECT_EQ(pick->listTab(), nullptr) << "no tabs while picking";

  // Cells of a master the deck holds in another card are disabled with the
  // reason; the deck's own cards stay enabled.
  CardListItem* third = nullptr;
  int sameMaster = 0;
  for (int r = 0; r < pick->_listView->numberOfCells() && (!third || sameMaster == 0); ++r) {
    for (CardListItem* cell : RowCells(*pick, r)) {
      if (cell->card().id == ids[2]) third = cell;
      if (std::find(ids.begin(), ids.end(), cell->card().id) != ids.end()) {
        EXPECT_TRUE(cell->IsEnabled());
        EXPECT_TRUE(cell->IsInDeck());
      } else if (!cell->IsEnabled()) {
        ++sameMaster;
        EXPECT_EQ(TextOf(cell->_errorText), MessageMasterAccessor::GetMessage(MessageDefine::card_formation_same_card));
        EXPECT_FALSE(cell->_viewListRoot->activeSelf());
      }
    }
  }
  EXPECT_GT(sameMaster, 0) << "the fixture's deck shares masters with other cards";
  ASSERT_NE(third, nullptr);
  ASSERT_TRUE(Tap(third->gameObject()));
  const std::vector<std::int32_t> after = decks->front()->CardIdList();
  EXPECT_EQ(after[0], ids[2]);
  EXPECT_EQ(after[2], ids[0]);
  ASSERT_TRUE(home.StepUntil([&] { return LivePage<CardListController>() == list && !home.session->IsBusy(); }));
}

// The view switch: Basic, Param, and Empty only for special work decks.
TEST(CardListRules, TheViewCycleDependsOnTheDeckKind) {
  struct Case {
    Pages::Cards::DeckType deck;
    CardViewType from, to;
  };
  const Case cases[] = {
      {Pages::Cards::DeckType::Lesson, CardViewType::Basic, CardViewType::Param},
      {Pages::Cards::DeckType::Lesson, CardViewType::Param, CardViewType::Basic},
      {Pages::Cards::DeckType::Work, CardViewType::Param, CardViewType::Basic},
      {Pages::Cards::DeckType::SpecialWork, CardViewType::Basic, CardViewType::Param},
      {Pages::Cards::DeckType::SpecialWork, CardViewType::Param, CardViewType::Empty},
      {Pages::Cards::DeckType::SpecialWork, CardViewType::Empty, CardViewType::Basic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.deck) * 10 + static_cast<int>(c.from));
    EXPECT_EQ(Pages::Cards::NextCardViewType(c.from, c.deck), c.to);
  }
}

// A pick for slot 0, which holds card 11: a card standing in the deck swaps
// places with it; a card from outside only fills the slot.
TEST(CardListRules, APickSwapsWithTheSlotsCardOrOnlyFillsTheSlot) {
  struct Case {
    const char* name;
    std::int32_t selectedCardId, tapped;
    std::vector<std::int32_t> after;
  };
  const Case cases[] = {
      {"from slot 3", 11, 14, {14, 12, 13, 11, 0}},
      {"from outside", 11, 99, {99, 12, 13, 14, 0}},
      {"into an empty slot from the deck", 0, 13, {13, 12, 0, 14, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::LessonDeck deck;
    deck.SetCardIdList({c.selectedCardId, 12, 13, 14, 0});
    Pages::Cards::PickIntoDeck(deck, 0, c.selectedCardId, c.tapped);
    EXPECT_EQ(deck.CardIdList(), c.after);
  }
}

}  // namespace
}  // namespace Velmo::CardsTests
