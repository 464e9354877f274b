// The point event's popups from their bundle layouts over the content set's
// event 101: every opener does nothing while the bundle popups are not
// ready and opens its popup once they are; the point count-up ends on the
// values it was given; the get-ticket popup closes itself once in the
// automatic mode; the encore popup's titles and its refused picture names;
// the story-ticket question's counts; the ticket list; and the
// special-bonus popup's groups, index map and filter, over small tables
// and over the content's rows.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/popups/event_encore_popup.h"
#include "app/popups/event_popup_support.h"
#include "app/popups/event_result_popups.h"
#include "app/popups/event_special_bonus_popup.h"
#include "app/popups/event_story_ticket_popup.h"
#include "app/popups/shell_widgets.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "player/store/user_data.h"
#include "tests/boot/booted_app.h"
#include "tests/ui/ui_test_support.h"

namespace Velmo::App {
namespace {

using CellKind = EventPvrSpecialBonusIndex::CellKind;
using Engine::UIDriver;

constexpr std::int32_t kEvent = 101;
// The ticket item of event 101; the ticket list below leaves out rewards with another master id.
constexpr std::int32_t kTicket = 10101;

// The name of the root object, which comes from the bundle's layout and so tells which bundle was
// opened. Null or another kind of popup gives an empty string, as dynamic_cast passes null
// through.
std::string NameOf(const UI::IPopupBase* popup) {
  const auto* core = dynamic_cast<const UI::PopupBaseCore*>(popup);
  return core ? core->gameObject()->name() : std::string();
}

// A missing object or text gives a message with the path, so a failed comparison names the part it
// could not find.
std::string TextAt(const std::string& path) {
  Engine::GameObject* object = UIDriver::Find(path);
  const Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : std::string("<no text at " + path + ">");
}

// Looks at the whole chain of parents, so a part switched on under a hidden parent counts as
// hidden.
bool ShownAt(const std::string& path) {
  Engine::GameObject* object = UIDriver::Find(path);
  return object && object->activeInHierarchy();
}

// The popup's name is also the expected name of its layout's root object.
struct Opener {
  const char* popup;
  std::function<void()> open;
};

// The readiness test walks this list twice, before and after the bundle popups are ready, so a
// popup added here is checked for both. The arguments are just enough for each popup to open over
// the content's tables.
std::vector<Opener> Openers() {
  return {
      {"EventPvrGetTicketPopup", [] { OpenEventPvrGetTicketPopup(kTicket, 1, false); }},
      {"EventPvrPointResultPopup", [] { OpenEventPvrPointResultPopup(1, 2, 3, 4); }},
      {"EventPvrTicketResultPopup",
       [] { OpenEventPvrTicketResultPopup(kEvent, {Logic::Reward{.masterId = kTicket, .relationId = kEvent}}); }},
      {"EventPvrEncorePopup",
       [] {
         OpenEventPvrEncorePopup({"", 0, "normal"}, nullptr, nullptr);
       }},
      {"EventPvrStoryTicketUnlockPopup", [] { OpenEventPvrStoryTicketUnlockPopup(kEvent, 1, nullptr); }},
      {"EventPvrSpecialBonusPopup", [] { OpenEventPvrSpecialBonusPopup(kEvent); }},
  };
}

// SetUp stops short of readying the bundle popups, because the first test needs them unready; the
// others call MakeReady themselves, some only after writing their own tables.
class EventPopupsTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    ::Velmo::Testing::UseContentMasterTables();
  }
  void TearDown() override {
    // The story-ticket test fills the player's items, which are static data and would otherwise
    // stay for the next test.
    Player::UserData::set_data({});
    BootedUITest::TearDown();
  }

  void MakeReady() {
    UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
        root / "bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
    bool ready = false;
    Popups().Initialize([&ready] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return ready; }, 20));
  }

  // Opened and done with its opening animation.
  template <class T>
  T* Top() {
    // Steps on every call, so time also passes for whatever else is running. The result is null
    // when the popup on top is not a T.
    harness.StepSeconds(0.5);
    return dynamic_cast<T*>(Popups().currentPopup());
  }
};

TEST_F(EventPopupsTest, EveryOpenerDoesNothingUntilTheBundlePopupsAreReadyThenOpensItsPopup) {
  // Guards the first half: were the popups ready already, the openers would be right to open
  // something.
  ASSERT_FALSE(Popups().IsReady());
  bool called = false;
  for (const Opener& opener : Openers()) {
    SCOPED_TRACE(opener.popup);
    opener.open();
    EXPECT_EQ(Popups().OpenedPopupCount(), 0);
  }
  // These two openers also report the refusal through their result, so a caller can go on without
  // waiting for a callback that will not come.
  EXPECT_FALSE(OpenEventPvrPointResultPopup(1, 2, 3, 4, [&called] { called = true; }));
  EXPECT_FALSE(OpenEventPvrEncorePopup(
      {}, [&called] { called = true; }, [&called] { called = true; }));
  // A second of frames, in case a callback were put off rather than dropped.
  harness.StepSeconds(1);
  EXPECT_FALSE(called) << "a popup that did not open never calls back";

  MakeReady();
  for (const Opener& opener : Openers()) {
    SCOPED_TRACE(opener.popup);
    opener.open();
    harness.StepSeconds(0.5);
    EXPECT_EQ(NameOf(Popups().currentPopup()), opener.popup) << "from its own bundle's layout";
    // Cleared before the next opener, so the name checked is that of the popup just opened.
    Popups().Clear();
    harness.StepSeconds(0.5);
  }
}

TEST_F(EventPopupsTest, ThePointCountUpEndsOnTheGivenValuesAndATapPopsThenFinishes) {
  MakeReady();
  struct Case {
    std::int64_t acquired, special, totalAcquired, total;
  };
  // Above 2^53 a double cannot hold every value; the last step must still
  // show the value itself.
  const Case cases[] = {
      {150, 0, 150, 1650}, {0, 0, 0, 0}, {(1LL << 53) + 1, 7, (1LL << 53) + 8, LLONG_MAX}, {-5, 0, -5, 10}};
  // An ordinary result, all zeros, values past 2^53 and a negative one. In a double, 2^53 + 1 =
  // 9007199254740993 would turn into 9007199254740992, so the last digit shows whether the end
  // value went through one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    int finished = 0;
    ASSERT_TRUE(OpenEventPvrPointResultPopup(c.acquired, c.special, c.totalAcquired, c.total, [&] { ++finished; }));
    harness.StepSeconds(0.4);
    const std::string total = TopPath("Total");
    // Small totals are left out: a total of 0 looks finished from the first frame, and 10 may get
    // there before 0.4 s.
    if (c.total > 1000) {
      EXPECT_NE(TextAt(total), std::to_string(c.total) + "pt") << "still counting";
    }
    harness.StepSeconds(1.5);
    EXPECT_EQ(TextAt(TopPath("Acquired")), std::to_string(c.acquired) + "pt");
    EXPECT_EQ(TextAt(TopPath("Special")), std::to_string(c.special) + "pt");
    EXPECT_EQ(TextAt(TopPath("TotalAcquired")), std::to_string(c.totalAcquired) + "pt");
    EXPECT_EQ(TextAt(total), std::to_string(c.total) + "pt");
    ASSERT_TRUE(UIDriver::Tap(TopPath("Screen")));
    harness.StepSeconds(0.5);
    // The tap both pops the popup and calls back, exactly once.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Popups().OpenedPopupCount(), 0);
  }
}

TEST_F(EventPopupsTest, TheGetTicketPopupClosesItselfOnceInTheAutomaticModeAndWaitsForATapOtherwise) {
  MakeReady();
  OpenEventPvrGetTicketPopup(kTicket, 2, true);
  harness.StepSeconds(1);
  EXPECT_EQ(Popups().OpenedPopupCount(), 0) << "no tap needed";

  UI::PopupManager& popups = Popups();
  // Made by hand to set a callback that only counts. It does not pop the popup, which therefore
  // stays up for the whole 2 s, and a click repeated on later frames would show in the count.
  auto* popup = EventPopups::TryCreate<EventPvrGetTicketPopup>("EventPvrGetTicketPopup",
                                                               EventPvrGetTicketPopupParam{kTicket, 2, true});
  ASSERT_NE(popup, nullptr);
  int clicked = 0;
  popup->SetClickedCallback([&clicked] { ++clicked; });
  popups.Push(popup);
  harness.StepSeconds(2);
  EXPECT_EQ(clicked, 1) << "once, however many frames the popup stays";
  popups.Clear();
  harness.StepSeconds(0.5);

  OpenEventPvrGetTicketPopup(kTicket, 2, false);
  // The same 2 s without the automatic mode leave the popup open, so it is the tap that closes it.
  harness.StepSeconds(2);
  ASSERT_EQ(NameOf(popups.currentPopup()), "EventPvrGetTicketPopup");
  ASSERT_TRUE(UIDriver::Tap(TopPath("Screen")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(popups.OpenedPopupCount(), 0);
}

// The first action belongs to the negative button and the second to the positive one. Neither
// button pops the popup, so each round clears it.
TEST_F(EventPopupsTest, TheEncoreShowsTheTitleOfItsKindAndAnswersThroughTheCallersActions) {
  MakeReady();
  struct Case {
    const char* type;
    const char* shownTitle;
    bool cutIn;
  };
  // Only the extra kind shows the cut-in, and an empty kind falls back to the normal title.
  const Case cases[] = {{"normal", "NormalTitle", false},
                        {"extra", "ExtraTitle", true},
                        {"loop", "LoopTitle", false},
                        {"", "NormalTitle", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int given = 0;
    int taken = 0;
    // An extra encore without a member shows the layout's cut-in pictures.
    ASSERT_TRUE(OpenEventPvrEncorePopup(
        {"", 0, c.type}, [&] { ++given; }, [&] { ++taken; }));
    auto* popup = Top<EventPvrEncorePopup>();
    ASSERT_NE(popup, nullptr);
    for (const char* title : {"NormalTitle", "ExtraTitle", "LoopTitle"})
      EXPECT_EQ(ShownAt(TopPath(title)), std::string(title) == c.shownTitle) << title;
    EXPECT_EQ(ShownAt(TopPath("CharaCutIn")), c.cutIn);
    EXPECT_EQ(ShownAt(TopPath("CharaNameCutIn")), c.cutIn);
    EXPECT_EQ(TextAt(TopPath("Message")), "アンコールに挑戦しますか？");
    // Without a member and a picture name nothing is loaded, which is also why the message stays
    // the first question.
    EXPECT_FALSE(popup->isCutInLoading());
    ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
    harness.StepSeconds(0.5);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(given, 0);
    EXPECT_EQ(NameOf(Popups().currentPopup()), "EventPvrEncorePopup") << "closing it is the caller's";
    // Needed in each round, because the answer above left the popup open.
    Popups().Clear();
    harness.StepSeconds(0.5);
  }
}

// The picture name from the tables becomes part of a bundle path, so CutInBundleNames returns
// names only for a member id above 0 and a plain file name. Separators, dots, spaces and an
// embedded zero byte are refused, as are an empty name and the ids 0 and -1.
TEST_F(EventPopupsTest, ACutInPictureNameFromTheTablesIsCheckedBeforeAnyStoreSeesIt) {
  struct Case {
    std::int32_t chara;
    std::string image;
    bool loads;
  };
  // The string with the zero byte is given its length of 3; built from the literal alone it would
  // end at "a" and be a valid name.
  const Case cases[] = {
      {3, "3_cut_in", true},
      {3, "", false},
      {0, "3_cut_in", false},
      {3, "../3_cut_in", false},
      {3, "..", false},
      {3, "a/b", false},
      {3, std::string("a\0b", 3), false},
      {3, "/etc", false},
      {3, "3 cut", false},
      {-1, "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    const auto names = EventPvrEncorePopup::CutInBundleNames(c.chara, c.image);
    // The optional is checked before it is read: a refused name has no list at all, not an empty
    // one.
    ASSERT_EQ(names.has_value(), c.loads);
    if (names) {
      // The member's own bundle comes first, then the one with the name pictures that all members
      // share.
      EXPECT_EQ(*names, (std::vector<std::string>{"partial/textures/zemra/member/3/3_cut_in",
                                                  "initial/textures/page/zemra/event/universal"}));
    }
  }
  // The member's number is padded to two digits: 3 gives 03, while 12 stays as it is.
  EXPECT_EQ(EventPvrEncorePopup::CharaNameSpriteName(3), "event_img_member_02_03");
  EXPECT_EQ(EventPvrEncorePopup::CharaNameSpriteName(12), "event_img_member_02_12");

  // A refused name shows the popup without the picture and asks for none.
  MakeReady();
  // The popup opens all the same: a bad name costs the picture, not the question.
  ASSERT_TRUE(OpenEventPvrEncorePopup({"../../save", 3, "extra"}, nullptr, nullptr));
  auto* popup = Top<EventPvrEncorePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->isCutInLoading());
  EXPECT_TRUE(ShownAt(TopPath("ExtraTitle")));
  EXPECT_EQ(TextAt(TopPath("Message")), "アンコールに挑戦しますか？");
}

TEST_F(EventPopupsTest, TheStoryTicketQuestionCountsTheTicketsHeldAndNeverBelowZero) {
  // Comes before the files are written and before anything reads the tables, so that the small
  // tables below are the ones in use.
  UsePackageFolder();
  const std::filesystem::path package = root / "package";
  std::filesystem::create_directories(package / "event" / "s1" / "memory");
  // The event's moduleName, s1, is also the folder that holds its story table.
  std::ofstream(package / "event" / "manager.csv") << "id,type,moduleName,startAt,endAt\n"
                                                      "7,pvr,s1,2020-01-01 00:00:00,2099-01-01 00:00:00\n";
  // The first row of the ticket condition names the ticket item.
  std::ofstream(package / "event" / "s1" / "memory" / "story.csv")
      << "id,storyId,storypassItemId,cost,typeId\n1,11,0,0,1\n2,12,501,2,3\n3,13,502,5,3\n";
  struct Case {
    std::int32_t story;
    std::int32_t held;
    std::int32_t cost;
    std::string after;
  };
  // The story is found by the id column, not by storyId: 2 costs 2 and 3 costs 5. Holding 3, that
  // leaves 3 - 2 = 1, and 3 - 5 is shown as 0. Story 99 has no row, costs 0 and leaves the 4
  // tickets as they are.
  const Case cases[] = {{2, 3, 2, "1"}, {3, 3, 5, "0"}, {3, 0, 5, "0"}, {99, 4, 0, "4"}};
  MakeReady();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    Player::User user;
    // Holding none is set up as no item row at all, so the popup has to take a missing item for 0.
    if (c.held > 0) user.Item.push_back({1, 501, c.held});
    Player::UserData::set_data(std::move(user));
    const EventPvrStoryTicketUnlockPopup::Ticket ticket = EventPvrStoryTicketUnlockPopup::TicketOf(7, c.story);
    // 501 even for story 3, whose own row says 502: the item comes from the first row with typeId
    // 3, and only the cost from the story's row.
    EXPECT_EQ(ticket.itemId, 501);
    EXPECT_EQ(ticket.cost, c.cost);
    int unlocked = 0;
    OpenEventPvrStoryTicketUnlockPopup(7, c.story, [&unlocked] { ++unlocked; });
    ASSERT_NE(Top<EventPvrStoryTicketUnlockPopup>(), nullptr);
    EXPECT_EQ(TextAt(TopPath("PossessionBefore")), std::to_string(c.held));
    EXPECT_EQ(TextAt(TopPath("PossessionAfter")), c.after);
    EXPECT_NE(TextAt(TopPath("Message")).find(std::to_string(c.cost)), std::string::npos);
    ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Negative")));
    harness.StepSeconds(0.5);
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(Popups().OpenedPopupCount(), 0) << "the negative button pops";
  }
  // The action clears the manager from within the popup's own click, so this also covers a popup
  // removed while it is still handling a tap.
  OpenEventPvrStoryTicketUnlockPopup(7, 2, [] { UI::PopupManager::instance().Clear(); });
  ASSERT_NE(Top<EventPvrStoryTicketUnlockPopup>(), nullptr);
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().OpenedPopupCount(), 0) << "the caller's action ran";
}

TEST_F(EventPopupsTest, TheTicketListShowsTheFirstRewardOfEachTicketOfTheEventOnly) {
  MakeReady();
  const std::vector<Logic::Reward> rewards{{.masterId = kTicket, .number = 2, .relationId = kEvent},
                                           {.masterId = kTicket, .number = 9, .relationId = kEvent},
                                           {.masterId = 4242, .number = 1, .relationId = kEvent}};
  OpenEventPvrTicketResultPopup(kEvent, rewards);
  auto* popup = Top<EventPvrTicketResultPopup>();
  ASSERT_NE(popup, nullptr);
  // Three rewards give one row: the second has the same ticket id as the first, and 4242 is no
  // ticket of the event.
  EXPECT_EQ(popup->RowCount(), 1);
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Close")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().OpenedPopupCount(), 0);
}

// Series 4 and 5, gacha 8 (begun), gacha 9 (not begun), cards of neither.
EventPvrSpecialBonusIndex SmallIndex(bool series) {
  // A series or gacha id of 0 means the card has none. The card ids start at 101, so they cannot
  // be mixed up with the row ids.
  auto card = [](int id, int seriesId, int gachaId) {
    ::DTO::DTOEventPrdSpecialCard row;
    row.id = id;
    row.cardId = 100 + id;
    row.cardSeriesId = seriesId;
    row.gachaId = gachaId;
    return row;
  };
  std::vector<::DTO::DTOEventPrdSpecialCard> cards;
  if (series)
    cards = {card(1, 4, 8), card(2, 5, 0), card(3, 4, 9), card(4, 0, 8), card(5, 0, 0), card(6, 0, 9), card(7, 5, 8)};
  else
    cards = {card(1, 0, 8), card(2, 0, 9), card(3, 0, 0), card(4, 0, 8)};
  // Three costumes under two titles, with "b" on both sides of "a", so grouping by title has to
  // join rows that are not neighbours.
  std::vector<::DTO::DTOEventPvrSpecialCostume> costumes(3);
  costumes[0].masterId = 1, costumes[0].title = "b";
  costumes[1].masterId = 2, costumes[1].title = "a";
  costumes[2].masterId = 3, costumes[2].title = "b";
  // Stands in for the check whether a gacha has begun. It says yes to 0 as well, so cards without
  // a gacha stay visible.
  return EventPvrSpecialBonusIndex(std::move(cards), std::move(costumes), [](std::int32_t g) { return g != 9; });
}

// The card tab is laid out as header, filter, series, gachas. Series 4 comes from card 1 and 5
// from card 2. Gacha 0 is listed last although a card without a gacha appears before the first one
// of gacha 9.
TEST(EventSpecialBonusIndex, TheCardTabListsSeriesThenGachasInFirstAppearanceOrder) {
  const EventPvrSpecialBonusIndex index = SmallIndex(true);
  EXPECT_EQ(index.seriesIds(), (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(index.gachaIds(), (std::vector<std::int32_t>{8, 9, 0}));
  EXPECT_EQ(index.costumeTitles(), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(index.IsNeedShowFilter(true));
  EXPECT_FALSE(index.IsNeedShowFilter(false));
  // Header, filter row, two series and three gachas: 1 + 1 + 2 + 3 = 7.
  ASSERT_EQ(index.NumberOfCells(true), 7);
  struct Case {
    int dataIndex;
    CellKind kind;
    int id;
    std::size_t icons;
  };
  // A card with a series counts under its series and not under its gacha: series 4 has cards 1 and
  // 3, gacha 8 only card 4, and gacha 0 only card 5. The row of gacha 9, not begun, counts cards 3
  // and 6. An index before the first or after the last row gives None.
  const Case cases[] = {{0, CellKind::CardHeader, 0, 0},
                        {1, CellKind::Filter, 0, 0},
                        {2, CellKind::Series, 4, 2},
                        {3, CellKind::Series, 5, 2},
                        {4, CellKind::Card, 8, 1},
                        // Every card of a gacha not begun hides, with a series or not.
                        {5, CellKind::Unknown, 9, 2},
                        {6, CellKind::Card, 0, 1},
                        {7, CellKind::None, 0, 0},
                        {-1, CellKind::None, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataIndex);
    const EventPvrSpecialBonusIndex::Cell cell = index.CellAt(true, c.dataIndex);
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.id, c.id);
    EXPECT_EQ(index.IconCount(cell), c.icons);
  }
  // Series take the indexes 2 and 3. Index 5 lies among the gachas but is no common card row,
  // since gacha 9 has not begun.
  EXPECT_TRUE(index.IsCardSeriesIndex(3));
  EXPECT_FALSE(index.IsCardSeriesIndex(4));
  EXPECT_TRUE(index.IsCommonCardIndex(4));
  EXPECT_FALSE(index.IsCommonCardIndex(5));
}

TEST(EventSpecialBonusIndex, WithoutSeriesThereIsNoFilterRowAndTheGroupsStartAtIndexOne) {
  const EventPvrSpecialBonusIndex index = SmallIndex(false);
  EXPECT_FALSE(index.IsNeedShowFilter(true));
  // Only the header is fixed here, so the three gachas take the indexes 1 to 3 and the tab has 4
  // cells. With a filter row each of them would sit one further down.
  EXPECT_EQ(index.DefaultNumberOfCells(true), 1);
  ASSERT_EQ(index.NumberOfCells(true), 4);
  EXPECT_EQ(index.CellAt(true, 1).kind, CellKind::Card);
  EXPECT_EQ(index.CellAt(true, 1).id, 8);
  // Cards 1 and 4, both of gacha 8 and without a series.
  EXPECT_EQ(index.IconCount(index.CellAt(true, 1)), 2u);
  EXPECT_EQ(index.CellAt(true, 2).kind, CellKind::Unknown);
  EXPECT_EQ(index.CellAt(true, 3).id, 0);
}

// A filtered card tab keeps its header and filter row and shows one group below them, so there are
// 3 cells whichever option is chosen. The costume tab also has 3, but those are its header and
// both titles, untouched by the filter.
TEST(EventSpecialBonusIndex, AFilterEntryShowsItsOneGroupOnTheCardTabAndTheCostumeTabStaysWhole) {
  EventPvrSpecialBonusIndex index = SmallIndex(true);
  struct Case {
    int option;
    CellKind kind;
    int id;
  };
  // The options follow the groups: all, series 4, 5, gachas 8, 9, 0.
  const Case cases[] = {{1, CellKind::Series, 4},
                        {2, CellKind::Series, 5},
                        {3, CellKind::Card, 8},
                        {4, CellKind::Unknown, 9},
                        {5, CellKind::Card, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Set again without going back to 0 in between: each choice replaces the one before.
    index.SetFilter(c.option);
    EXPECT_TRUE(index.isFiltered());
    // The index the group has in the unfiltered list. Option 1 is series 4 at index 2, and option
    // 3 is gacha 8 at index 4, because two fixed rows come before the groups while only the entry
    // for all comes before the options.
    EXPECT_EQ(index.filteredIndex(), c.option + 1);
    ASSERT_EQ(index.NumberOfCells(true), 3);
    EXPECT_EQ(index.CellAt(true, 1).kind, CellKind::Filter);
    EXPECT_EQ(index.CellAt(true, 2).kind, c.kind);
    EXPECT_EQ(index.CellAt(true, 2).id, c.id);
    EXPECT_EQ(index.CellAt(true, 3).kind, CellKind::None);
    ASSERT_EQ(index.NumberOfCells(false), 3);
    EXPECT_EQ(index.CellAt(false, 1).title, "b");
    EXPECT_EQ(index.CellAt(false, 2).title, "a");
    EXPECT_EQ(index.IconCount(index.CellAt(false, 1)), 2u);
  }
  // Option 0 stands for all groups and brings back the 7 cells.
  index.SetFilter(0);
  EXPECT_FALSE(index.isFiltered());
  EXPECT_EQ(index.NumberOfCells(true), 7);
}

TEST_F(EventPopupsTest, TheSpecialBonusPopupListsTheEventsCardsByGachaAndItsCostumesByTitle) {
  MakeReady();
  OpenEventPvrSpecialBonusPopup(kEvent);
  auto* popup = Top<EventPvrSpecialBonusPopup>();
  ASSERT_NE(popup, nullptr);
  // The content's event has cards of the premium gacha and of none, no
  // series: no filter.
  EXPECT_EQ(popup->index().gachaIds(), (std::vector<std::int32_t>{3, 0}));
  EXPECT_FALSE(popup->index().IsNeedShowFilter(true));
  // The options are built even though the filter is not shown: the entry for all and one for each
  // of the two gachas.
  EXPECT_EQ(popup->filterOptions().size(), 3u);
  EXPECT_EQ(popup->filterOptions().front(), "すべて");
  EXPECT_TRUE(popup->IsCardTab());
  EXPECT_TRUE(ShownAt(TopPath("HeadTab/Costumes"))) << "the event has costumes";
  Engine::RecyclingListView* list = UIDriver::Find(TopPath("List"))->GetComponent<Engine::RecyclingListView>();
  ASSERT_NE(list, nullptr);
  // The header and the two gachas, with no filter row between them.
  ASSERT_EQ(list->numberOfCells(), 3);
  std::vector<std::size_t> icons;
  std::vector<std::string> titles;
  // The list has cells only for the rows in use. The cast skips those that are no group, such as
  // the header, so the first entry collected is the first gacha.
  for (const auto& cell : list->activeCells()) {
    if (auto* item = dynamic_cast<EventPvrSpecialBonusPopupItem*>(cell.get())) {
      icons.push_back(item->iconCount());
      titles.push_back(item->_titleText.get() ? item->_titleText.get()->text : std::string());
    }
  }
  // Stops the test here if no group cell was found, as front() on an empty vector is undefined.
  ASSERT_FALSE(icons.empty());
  EXPECT_EQ(icons.front(), 3u) << "the premium gacha's three cards";
  EXPECT_EQ(titles.front(), "プレミアムガチャ");

  ASSERT_TRUE(UIDriver::Tap(TopPath("HeadTab/Costumes")));
  // One frame is enough for the tab change to reach the list, which both tabs share, so the
  // pointer from before still holds.
  harness.Step();
  EXPECT_FALSE(popup->IsCardTab());
  EXPECT_EQ(list->numberOfCells(), 3) << "the header and two titles";
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Close")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().OpenedPopupCount(), 0);
}

}  // namespace
}  // namespace Velmo::App
