// The deck page's swipe carousels over the app itself, on the fixture
// player: drags along real finger paths (quick flicks and slow drags) move
// to the next or previous deck or settle back; a slot of the deck reached
// by a swipe opens the card list for that deck and slot, and the card
// chosen there is what the server holds after the page is left; each slot
// shows its own card's picture; the card view switch cycles the slots'
// looks; the work slots lock by the player's level.
#include <span>

#include "engine/ui/canvas_screen.h"

#include "app/widgets/deck_parts_scroller.h"
#include "app/widgets/lesson_deck_item_slot.h"
#include "app/widgets/work_deck_select_scroller_item.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/lookups/work_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/cards/cardlist/card_list_item.h"
#include "pages/cards/cardlist/work_deck_item_slot.h"
#include "tests/pages/cards/deck/deck_page_fixture.h"

namespace Velmo::Pages::Cards {
namespace {

using DeckTests::DeckPageTest;
using DeckTests::kLessonParts;
using DeckTests::Page;
using DeckTests::TextAt;
using Engine::UIDriver;
using Player::DeckType;
using Player::UserData;
using Point = UIDriver::PathPoint;

class DeckCarouselTest : public DeckPageTest {
 protected:
  // A button takes one tap and then rests a moment before the next.
  void Pass() {
    for (int frame = 0; frame < 30; ++frame) home.session->Step();
  }
  App::DeckPartsScroller* Lessons() { return Page()->DeckParts(DeckType::Lesson); }
  // The path of a slot of the deck view in the carousel's centre.
  std::string CentreSlot(int slot) {
    App::BaseDeckItem* item = Lessons()->currentItem();
    return item ? UIDriver::PathOf(item->gameObject()) + "/Slot" + std::to_string(slot) : "<none>";
  }
  // A finger path from a slot of the centre deck: each move `dx` after
  // `seconds`.
  bool Swipe(const std::vector<std::pair<float, double>>& moves) {
    const std::string from = CentreSlot(2);
    std::vector<Point> points{{{0, 0}, 0}};
    Engine::Vector2 at{0, 0};
    for (const auto& [dx, seconds] : moves) {
      at.x += dx;
      points.push_back({at, seconds});
    }
    // The path is relative to the slot's place on the screen.
    Engine::GameObject* start = UIDriver::Find(from);
    if (!start) return false;
    const Engine::Vector2 origin = Engine::WorldToScreenPoint(Engine::RootCanvasOf(start), start->position());
    for (Point& p : points) p.position = {origin.x + p.position.x, origin.y + p.position.y};
    if (!UIDriver::DragPath(from, std::span<const Point>(points))) return false;
    return home.StepUntil([&] { return !Lessons()->carousel()->isScrolling(); });
  }
};

TEST_F(DeckCarouselTest, FlicksAndSlowDragsMoveToTheNextDeckOrSettleBack) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, double>> moves;  // sideways move, seconds before it
    int expectedIndex;
  };
  // The carousel's pages are 1100 units apart; a flick is at most 0.3 s
  // and 30 units; the three lesson decks wrap around. The drag is taken
  // with the first move, so the way counts from there.
  const std::vector<Case> cases = {
      {"quick flick to the left", {{-40, 0.05}, {-40, 0.05}}, 1},
      {"quick flick to the right wraps to the last deck", {{40, 0.05}, {40, 0.05}}, 2},
      {"quick touch of 10 units stays", {{-5, 0.05}, {-5, 0.05}}, 0},
      {"slow drag past half-way", {{-200, 0.2}, {-200, 0.2}, {-200, 0.2}, {-200, 0.2}}, 1},
      {"slow drag short of half-way settles back", {{-150, 0.2}, {-150, 0.2}, {-100, 0.2}}, 0},
  };
  ASSERT_TRUE(OpenDeck());
  ASSERT_EQ(Lessons()->GetDeckList()->size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Lessons()->GetCurrentDeckIndex(), 0);
    ASSERT_TRUE(Swipe(c.moves));
    EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0) << "a swipe is no long press on a slot";
    EXPECT_EQ(Lessons()->GetCurrentDeckIndex(), c.expectedIndex);
    EXPECT_EQ(Page()->session()->Index(DeckType::Lesson), c.expectedIndex);
    ASSERT_NE(Lessons()->currentItem(), nullptr);
    EXPECT_EQ(Lessons()->currentItem()->deck(), (*Lessons()->GetDeckList())[c.expectedIndex]);
    EXPECT_FLOAT_EQ(Lessons()->currentItem()->gameObject()->transform().localPosition.x, 0);
    EXPECT_EQ(TextAt(std::string(kLessonParts) + "DeckName"),
              (*Lessons()->GetDeckList())[c.expectedIndex]->name.value_or(""));
    // The dot of the deck shown is the active one, and the totals are its.
    auto* dots = UIDriver::Find(std::string(kLessonParts) + "Dots")->GetComponent<App::SliderDot>();
    ASSERT_EQ(dots->dotCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(dots->dot(i)->sprite,
                static_cast<int>(i) == c.expectedIndex ? dots->activeImage() : dots->deActiveImage());
    }
    const std::shared_ptr<Player::Deck> shownDeck = (*Lessons()->GetDeckList())[c.expectedIndex];
    EXPECT_EQ(TextAt(std::string(kLessonParts) + "Mint"),
              std::to_string(std::llround(shownDeck->GetTotalPower(Player::AttributeType::Mint))));
    // Back to the first deck for the next case, by the arrows.
    while (Lessons()->GetCurrentDeckIndex() != 0) {
      ASSERT_TRUE(UIDriver::Tap(std::string(kLessonParts) + "PreviousButton"));
      ASSERT_TRUE(home.StepUntil([&] { return !Lessons()->carousel()->isScrolling(); }));
      Pass();
    }
  }
}

// The fixture's third lesson deck holds no card of the member the list
// shows first, so that card may take its second slot.
TEST_F(DeckCarouselTest, ASlotOfTheSwipedToDeckTakesTheCardChosenInTheListAndTheServerKeepsIt) {
  ASSERT_TRUE(OpenDeck());
  const std::vector<std::int32_t> firstBefore = UserData::GetLessonDeck(1).CardIdList();
  const std::int32_t before = UserData::GetLessonDeck(3).CardIdList()[1];
  ASSERT_TRUE(Swipe({{40, 0.05}, {40, 0.05}}));
  ASSERT_EQ(Lessons()->GetCurrentDeckIndex(), 2);

  ASSERT_TRUE(UIDriver::Tap(CentreSlot(1)));
  ASSERT_TRUE(Settled());
  ASSERT_EQ(home.session->CurrentPage(), DeckController::kCardListPageName);
  if (UIDriver::Tap("PopupManager/TipsPopup/PopupBody/ButtonRoot/Close")) {
    ASSERT_TRUE(home.StepUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
  }
  ASSERT_TRUE(Settled());
  Pass();
  // The first card the list lets this slot take (a card of a member the
  // deck already holds is refused).
  std::string pick;
  std::int32_t picked = 0;
  for (int row = 1; row <= 4 && pick.empty(); ++row) {
    for (const char* side : {"Left", "Right"}) {
      const std::string path = "AppliSceneManager/MainContent#1/List/RowTemplate#" + std::to_string(row) + "/" + side;
      Engine::GameObject* cell = UIDriver::Find(path);
      auto* item = cell ? cell->GetComponent<Pages::Cards::CardListItem>() : nullptr;
      if (item && item->IsEnabled() && item->card().id != before) {
        pick = path;
        picked = item->card().id;
        break;
      }
    }
  }
  ASSERT_FALSE(pick.empty());
  ASSERT_TRUE(UIDriver::Tap(pick));
  ASSERT_TRUE(home.StepUntil([] { return Game::SceneScan::Find<Pages::Cards::CardListController>().empty(); }))
      << home.session->CurrentPage() << " " << UI::PopupManager::instance().OpenedPopupCount();
  ASSERT_TRUE(Settled());

  // Back on the page: the third deck, its second slot changed, drawn.
  ASSERT_EQ(Page()->currentKind(), DeckType::Lesson);
  EXPECT_EQ(Lessons()->GetCurrentDeckIndex(), 2);
  const std::int32_t chosen = (*Lessons()->GetDeckList())[2]->CardIdList()[1];
  EXPECT_EQ(chosen, picked);
  auto* slot = UIDriver::Find(CentreSlot(1))->GetComponent<App::LessonDeckItemSlot>();
  ASSERT_TRUE(slot && slot->card());
  EXPECT_EQ(slot->card()->id, chosen);
  EXPECT_EQ((*Lessons()->GetDeckList())[0]->CardIdList(), firstBefore) << "the first deck is left alone";

  ASSERT_TRUE(Leave());
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(ServerLessonDeck(3).at("userCardId2").to_number<std::int32_t>(), chosen);
  EXPECT_EQ(UserData::GetLessonDeck(3).CardIdList()[1], chosen);
  EXPECT_EQ(UserData::GetLessonDeck(1).CardIdList(), firstBefore);
}

TEST_F(DeckCarouselTest, EachSlotShowsItsOwnCardsPictureAndTheViewSwitchCyclesTheLooks) {
  ASSERT_TRUE(OpenDeck());
  App::BaseDeckItem* item = Lessons()->currentItem();
  ASSERT_NE(item, nullptr);
  const std::vector<std::int32_t> ids = item->deck()->CardIdList();
  int filled = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(i);
    auto* slot = dynamic_cast<App::LessonDeckItemSlot*>(item->slotList()[i].get());
    ASSERT_NE(slot, nullptr);
    if (ids[i] == 0) {
      EXPECT_FALSE(slot->card());
      EXPECT_TRUE(UIDriver::Find(CentreSlot(static_cast<int>(i)) + "/EmptyView"));
      continue;
    }
    ++filled;
    ASSERT_TRUE(slot->card());
    EXPECT_EQ(slot->card()->id, ids[i]);
    const std::string expected = std::to_string(slot->card()->masterId);
    ASSERT_TRUE(home.StepUntil([&] { return !slot->picture()->sprite.empty(); }));
    EXPECT_EQ(slot->picture()->sprite, expected);
    Engine::GameObject* name = slot->gameObject()->Find("Param/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<Engine::Text>()->text, slot->card()->Name());
    EXPECT_FALSE(UIDriver::Find(CentreSlot(static_cast<int>(i)) + "/EmptyView"));
  }
  ASSERT_GE(filled, 2) << "the fixture's first lesson deck holds cards";

  const auto shown = [&](const char* look) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] > 0 && !UIDriver::Find(CentreSlot(static_cast<int>(i)) + "/" + look)) return false;
    }
    return true;
  };
  EXPECT_TRUE(shown("Basic"));
  ASSERT_TRUE(UIDriver::Tap(std::string(DeckTests::kPage) + "ViewChangeButton"));
  EXPECT_TRUE(shown("Param"));
  Pass();
  EXPECT_FALSE(UIDriver::Find(CentreSlot(0) + "/Basic"));
  ASSERT_TRUE(UIDriver::Tap(std::string(DeckTests::kPage) + "ViewChangeButton"));
  EXPECT_TRUE(shown("Basic")) << "the lesson carousel has no empty look";
}

}  // namespace
}  // namespace Velmo::Pages::Cards

namespace Velmo::Pages::Cards {
namespace {

// The work tab's carousel: each work slot has its own rules. A slot past
// what the player's level allows shows the lock mask with the level that
// opens it, no plus, and takes no tap; slot 0 is always open; an open
// slot shows its card's cell, or the empty look with its plus.
TEST_F(DeckCarouselTest, WorkSlotsPastThePlayersLevelAreLockedWithTheirLevel) {
  ASSERT_TRUE(OpenDeck());
  ASSERT_TRUE(UIDriver::Tap(std::string(DeckTests::kPage) + "Tabs/Work"));
  ASSERT_TRUE(Settled());
  App::DeckPartsScroller* works = Page()->DeckParts(DeckType::Work);
  ASSERT_EQ(Page()->GetCurrentDeckParts(), works);
  EXPECT_FALSE(UIDriver::Find(std::string(kLessonParts) + "Carousel")) << "only the current kind's root shows";
  App::BaseDeckItem* item = works->currentItem();
  ASSERT_NE(item, nullptr);
  const std::vector<std::int32_t> ids = item->deck()->CardIdList();
  ASSERT_EQ(ids.size(), 12u);
  const int open = Game::MasterDataAccessor::level().Find(UserData::level()).maxWorkDeckMember;
  int locked = 0;
  std::string lockedPath;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(i);
    auto* slot = dynamic_cast<WorkDeckItemSlot*>(item->slotList()[i].get());
    ASSERT_NE(slot, nullptr);
    const std::string path = UIDriver::PathOf(slot->gameObject());
    const int level = MasterData::Lookups::Level::GetNeedUserLevelToUnlockWorkDeckSlot(static_cast<int>(i));
    const bool expectLocked = static_cast<int>(i) >= open && !Player::Deck::IsSpecialIndex(i);
    if (i == 0) EXPECT_FALSE(expectLocked) << "slot 0 is always open";
    EXPECT_EQ(slot->isLocked(), expectLocked);
    EXPECT_EQ(UIDriver::Find(path + "/LockedMask") != nullptr, expectLocked);
    EXPECT_EQ(UIDriver::Find(path + "/Slot/Plus") != nullptr, !expectLocked && ids[i] == 0);
    EXPECT_EQ(UIDriver::Find(path + "/Card") != nullptr, ids[i] != 0);
    EXPECT_EQ(UIDriver::Find(path + "/Slot") != nullptr, ids[i] == 0);
    if (ids[i] != 0) {
      ASSERT_NE(slot->cardItem(), nullptr);
      EXPECT_EQ(slot->cardItem()->card().id, ids[i]);
    }
    if (expectLocked) {
      ++locked;
      lockedPath = path;
      ASSERT_GT(level, 0);
      EXPECT_EQ(TextAt(path + "/LockedMask/Text"), ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(
                                                       MessageDefine::work_deck_extra_condition, {level}));
    }
  }
  ASSERT_GT(locked, 0) << "the fixture player's level leaves work slots locked";
  UIDriver::Tap(lockedPath);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(home.session->CurrentPage(), DeckController::kPageName) << "a locked slot opens no card list";
}

// Another player's team shows what it holds and offers nothing: no plus,
// no lock, no tap.
TEST_F(DeckCarouselTest, AWorkSlotOfAnotherPlayersTeamShowsItsCardAndTakesNoTap) {
  ASSERT_TRUE(OpenDeck());
  ASSERT_TRUE(UIDriver::Tap(std::string(DeckTests::kPage) + "Tabs/Work"));
  ASSERT_TRUE(Settled());
  App::BaseDeckItem* item = Page()->DeckParts(DeckType::Work)->currentItem();
  ASSERT_NE(item, nullptr);
  const Player::Card* owned = UserData::Card().empty() ? nullptr : &UserData::Card().front();
  ASSERT_NE(owned, nullptr);
  const std::size_t last = item->slotList().size() - 1;
  for (std::size_t i : {std::size_t{1}, last}) {
    SCOPED_TRACE(i);
    auto* slot = dynamic_cast<WorkDeckItemSlot*>(item->slotList()[i].get());
    ASSERT_NE(slot, nullptr);
    const std::optional<Player::Card> card = i == 1 ? std::optional<Player::Card>(*owned) : std::nullopt;
    slot->Initialize(static_cast<int>(i), card, true, nullptr);
    const std::string path = UIDriver::PathOf(slot->gameObject());
    EXPECT_FALSE(slot->isLocked());
    EXPECT_FALSE(UIDriver::Find(path + "/Slot/Plus"));
    Engine::GameObject* description = slot->gameObject()->Find("LockedMask/Text");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->GetComponent<Engine::Text>()->text, "");
    EXPECT_EQ(UIDriver::Find(path + "/Card") != nullptr, card.has_value());
    auto* button = slot->gameObject()->GetComponent<UI::ButtonBase>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsEnable());
  }
}

}  // namespace
}  // namespace Velmo::Pages::Cards
