// The rules of the present rows and the point recovery popups over small
// tables and a pinned server clock: the reason markers filled literally,
// the arrival date, the days left at their bounds, the usable recovery
// stacks (an event's among them) and the item-use bounds.
#include <gtest/gtest.h>

#include "app/popups/point_recovery_popup.h"
#include "app/popups/point_recovery_rows.h"
#include "app/popups/present_texts.h"
#include "app/popups/shell_widgets.h"
#include "player/event/master_data_event_rules.h"
#include "player/store/user_data.h"
#include "tests/boot/booted_app.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::App {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// The app's start-up points the player's event state at the event tables.
class PresentRecoveryRulesTest : public ::Velmo::Testing::BootedUITest {
 protected:
  // The player data and the event state are static, so what a case stores outlives the fixture
  // object. Both are replaced with empty records before the booted app goes down.
  void TearDown() override {
    Player::UserData::set_data({});
    Player::UserData::set_Event({});
    BootedUITest::TearDown();
  }

  // Noon on 10 March 2025 lies inside the term of event 7 below (1 to 31 March) and after the end
  // of event 8 (28 February). Moving the clock changes which event stacks count as usable.
  Tools::PinnedClock clock{DateTime::FromCivil(2025, 3, 10, 12, 0, 0)};
  // A case describes its tables with Table and calls Load after the last of them, before it asks
  // for any text or item.
  Tools::MasterFixture master{"present_recovery"};
};

// A tag break: what a "<" of a value turns into.
const std::string kLt = "<\xE2\x80\x8B";

TEST_F(PresentRecoveryRulesTest, MarkersTakeTheValuesLiterallyAndOnce) {
  struct Case {
    const char* what;
    const char* text;
    const char* json;
    std::string filled;
  };
  // Traced for the row with two keys: "[:a:]" becomes the literal "[:b:]", which is not searched
  // again, and the "[:b:]" typed in the text becomes "B", so the result is "[:b:] B". Filling key
  // after key over the whole text would give "B B" instead.
  const Case cases[] = {
      {"a name", "From [:name:]!", R"({"name":"Mio"})", "From Mio!"},
      {"every marker of the key", "[:n:] and [:n:]", R"({"n":"A"})", "A and A"},
      {"a number as its text", "[:count:] times", R"({"count":3})", "3 times"},
      {"format items stay as typed", "[:name:]", R"({"name":"{0} {1}"})", "{0} {1}"},
      {"a value is not read for markers", "[:a:] [:b:]", R"({"a":"[:b:]","b":"B"})", "[:b:] B"},
      {"a nickname's tags are broken", "From [:name:]", R"({"name":"<color=#FF0000>Rin</color>"})",
       "From " + kLt + "color=#FF0000>Rin" + kLt + "/color>"},
      {"an unknown key stays", "[:other:] [:name:]", R"({"name":"Mio"})", "[:other:] Mio"},
      {"an unclosed marker stays", "[:name", R"({"name":"Mio"})", "[:name"},
      {"not an object", "From [:name:]", R"(["Mio"])", "From [:name:]"},
      {"no JSON", "From [:name:]", "", "From [:name:]"},
      {"an empty object", "From [:name:]", "{}", "From [:name:]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PresentTexts::FillMarkers(c.text, c.json), c.filled);
  }
}

// The text is found in steps: the present's reasonId picks the reason row, its message names a
// message key, the markers of that text are filled from jsonMessage, and the result goes into {0}
// of present_receive_reason. The tags in the name are broken on the way.
TEST_F(PresentRecoveryRulesTest, TheReasonLineHoldsTheFilledReasonText) {
  master.Table("reason", {"id", "message", "limitDays"}, {{3, "reason_3", 30}});
  master.Table("message", {"id", "messageId", "message", "messageKo"},
               {{811, "present_receive_reason", "Reason: {0}", "Reason: {0}"},
                {9001, "reason_3", "A gift from [:name:]", "A gift from [:name:]"}});
  master.Load();
  Logic::Present present;
  present.reasonId = 3;
  present.jsonMessage = R"({"name":"<b>Rin</b>"})";
  EXPECT_EQ(PresentTexts::ReasonText(present), "Reason: A gift from " + kLt + "b>Rin" + kLt + "/b>");
  present.reasonId = 4;  // no such reason: the line holds nothing
  EXPECT_EQ(PresentTexts::ReasonText(present), "Reason: ");
}

// Month and day lose their leading zeros while hour and minute keep them. Seconds are dropped, not
// rounded, so 23:59:59 reads 23:59. Text that is no date gives an empty string.
TEST_F(PresentRecoveryRulesTest, DatesReadAsTheServerWritesThem) {
  EXPECT_EQ(PresentTexts::DisplayDate("2024-04-01 09:05:00"), "2024/4/1 09:05");
  EXPECT_EQ(PresentTexts::DisplayDate("2024-12-31 23:59:59"), "2024/12/31 23:59");
  EXPECT_EQ(PresentTexts::DisplayDate("soon"), "");
  const DateTime now = DateTime::FromCivil(2025, 3, 10, 12, 0, 0);
  struct Case {
    const char* what;
    TimeSpan ahead;
    int days;
  };
  // Whole days are counted and the rest is dropped: 36 hours give 1, and 86399 seconds, one short
  // of a day, give 0.
  for (const Case& c : {Case{"36 hours", TimeSpan::FromHours(36), 1}, Case{"later today", TimeSpan::FromHours(5), 0},
                        Case{"a second short of a day", TimeSpan::FromSeconds(86399), 0},
                        Case{"exactly two days", TimeSpan::FromDays(2), 2}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PresentTexts::DaysLeft((now + c.ahead).ToString(), now), c.days);
  }
  // No date gives no value rather than 0, because 0 already means that less than a day is left.
  EXPECT_FALSE(PresentTexts::DaysLeft("", now).has_value());
}

TEST_F(PresentRecoveryRulesTest, TheSliderTakesWhatFitsUnderTheCapAndNoMoreThanIsHeld) {
  struct Case {
    const char* what;
    int upperLimit, current, effect, number, maximum;
  };
  // The room under the cap divided by the effect, held down to the stack: (100 - 50) / 10 = 5 of 9
  // held, but 3 when 3 are held. Room of 5 for an effect of 10 gives 0. Past the cap the result
  // goes negative, (100 - 120) / 10 = -2, so a caller must expect values below zero. An effect of
  // 0 gives 0.
  for (const Case& c : {Case{"the cap limits", 100, 50, 10, 9, 5}, Case{"the stack limits", 100, 0, 10, 3, 3},
                        Case{"exactly one fits", 100, 90, 10, 5, 1}, Case{"room short of one item", 100, 95, 10, 5, 0},
                        Case{"already past the cap", 100, 120, 10, 5, -2}, Case{"no effect", 100, 0, 0, 5, 0},
                        Case{"none held counts one", 100, 0, 10, 0, 1}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PointRecoveryRows::UseItemSliderMax(c.upperLimit, c.current, c.effect, c.number), c.maximum);
  }
}

TEST_F(PresentRecoveryRulesTest, UsableStacksListOwnItemsThenThoseOfPlayableEvents) {
  master.Table("item", {"id", "type", "name", "effect"},
               {{11, "Lesson", "drink_lp", 10}, {12, "Activity", "drink_ap", 10}, {13, "Lesson", "big_lp", 50}});
  master.Table("event/manager", {"id", "type", "terms", "moduleName", "startAt", "endAt"},
               {{7, "pvr", 0, "m7", "2025-03-01 00:00:00", "2025-03-31 23:59:59"},
                {8, "pvr", 0, "m8", "2025-02-01 00:00:00", "2025-02-28 23:59:59"}});
  master.Table("event/m7/item", {"id", "type", "name", "effect"}, {{501, "Lesson", "event_lp", 30}});
  master.Table("event/m8/item", {"id", "type", "name", "effect"}, {{601, "Lesson", "old_lp", 30}});
  master.Load();
  // Each entry is the stack's id, the item's id and the number held. Item 11 has two stacks, and
  // they are judged one by one: stack 3 is empty and drops out, stack 4 stays.
  Player::UserData::set_Item({{1, 13, 2}, {2, 12, 4}, {3, 11, 0}, {4, 11, 5}});
  Logic::Event events;
  events.Pvr.eventId = 7;
  events.Pvr.User.Item = {{40, 501, 3}, {41, 601, 2}};
  Player::UserData::set_Event(events);

  const std::vector<PointRecoveryItemParam> lesson = PointRecoveryPopup::GetPointRecoveryUserItemsAsItemParam("Lesson");
  // The fields are event id, item id, number and stack id, with event id 0 for the player's own
  // items. Own stacks keep their stored order, so item 13 comes before item 11.
  const std::vector<PointRecoveryItemParam> expected{{0, 13, 2, 1}, {0, 11, 5, 4}, {7, 501, 3, 40}};
  EXPECT_EQ(lesson, expected) << "a stack of none and the ended event's item are left out";
  const std::vector<PointRecoveryItemParam> activity{{0, 12, 4, 2}};
  EXPECT_EQ(PointRecoveryPopup::GetPointRecoveryUserItemsAsItemParam("Activity"), activity);
  // The expiry is the event's endAt with slashes. It keeps leading zeros and seconds, unlike
  // DisplayDate. Event id 0 has no expiry.
  EXPECT_EQ(PointRecoveryRows::ExpiryText(7), "2025/03/31 23:59:59");
  EXPECT_EQ(PointRecoveryRows::ExpiryText(0), "");
  EXPECT_EQ(PointRecoveryRows::ItemOf(501, 7).effect, 30);
}

}  // namespace
}  // namespace Velmo::App
