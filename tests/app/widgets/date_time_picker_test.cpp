// The birthday picker as its layout places it, on a pinned server clock:
// the lists it offers (capped at today, never a day the month lacks), what
// the drop-downs select after a change, and the child check.
#include "app/widgets/date_time_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/ui_driver.h"
#include "tests/boot/booted_app.h"
#include "tools/pinned_clock.h"

namespace Velmo::App {
namespace {

using Engine::Dropdown;
using Engine::UIDriver;

// Tests change the date either through Choose, which goes through the drop-downs, or through the
// picker's setters. Each answer of the child check is appended to `told`, so its size counts the
// calls.
class DateTimePickerTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    Engine::Prototype prototype = Engine::Resources::Load("components/widgets/DateTimePicker");
    ASSERT_TRUE(prototype);
    harness.runtime().Instantiate(*prototype, Engine::GameObject::Create("Form"));
    harness.Step();
    picker = UIDriver::Find("Form/DateTimePicker")->GetComponent<DateTimePicker>();
    ASSERT_NE(picker, nullptr);
    // Set before Initialize, so that a call made during set-up would be recorded too; the first
    // test relies on this to prove there is none.
    picker->set_IsMinorityCallback([this](bool child) { told.push_back(child); });
    picker->Initialize();
  }
  static Dropdown* List(const char* name) {
    return UIDriver::Find(std::string("Form/DateTimePicker/") + name)->GetComponent<Dropdown>();
  }
  // The option texts' first and last, as the player sees them.
  static std::string Range(const char* name) {
    // Only the two ends are compared, so a gap in the middle of a list would not be noticed.
    const Dropdown* d = List(name);
    if (d->options.empty()) return "none";
    return d->options.front().text + "-" + d->options.back().text;
  }
  // The player picks the option showing `text`.
  static void Choose(const char* name, int number) {
    Dropdown* d = List(name);
    // SetValue takes an index, not the number shown, so the option is looked up by its text: in a
    // year list that begins at 1900, 2024 is index 124. A number not on offer fails the test and
    // leaves the selection alone.
    for (size_t i = 0; i < d->options.size(); ++i) {
      if (d->options[i].text == std::to_string(number)) {
        d->SetValue(static_cast<int>(i));
        return;
      }
    }
    ADD_FAILURE() << name << " offers no " << number;
  }

  Tools::PinnedClock clock{Engine::DateTime::FromCivil(2024, 5, 20, 15, 0, 0)};
  DateTimePicker* picker = nullptr;
  std::vector<bool> told;
};

TEST_F(DateTimePickerTest, StartsAt1990AndOffersYearsUpToToday) {
  EXPECT_EQ(picker->Birthday(), "1990-01-01");
  EXPECT_EQ(Range("Year"), "1900-2024");
  EXPECT_EQ(Range("Month"), "1-12");
  EXPECT_EQ(Range("Day"), "1-31");
  EXPECT_EQ(UIDriver::Find("Form/DateTimePicker/Year/Label")->GetComponent<Engine::Text>()->text, "1990");
  EXPECT_TRUE(told.empty()) << "set-up tells nothing";
}

TEST_F(DateTimePickerTest, TheListsFollowEachChoice) {
  struct Step {
    const char* list;
    int choice;
    const char* months;
    const char* days;
    const char* birthday;
  };
  // The steps build on each other, so their order matters. A day that was cut down is not
  // restored: the 29th becomes the 28th in February 2001 and stays the 28th when January is
  // chosen.
  const Step steps[] = {
      {"Day", 25, "1-12", "1-31", "1990-01-25"},    {"Year", 2024, "1-5", "1-31", "2024-01-25"},
      {"Month", 5, "1-5", "1-20", "2024-05-20"},  // the 25th would lie after today
      {"Year", 1900, "1-12", "1-31", "1900-05-20"}, {"Month", 2, "1-12", "1-28", "1900-02-20"},  // 1900 is no leap year
      {"Year", 2000, "1-12", "1-29", "2000-02-20"}, {"Day", 29, "1-12", "1-29", "2000-02-29"},
      {"Year", 2001, "1-12", "1-28", "2001-02-28"},  // no 29th of February in 2001
      {"Month", 1, "1-12", "1-31", "2001-01-28"},   {"Day", 31, "1-12", "1-31", "2001-01-31"},
      {"Month", 4, "1-12", "1-30", "2001-04-30"},  // never the 31st of April
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.list) + " " + std::to_string(s.choice));
    Choose(s.list, s.choice);
    EXPECT_EQ(Range("Month"), s.months);
    EXPECT_EQ(Range("Day"), s.days);
    EXPECT_EQ(picker->Birthday(), s.birthday);
  }
  // A choice that also moves the day still tells once: choosing May turns the 25th into the 20th
  // but adds a single entry.
  EXPECT_EQ(told.size(), std::size(steps)) << "every change tells the child check";
}

TEST_F(DateTimePickerTest, ARestoredBirthdayIsClampedToWhatCanBeOffered) {
  struct Case {
    int year, month, day;
    const char* birthday;
  };
  // Each part is held to the limits left by the parts before it, so year, month and day are set in
  // that order. For 2030-06-30 the year drops to 2024, which caps the month at 5, which caps the
  // day at 20. Zeros rise to 1.
  for (const Case& c :
       {Case{1985, 7, 14, "1985-07-14"}, Case{1850, 13, 40, "1900-12-31"}, Case{2030, 6, 30, "2024-05-20"},
        Case{2023, 2, 31, "2023-02-28"}, Case{2024, 0, 0, "2024-01-01"}}) {
    SCOPED_TRACE(c.birthday);
    picker->set_Year(c.year);
    picker->set_Month(c.month);
    picker->set_Day(c.day);
    EXPECT_EQ(picker->Birthday(), c.birthday);
  }
}

TEST_F(DateTimePickerTest, AChildIsUnderTwelveOnTodaysServerDate) {
  struct Case {
    int year, month, day;
    bool child;
  };
  // Today is 2024-05-20, so someone born on 2012-05-20 turns twelve today and is no child, while
  // someone born a day later is still eleven.
  for (const Case& c : {Case{2012, 5, 20, false}, Case{2012, 5, 21, true}, Case{2012, 5, 19, false},
                        Case{2013, 1, 1, true}, Case{1990, 1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    picker->set_Year(c.year);
    picker->set_Month(c.month);
    picker->set_Day(c.day);
    // Drops whatever the setters may have reported, so that the one entry checked below comes from
    // MinorityCheck.
    told.clear();
    picker->MinorityCheck();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], c.child);
  }
}

TEST_F(DateTimePickerTest, ALaterDayMovesTheCapsOnlyAtTheNextChange) {
  picker->set_Year(2024);
  picker->set_Month(5);
  EXPECT_EQ(Range("Day"), "1-20");
  Tools::PinnedClock::Set("2024-05-21 00:00:01");
  EXPECT_EQ(Range("Day"), "1-20") << "the open picker keeps its limits";
  // Day 3 is on offer under either cap, so the choice itself is valid and serves only to make the
  // picker work out its lists again, now up to the 21st.
  Choose("Day", 3);
  EXPECT_EQ(Range("Day"), "1-21");
}

TEST_F(DateTimePickerTest, InitializingTwiceTellsOncePerChange) {
  // SetUp has already initialized the picker. If a second call added its listeners again, the one
  // choice below would be told twice.
  picker->Initialize();
  Choose("Month", 3);
  EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace Velmo::App
