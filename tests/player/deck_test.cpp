/*
 * Checks how decks turn their slots of card ids into owned cards, powers and bonuses. A deck
 * stores ids only and looks the cards up in the user data, or in a card list set on the deck
 * itself. The last test goes through the user data's deck getters, which choose between saved,
 * newly made and event decks.
 */
#include "player/records/deck.h"

#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "player/store/user_data.h"
#include "tests/player/fake_event_rules.h"

namespace Velmo::Player {
namespace {

// Without master tables a card's parameters are its potential bonuses.
Card MakeCard(std::int32_t id, float berry, float mint, float citrus, std::int32_t masterId = 1) {
  Card card;
  card.id = id;
  card.masterId = masterId;
  card.extendParam1 = berry;
  card.extendParam2 = mint;
  card.extendParam3 = citrus;
  return card;
}

class DeckTest : public ::testing::Test {
 protected:
  // The decks find their cards through this store, so it is filled before each test. Only card 1
  // has master id 10, the one the fake event rules give a bonus.
  void SetUp() override {
    UserData::set_Card({MakeCard(1, 10, 0, 0, 10), MakeCard(2, 0, 5, 10), MakeCard(3, 1, 1, 1)});
  }
  Engine::Testing::FrameHarness harness{0.1};
};

TEST_F(DeckTest, CardsPerSlotSkipGapsOnTheTopLine) {
  WorkDeck deck;
  deck.SetCardIdList({1, 0, 2, 99});
  const std::vector<const Card*> cards = deck.CardList();
  ASSERT_EQ(cards.size(), 12u);
  EXPECT_EQ(cards[0]->id, 1);
  EXPECT_EQ(cards[1], nullptr);
  EXPECT_EQ(cards[2]->id, 2);
  EXPECT_EQ(cards[3], nullptr);  // an id no owned card has
  // The top line closes the gap: the ids 1, 0, 2 give card 1, card 2 and then an empty place.
  const std::vector<const Card*> top = deck.TopLineCardList();
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[1]->id, 2);
  EXPECT_EQ(top[2], nullptr);
  EXPECT_EQ(deck.GetFirstCard()->id, 1);
  EXPECT_TRUE(deck.IsExistTopLineCard(2));
  EXPECT_FALSE(deck.IsExistTopLineCard(0));
  deck.SetCardId(0, 0);
  EXPECT_EQ(deck.GetFirstCard(), nullptr);
  EXPECT_FALSE(deck.IsSetFirstDeck());
}

TEST_F(DeckTest, AShortIdListChangesOnlyTheSlotsItHas) {
  LessonDeck deck;
  deck.SetCardIdList({1, 2, 3, 4, 5});
  deck.SetCardIdList({7, 8, 9});
  EXPECT_EQ(deck.CardIdList(), (std::vector<std::int32_t>{7, 8, 9, 4, 5}));
  // Full means that every slot holds an id; the cards 7, 8 and 9 are not in the store.
  EXPECT_TRUE(deck.IsFullMember());
  deck.SetCardId(7, 1);  // beyond the slots: ignored
  EXPECT_EQ(deck.CardIdList().size(), 5u);
}

TEST_F(DeckTest, PowersAndTheHighestAttributeWithTiesToTheEarlier) {
  WorkDeck deck;
  // Cards 1 and 2 add up to Berry 10, Mint 5 and Citrus 10, so Berry wins the tie as the earlier
  // attribute.
  deck.SetCardIdList({1, 2});
  EXPECT_FLOAT_EQ(deck.GetTotalPower(AttributeType::Berry), 10);
  EXPECT_FLOAT_EQ(deck.GetTotalPower(AttributeType::Citrus), 10);
  EXPECT_FLOAT_EQ(deck.GetTotalPower(AttributeType::Sub), 0);
  EXPECT_EQ(deck.GetHighestParamAttribute(), AttributeType::Berry);
  EXPECT_FLOAT_EQ(deck.GetSpecialWorkPower(), 10);
  WorkDeck empty;
  EXPECT_EQ(empty.GetHighestParamAttribute(), AttributeType::Berry);
  LessonDeck mint;
  mint.SetCardIdList({2, 3});
  // With the store's cards Citrus would win by 11 to 6; the override has only card 2, with Mint 9
  // against Citrus 1.
  mint.SetCardList(std::make_shared<std::vector<Card>>(std::vector<Card>{MakeCard(2, 0, 9, 1)}));
  EXPECT_EQ(mint.GetHighestParamAttribute(), AttributeType::Mint);  // the override is the lookup source
}

TEST_F(DeckTest, SpecialWorkDecksHoldSeventeenSlotsAndEqualityIgnoresTheCentre) {
  SpecialWorkDeck a;
  std::vector<std::int32_t> ids(17, 3);
  // Index 15 is the slot of specialUserCardId4, and one empty slot is enough to make the deck
  // incomplete.
  ids[15] = 0;
  a.SetCardIdList(ids);
  EXPECT_EQ(a.specialUserCardId4, 0);
  EXPECT_EQ(a.specialUserCardId5, 3);
  EXPECT_FALSE(a.IsFullMember());
  SpecialWorkDeck b = a;
  b.charaId = 9;
  EXPECT_TRUE(a.Equals(b));
  b.name = std::string("renamed");
  EXPECT_FALSE(a.Equals(b));
}

TEST_F(DeckTest, TheSpecialBonusSumsTheEventsCardValues) {
  PlayerTests::ScopedEventRules scoped;
  WorkDeck deck;
  deck.SetCardIdList({1, 2});
  // Card 1 has master id 10, for which the fake gives 5 + exceed = 7; card 2 adds 0.
  UserData::Card()[0].exceed = 2;
  EXPECT_EQ(deck.GetTotalCardSpecialBonus(4), 7);
}

TEST_F(DeckTest, UnsavedDecksAreMadeOnDemandAndSpecialWorksUseTheEventsDeck) {
  WorkDeck saved;
  saved.deckNo = 2;
  saved.userCardId1 = 3;
  UserData::Deck().Work.push_back(saved);
  EXPECT_EQ(UserData::GetWorkDeck(2)->userCardId1, 3);
  const std::shared_ptr<WorkDeck> fresh = UserData::GetWorkDeck(5);
  EXPECT_EQ(fresh->deckNo, 5);
  EXPECT_TRUE(fresh->name.has_value());
  EXPECT_EQ(UserData::GetLessonDeck(4).deckNo, 4);

  PlayerTests::ScopedEventRules scoped;
  scoped.rules->kinds[30] = Logic::EventType::Prd;
  SpecialWorkDeck special;
  special.charaId = 6;
  UserData::Event().Prd.User.Deck.Work.push_back(special);
  // Event 30 makes the getter return the event's own deck, recognised by its charaId 6. The
  // getter's return type is the base deck, hence the cast.
  auto deck = std::dynamic_pointer_cast<SpecialWorkDeck>(UserData::GetWorkDeck(1, 30));
  ASSERT_TRUE(deck);
  EXPECT_EQ(deck->charaId, 6);
}

}  // namespace
}  // namespace Velmo::Player
