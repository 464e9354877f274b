// The tutorial's dummy decks, the owned card and character lookups, and a
// tutorial stage's master row.
#include "player/logic/deck_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Logic {
namespace {

using Testing::PointsTest;

// These tests load a small master package and two owned cards, then call the deck and lookup rules
// on the shared player record. Owned card 501 leads through master id 1001 to tutorial card 1, and
// 502 through 1002 to tutorial card 2. The deck tables name those tutorial card ids in turn, so
// every id range is distinct and a mix-up of keys shows in the result.
class DeckRules : public PointsTest {
 protected:
  void SetUp() override {
    master.Table("tutorial/card", {"id", "cardId"}, {{1, 1001}, {2, 1002}});
    master.Table("tutorial/deck/lesson", {"id", "tutorialCardId", "tutorialViewCardId"}, {{1, 2, 9002}, {2, 1, 9001}});
    master.Table("tutorial/deck/work", {"id", "tutorialCardId", "tutorialViewCardId"}, {{71, 1, 8001}, {72, 2, 8002}});
    master.Load();
    Player::Card first;
    first.id = 501;
    first.masterId = 1001;
    Player::Card second;
    second.id = 502;
    second.masterId = 1002;
    user().Card = {first, second};
  }
};

TEST_F(DeckRules, TheTutorialLessonDeckShowsTheTutorialsCardsInTheOwnedSlots) {
  Player::LessonDeck saved;
  saved.deckNo = 1;
  // The slots are saved in reverse order of ownership. Slot 1 goes 502, 1002, tutorial card 2,
  // view card 9002, so the result must follow the saved slots and not the card list.
  saved.userCardId1 = 502;
  saved.userCardId2 = 501;
  user().Deck.Lesson = {saved};
  Player::LessonDeck dummy = GetTutorialDummyLessonDeck(1);
  std::vector<const Player::Card*> cards = dummy.CardList();
  ASSERT_EQ(cards.size(), 5u);
  ASSERT_TRUE(cards[0] && cards[1]);
  EXPECT_EQ(cards[0]->id, 502);
  EXPECT_EQ(cards[0]->masterId, 9002);
  EXPECT_EQ(cards[1]->masterId, 9001);
  EXPECT_FALSE(cards[2]);
  EXPECT_EQ(user().Card[0].masterId, 1001) << "the owned cards stay as they are";
}

TEST_F(DeckRules, TheTutorialWorkDeckHoldsTheTutorialsRows) {
  std::shared_ptr<Player::WorkDeck> dummy = GetTutorialDummyWorkDeck(2);
  EXPECT_EQ(dummy->deckNo, 2);
  // The slots hold the ids of the deck table's own rows, and each card takes its row's view card
  // as master id: row 72 gives 8002.
  EXPECT_EQ(dummy->CardIdList()[0], 71);
  EXPECT_EQ(dummy->CardIdList()[1], 72);
  std::vector<const Player::Card*> cards = dummy->CardList();
  ASSERT_TRUE(cards[0] && cards[1]);
  EXPECT_EQ(cards[1]->masterId, 8002);
  EXPECT_TRUE(user().Deck.Work.empty()) << "the store holds no new deck";
}

TEST_F(DeckRules, CardsAndCharactersById) {
  EXPECT_EQ(FindCard(502)->masterId, 1002);
  // 1002 is a master id, and the lookup goes by owned id only.
  EXPECT_FALSE(FindCard(1002).has_value());
  Chara male;
  male.id = 1, male.masterId = 7, male.gender = 1, male.experience = 10;
  Chara female;
  female.id = 2, female.masterId = 7, female.gender = 2, female.experience = 20;
  user().Chara = {male, female};
  // Both characters share master id 7, so the player's gender decides which one is found.
  user().gender = 2;
  EXPECT_EQ(FindChara(7).id, 2);
  EXPECT_EQ(FindCharaGender(7, 1).id, 1);
  user().Chara = {male};
  // With no character of gender 2 left, the result is a blank one that carries only the master id
  // asked for, and it is not added to the store.
  Chara fresh = FindChara(7);
  EXPECT_EQ(fresh.id, 0);
  EXPECT_EQ(fresh.masterId, 7);
  EXPECT_EQ(fresh.experience, 0);
  EXPECT_EQ(user().Chara.size(), 1u);
}

TEST_F(DeckRules, ATutorialStageLooksItsRowUpUntilItIsThere) {
  TutorialLesson stage;
  stage.masterId = 3;
  // A miss yields an empty row and is not remembered, so the same object finds the row once the
  // table is loaded.
  EXPECT_EQ(stage.Master().id, 0);
  master.Table("tutorial/lesson", {"id", "title"}, {{3, "first_lesson"}}).Load();
  EXPECT_EQ(stage.Master().title, "first_lesson");
  master.Table("tutorial/lesson", {"id", "title"}, {{3, "changed"}}).Load();
  EXPECT_EQ(stage.Master().title, "first_lesson") << "a found row is kept";
}

}  // namespace
}  // namespace Velmo::Logic
