// The deck page's edits on copies: the dirty test against the stored decks,
// the rename with its attribute swap, and the copies kept apart from the
// store and from another player's decks.
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "pages/cards/deck/deck_edit_session.h"
#include "player/store/user_data.h"
#include "tools/master_fixture.h"

namespace Velmo::Pages::Cards {
namespace {

using Player::AttributeType;
using Player::UserData;

// Builds a player with three work decks in the global user store, loads an edit session from it,
// and checks what the session's edits do to its lists, its dirty state and the store. Constants
// and user data have to be in place before the session loads, since its lists are sized by the
// first and filled from the second. The last test loads a second session from decks passed in its
// parameter instead.
Player::WorkDeck Work(std::int32_t no, AttributeType attribute) {
  Player::WorkDeck deck;
  deck.deckNo = no;
  deck.id = 500 + no;
  deck.name = "work " + std::to_string(no);
  deck.attribute = attribute;
  return deck;
}

class DeckEditSessionTest : public ::testing::Test {
 protected:
  DeckEditSessionTest() {
    // One lesson deck and three work decks per carousel.
    master.Table("constant", {"id", "name", "value"}, {{1, "LESSON_DECK_NUM", "1"}, {2, "WORK_DECK_NUM", "3"}});
    master.Load();
    Player::User user;
    user.Deck.Work = {Work(1, AttributeType::Berry), Work(2, AttributeType::Mint), Work(3, AttributeType::Sub)};
    UserData::set_data(user);
    session->Load(App::DeckParam(), 0);
  }
  // The store outlives the fixture, so it is emptied to keep these decks out of the next test.
  ~DeckEditSessionTest() override { UserData::set_data(Player::User{}); }

  // Follows list order, so entry 0 belongs to deck 1 and one comparison covers both sides of a
  // swap.
  std::vector<AttributeType> Attributes() const {
    std::vector<AttributeType> attributes;
    for (const auto& deck : *session->List(DeckType::Work)) attributes.push_back(deck->attribute);
    return attributes;
  }

  Engine::Testing::FrameHarness harness{0.1};
  Tools::MasterFixture master{"deck_session"};
  std::shared_ptr<DeckEditSession> session = std::make_shared<DeckEditSession>();
};

TEST_F(DeckEditSessionTest, TheListsAreCopiesCountedByTheConstants) {
  ASSERT_EQ(session->List(DeckType::Lesson)->size(), 1u);
  ASSERT_EQ(session->List(DeckType::Work)->size(), 3u);
  ASSERT_EQ(session->List(DeckType::SpecialWork)->size(), 1u);
  // The lesson deck filled in for an empty store does not count as a change.
  EXPECT_FALSE(session->IsDirty());
  // A lesson deck never saved reads as a new deck of its number.
  EXPECT_EQ(session->Current(DeckType::Lesson)->deckNo, 1);

  // Slots count from 0 and the stored fields from 1, so slot 3 is userCardId4.
  session->Current(DeckType::Work)->SetCardId(3, 42);
  EXPECT_TRUE(session->IsDirty());
  EXPECT_EQ(UserData::GetWorkDeck(1)->userCardId4, 0) << "the store is not touched";
  // Putting the old value back makes the session clean again: dirtiness follows from the contents,
  // not from an edit having happened.
  session->Current(DeckType::Work)->SetCardId(3, 0);
  EXPECT_FALSE(session->IsDirty());
}

TEST_F(DeckEditSessionTest, ANewAttributeIsSwappedWithTheDeckThatHoldsIt) {
  struct Case {
    const char* name;
    AttributeType chosen;
    std::vector<AttributeType> expected;
  };
  const Case cases[] = {
      {"Mint is held by deck 2", AttributeType::Mint, {AttributeType::Mint, AttributeType::Berry, AttributeType::Sub}},
      {"no deck holds Citrus", AttributeType::Citrus, {AttributeType::Berry, AttributeType::Mint, AttributeType::Sub}},
      {"its own attribute", AttributeType::Berry, {AttributeType::Berry, AttributeType::Mint, AttributeType::Sub}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's rename, so each case starts from Berry, Mint, Sub.
    session->RebuildOwnLists();
    session->SetIndex(DeckType::Work, 0);
    session->Rename(DeckType::Work, "renamed", c.chosen);
    EXPECT_EQ(Attributes(), c.expected);
    // The name is taken even when the attribute is not, as with Citrus.
    EXPECT_EQ(session->Current(DeckType::Work)->name, "renamed");
  }
}

TEST_F(DeckEditSessionTest, AnotherPlayersDecksAreNeverEditedOrDirty) {
  App::DeckParam param;
  param.isOtherDeck = true;
  param.deckType = DeckType::Work;
  param.deckIndex = 5;  // beyond the list: the last deck
  param.workDeckList = std::vector<Player::WorkDeck>{Work(1, AttributeType::Citrus), Work(2, AttributeType::Mint)};
  auto other = std::make_shared<DeckEditSession>();
  other->Load(param, 0);
  // Index 5 in a list of two ends at 1.
  EXPECT_EQ(other->Index(DeckType::Work), 1);
  other->Rename(DeckType::Work, "mine", AttributeType::Citrus);
  EXPECT_EQ(other->Current(DeckType::Work)->name, "work 2");
  // Deck 1 here is Citrus while the stored deck 1 is Berry, so a plain comparison with the store
  // would report a change.
  EXPECT_FALSE(other->IsDirty());
}

}  // namespace
}  // namespace Velmo::Pages::Cards
