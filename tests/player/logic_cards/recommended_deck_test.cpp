// The recommended deck: the order of the candidates, one copy of a card
// per deck, the work deck's slot limit and the special work deck's centre
// character slots.
#include <gtest/gtest.h>

#include "player/logic/recommended_deck.h"
#include "tests/player/logic_cards/cards_fixture.h"

namespace Velmo::Logic::Testing {
namespace {

using Player::AttributeType;
using Player::Card;
using Player::DeckType;
using Ids = std::vector<std::int32_t>;

class RecommendedDeckTest : public CardsTest {
 protected:
  RecommendedDeckTest() {
    // The last level row allows 12 work members: special slots are 0 and
    // 12 to 16.
    master.Table("level", {"id", "totalExperience", "maxWorkDeckMember"}, {{1, 0, 8}, {2, 100, 12}});
    master.Load();
  }

  // Owned, in this order: id 1 a weak Berry card of chara 1; id 2 a strong
  // Berry card of chara 1 and id 4 a second copy of it; id 3 the strongest
  // card, Mint and chara 2 (even parameters); ids 5 and 6 weak Mint and
  // Citrus cards.
  static std::vector<Card> Owned() {
    return {MakeCard(1, 101), MakeCard(2, 301), MakeCard(3, 302), MakeCard(4, 301), MakeCard(5, 102), MakeCard(6, 103)};
  }
};

TEST_F(RecommendedDeckTest, LessonDecksTakeTheBestFreeCardPerSlot) {
  struct Case {
    const char* name;
    std::vector<Card> owned;
    RecommendChoice choice;
    Ids expected;
  };
  const Case cases[] = {
      // by total: 3 (300), 2 and its copy 4 (160; 4 is left out), then the
      // 30s in owned order
      {"total", Owned(), {}, {3, 2, 1, 5, 6}},
      // Mint cards first, each group by total
      {"mint first", Owned(), {AttributeType::Mint, AttributeType::Sub}, {3, 5, 2, 1, 6}},
      // by Berry (mentality): 2 and 3 tie at 100 and keep the owned order
      {"berry", Owned(), {AttributeType::Sub, AttributeType::Berry}, {2, 3, 1, 5, 6}},
      // by Citrus (vitality): only 3 stands out
      {"citrus", Owned(), {AttributeType::Sub, AttributeType::Citrus}, {3, 1, 2, 5, 6}},
      {"fewer cards than slots", {MakeCard(1, 101), MakeCard(2, 301), MakeCard(4, 301)}, {}, {2, 1, 0, 0, 0}},
      {"no cards", {}, {}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::LessonDeck deck;
    deck.SetCardIdList({9, 9, 9, 9, 9});
    MakeRecommendedDeck(deck, DeckType::Lesson, c.choice, c.owned, {8, 0});
    EXPECT_EQ(deck.CardIdList(), c.expected);
  }
}

TEST_F(RecommendedDeckTest, AWorkDeckFillsOnlyTheSlotsOfThePlayersLevel) {
  Player::WorkDeck deck;
  deck.SetCardIdList({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111});
  MakeRecommendedDeck(deck, DeckType::Work, {}, Owned(), {8, 0});
  EXPECT_EQ(deck.CardIdList(), (Ids{3, 2, 1, 5, 6, 0, 0, 0, 108, 109, 110, 111}));

  // A limit the deck cannot hold fills the deck and no further.
  MakeRecommendedDeck(deck, DeckType::Work, {}, Owned(), {40, 0});
  EXPECT_EQ(deck.CardIdList(), (Ids{3, 2, 1, 5, 6, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(RecommendedDeckTest, SpecialSlotsTakeOnlyTheCentreCharactersCards) {
  struct Case {
    const char* name;
    std::int32_t centre;
    Ids expected;
  };
  const Case cases[] = {
      // slot 0 takes chara 1's best card (2), slot 12 the next free one (1;
      // 4 is a copy of 2); the normal slots 1 to 7 take the rest
      {"centre chara 1", 1, {2, 3, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      // no owned card of the centre character: the special slots stay empty
      {"no such cards", 9, {0, 3, 2, 1, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::SpecialWorkDeck deck;
    deck.SetCardIdList(Ids(17, 77));
    MakeRecommendedDeck(deck, DeckType::SpecialWork, {}, Owned(), {8, c.centre});
    EXPECT_EQ(deck.CardIdList(), c.expected);
  }
}

}  // namespace
}  // namespace Velmo::Logic::Testing
