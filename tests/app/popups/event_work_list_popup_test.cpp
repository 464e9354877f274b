// The event work list popup over the point event's works and a third work
// that needs the event ticket as its pass: each row's level, title, pass
// count and buttons, the lock while a work is in progress, the start into
// the work detail page, and the rows of a Bds event.
#include "app/popups/event_work_list_popup.h"

#include <gtest/gtest.h>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/work_param.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "tests/app/popups/event_work_list_fixture.h"

namespace Velmo::App::Testing {
namespace {

// Opens the work list popup for the point event or for an added Bds event, and checks its rows by
// widget path. What a row shows depends on the work tables and on the player's event record, so
// Hold and Running write that record before Open is called. One test goes on from the list to the
// work detail page and inspects the parameters left in the scene history.
constexpr const char* kWorkHeader =
    "id,type,encountPassId,name,encountPassMessage,image,successExpression,failureExpression,attribute,icon,bg,"
    "expireTime,appearanceTime\n";

class EventWorkListPopupTest : public EventPopupsTest {
 protected:
  // The extra work is added before the popups are loaded, and after the base SetUp has made the
  // copy of the tables it goes into.
  void SetUp() override {
    EventPopupsTest::SetUp();
    // Work 3 of the point event needs a ticket.
    AddRows("event/pvr01/work", kWorkHeader,
            "3,3,10101,event_work_name_1,event_work_name_1,3,smile,sad,3,work_icon_03,work_bg_03,0,0\n");
    MakeReady();
  }
  // Replaces the item list with a single ticket entry, so Hold(0) leaves an entry with a count of
  // zero, not an empty list. The rest of the record is kept, which lets Hold and Running be
  // combined.
  static void Hold(int tickets) {
    Logic::Event event = Player::UserData::Event();
    event.Pvr.eventId = kPointEvent;
    event.Pvr.User.Item = {Player::UserItem{1, kTicketItem, tickets}};
    Player::UserData::set_Event(event);
  }
  // The expiry lies far ahead so that the work still counts as in progress on the day the test
  // runs.
  static void Running(int workId) {
    Logic::Event event = Player::UserData::Event();
    event.Pvr.eventId = kPointEvent;
    Logic::WorkScore score;
    score.id = workId;
    score.workId = workId;
    score.score = 1200;
    score.expireAt = "2099-12-31 23:59:59";
    event.Pvr.User.Work.Score = {score};
    Player::UserData::set_Event(event);
  }
  // A failed ASSERT here leaves only this helper, not the calling test, whose lookups then report
  // failures of their own.
  void Open() {
    OpenEventPvrWorkListPopup(kPointEvent);
    harness.StepSeconds(0.5);
    ASSERT_NE(Top<EventPvrWorkListPopup>(), nullptr);
  }
};

TEST_F(EventWorkListPopupTest, ARowShowsItsLevelTitleAndTheTicketsItNeeds) {
  Hold(0);
  Open();
  auto& events = Game::MasterDataAccessor::eventManager();
  EXPECT_EQ(TextAt("Works/Work0/Level"), "1") << "a work never played starts at level 1";
  EXPECT_EQ(TextAt("Works/Work0/Title"), events.GetMessage(kPointEvent, "event_work_name_1"));
  // The comparison above would also pass if both sides were empty, so the title is checked for
  // content too.
  EXPECT_FALSE(TextAt("Works/Work0/Title").empty());
  EXPECT_EQ(TextAt("Works/Work1/Title"), events.GetMessage(kPointEvent, "event_work_name_2"));
  EXPECT_FALSE(ShownAt("Works/Work0/Ticket")) << "works without a pass show no ticket";
  EXPECT_TRUE(EnabledAt("Works/Work0/Start"));
  ASSERT_TRUE(ShownAt("Works/Work2"));
  EXPECT_TRUE(ShownAt("Works/Work2/Ticket"));
  EXPECT_EQ(TextAt("Works/Work2/Ticket/Possession"), "0/999") << "held over the item's upper limit";
  EXPECT_TRUE(ShownAt("Works/Work2/Start"));
  EXPECT_FALSE(EnabledAt("Works/Work2/Start")) << "no ticket, no start";
  EXPECT_FALSE(ShownAt("Works/Work2/InProgress"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(ShownAt("BdsWorks/Work" + std::to_string(i)));

  // The list is closed and opened again after the ticket count changes; the test does not expect
  // an open popup to update itself.
  Popups().Pop();
  harness.StepSeconds(0.5);
  Hold(2);
  Open();
  EXPECT_EQ(TextAt("Works/Work2/Ticket/Possession"), "2/999");
  EXPECT_TRUE(EnabledAt("Works/Work2/Start"));
}

TEST_F(EventWorkListPopupTest, AWorkInProgressLocksTheOthersAndCanBeGoneBackTo) {
  struct Case {
    int running;
    int tickets;
  };
  // With work 1 running, three tickets would be enough for work 3, yet it must stay locked. With
  // work 3 running and no tickets left, the player must still be able to return to it.
  for (const Case c : {Case{1, 3}, Case{3, 0}}) {
    SCOPED_TRACE("work " + std::to_string(c.running) + " running, tickets " + std::to_string(c.tickets));
    // Hold and Running each change only their own part of the record, so it is emptied between
    // cases.
    Player::UserData::set_Event({});
    Hold(c.tickets);
    Running(c.running);
    Open();
    for (int work = 1; work <= 3; ++work) {
      const std::string row = "Works/Work" + std::to_string(work - 1);
      SCOPED_TRACE(row);
      if (work == c.running) {
        EXPECT_FALSE(ShownAt(row + "/Start"));
        EXPECT_TRUE(ShownAt(row + "/InProgress"));
        EXPECT_TRUE(EnabledAt(row + "/InProgress")) << "whatever the tickets";
      } else {
        EXPECT_TRUE(ShownAt(row + "/Start"));
        EXPECT_FALSE(EnabledAt(row + "/Start"));
      }
    }
    Popups().Clear();
    harness.StepSeconds(0.5);
  }
}

TEST_F(EventWorkListPopupTest, StartOpensTheDetailPageOfThatEventWork) {
  Hold(1);
  Open();
  // Rows count from 0 and work ids from 1, so the button in Work1 must lead to work 2.
  ASSERT_TRUE(Engine::UIDriver::Tap(At("Works/Work1/Start")));
  Game::AppliSceneManager& navigator = Game::AppliSceneManager::instance();
  EXPECT_EQ(navigator.pageName(), "work/detail/index");
  // Has to be an ASSERT, as calling back() on an empty list is undefined.
  ASSERT_FALSE(navigator.SceneParamList().empty()) << "opened with history";
  auto* param = dynamic_cast<Pages::Work::WorkParam*>(navigator.SceneParamList().back().get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->workId, 2);
  EXPECT_EQ(param->eventId, kPointEvent);
  EXPECT_FALSE(param->isEncore);
}

TEST_F(EventWorkListPopupTest, ABdsEventFillsItsOwnSlotsAndNoMoreThanTheyHold) {
  constexpr int kBds = 9001;  // an id no event of the content set takes
  AddEvent(kBds, "bds", "bds91");
  // Builds four works for three slots. Each name is a message key, so work 2 is named work_2 and
  // its title comes out as W2 through the message table added below.
  std::string rows;
  for (int id = 1; id <= 4; ++id) {
    rows += std::to_string(id) + ",1,0,,0,work_" + std::to_string(id) + ",work_" + std::to_string(id) +
            ",1,smile,sad,1,work_icon_01,work_bg_01,0,0\n";
  }
  AddRows("event/bds91/work",
          "id,type,hasMovie,movieName,encountPassId,name,encountPassMessage,image,successExpression,"
          "failureExpression,attribute,icon,bg,expireTime,appearanceTime\n",
          rows);
  AddRows("event/bds91/message", "id,messageId,message,messageKo\n",
          "1,work_1,W1,W1\n2,work_2,W2,W2\n3,work_3,W3,W3\n4,work_4,W4,W4\n");
  // Calls the opener directly because Open is tied to the point event.
  OpenEventPvrWorkListPopup(kBds);
  harness.StepSeconds(0.5);
  ASSERT_NE(Top<EventPvrWorkListPopup>(), nullptr);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    // The same index is checked in both groups, so a Bds work shown in the ordinary slots would
    // fail the test.
    EXPECT_FALSE(ShownAt("Works/Work" + n));
    EXPECT_TRUE(ShownAt("BdsWorks/Work" + n));
    EXPECT_EQ(TextAt("BdsWorks/Work" + n + "/Title"), "W" + std::to_string(i + 1));
  }
  // The fourth work has no slot; the button row closes the popup.
  ASSERT_TRUE(Engine::UIDriver::Tap(At("ButtonRoot/Close")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().currentPopup(), nullptr);
}

}  // namespace
}  // namespace Velmo::App::Testing
