// Gacha kinds and steps, mission content rows, and the time tests shared by
// the rules: the daily reset at its hour, constants read as numbers, and the
// end of a work's encore rewards.
#include "masterdata/lookups/gacha_lookups.h"

#include <gtest/gtest.h>

#include "masterdata/lookups/challenge_lookups.h"
#include "masterdata/lookups/time_lookups.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace {

using Velmo::Engine::DateTime;
using Velmo::Tools::MasterFixture;
using Velmo::Tools::PinnedClock;
namespace Lookups = Velmo::MasterData::Lookups;
namespace DateTimeUtil = Velmo::MasterData::DateTimeUtil;

// Checks the small rules built on gacha, challenge and time data by giving them hand-made rows or
// bare DTOs and comparing exact answers. Tests that need tables write them through MasterFixture
// and call Load before the lookups read them. Where an answer depends on the present moment, a
// PinnedClock holds the time still, so a boundary can be tested to the second. A search that finds
// nothing is expected to answer with an id of 0, a 0 or an empty optional.
TEST(GachaLookups, TypeTextsCompareExactly) {
  struct Case {
    const char* type;
    EnumList::GachaType kind;
  };
  // Common doubles as the fallback: "step" differs from "Step" only in case and still lands there,
  // as do the empty text and the unknown "Lucky".
  const Case cases[] = {
      {"Beginner", EnumList::GachaType::Beginner}, {"Common", EnumList::GachaType::Common},
      {"Step", EnumList::GachaType::Step},         {"step", EnumList::GachaType::Common},
      {"Friend", EnumList::GachaType::Friend},     {"Tutorial", EnumList::GachaType::Tutorial},
      {"", EnumList::GachaType::Common},           {"Lucky", EnumList::GachaType::Common},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    DTO::DTOGacha gacha;
    gacha.type = c.type;
    EXPECT_EQ(DTO::GachaType(gacha), c.kind);
  }
}

TEST(GachaLookups, MaxStepTermAndGroup) {
  PinnedClock clock(DateTime::FromCivil(2024, 5, 10, 12, 0, 0));
  MasterFixture master;
  // The highest step sits in the middle row, so 3 cannot come from taking the first row (2) or the
  // last (1). Gacha 8 repeats step 4 over two rows, which rules out counting rows.
  master.Table("gacha/step/7", {"id", "step"}, {{70, 2}, {71, 3}, {72, 1}});
  master.Table("gacha/step/8", {"id", "step"}, {{80, 4}, {81, 4}});
  master.Load();
  EXPECT_EQ(Lookups::GachaStep::GetMaxStep(7), 3);
  EXPECT_EQ(Lookups::GachaStep::GetMaxStep(8), 4);
  EXPECT_EQ(Lookups::GachaStep::GetMaxStep(9), 0) << "a gacha without step rows";

  DTO::DTOGacha gacha;
  // With neither bound set, the term is open on both sides.
  EXPECT_TRUE(DTO::IsInTerm(gacha));
  gacha.startAt = "2024-05-10 12:00:00";
  gacha.endAt = "2024-05-10 12:00:00";
  // Start and end both equal the pinned noon, so this holds only if both bounds are inclusive.
  // Moving the end back one second then closes the term.
  EXPECT_TRUE(DTO::IsInTerm(gacha));
  gacha.endAt = "2024-05-10 11:59:59";
  EXPECT_FALSE(DTO::IsInTerm(gacha));
  EXPECT_FALSE(DTO::IsGroup(gacha));
  gacha.groupId = 1;
  EXPECT_TRUE(DTO::IsGroup(gacha));
}

TEST(ChallengeContentLookups, ByIdAndFirstByType) {
  MasterFixture master;
  master
      .Table("challenge/content", {"id", "type", "description"},
             {{4, "LessonClear", "first"}, {2, "LessonClear", "second"}, {3, "", "untyped"}})
      .Load();
  EXPECT_EQ(Lookups::ChallengeContent::FindById(2).description, "second");
  EXPECT_EQ(Lookups::ChallengeContent::FindById(9).id, 0);
  // Row 4 stands before row 2 in the file, so the first match goes by file order and not by the
  // lowest id.
  EXPECT_EQ(Lookups::ChallengeContent::FindByType("LessonClear").id, 4);
  EXPECT_EQ(Lookups::ChallengeContent::FindByType("lessonclear").id, 0);
}

TEST(DateTimeUtil, LastResetIsTodayAtTheResetHourOrYesterday) {
  struct Case {
    const char* now;
    int hour;
    const char* reset;
  };
  // One second before the hour the last reset is still yesterday's, while the hour itself already
  // counts as today's. Going back from 1 March lands on 29 February in a leap year. Hours outside
  // the day, 24 and -3, act as hour 0.
  const Case cases[] = {
      {"2024-05-10 04:59:59", 5, "2024-05-09 05:00:00"},  {"2024-05-10 05:00:00", 5, "2024-05-10 05:00:00"},
      {"2024-05-10 23:00:00", 5, "2024-05-10 05:00:00"},  {"2024-03-01 00:30:00", 4, "2024-02-29 04:00:00"},
      {"2024-05-10 00:00:00", 0, "2024-05-10 00:00:00"},  {"2024-05-10 10:00:00", 24, "2024-05-10 00:00:00"},
      {"2024-05-10 10:00:00", -3, "2024-05-10 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.now << " hour " << c.hour);
    EXPECT_EQ(DateTimeUtil::LastResetDateTime(DateTime::Parse(c.now).value(), c.hour).ToString(), c.reset);
  }

  PinnedClock clock(DateTime::FromCivil(2024, 5, 10, 4, 0, 0));
  MasterFixture master;
  master.Table("constant", {"id", "name", "value"}, {{46, "reset_hour", "5"}, {25, "daily", "10x"}}).Load();
  // This overload takes its inputs from the surroundings: 04:00 on the pinned clock is before the
  // stored hour 5, so the answer is the day before.
  EXPECT_EQ(DateTimeUtil::LastResetDateTime().ToString(), "2024-05-09 05:00:00");
  EXPECT_EQ(DateTimeUtil::ConstantInt(46), 5);
  // "10x" is refused as a whole instead of being read as 10, and gives the same empty optional as
  // the id without a row.
  EXPECT_FALSE(DateTimeUtil::ConstantInt(25).has_value());
  EXPECT_FALSE(DateTimeUtil::ConstantInt(99).has_value());
}

TEST(DateTimeUtil, AWorkWithoutAReadableEncoreEndHasNotExpired) {
  PinnedClock clock(DateTime::FromCivil(2024, 5, 10, 12, 0, 0));
  struct Case {
    const char* encoreEndAt;
    bool set;
    bool expired;
  };
  const Case cases[] = {
      {"", false, false},
      {"", true, false},
      {"soon", true, false},
      {"2024-05-10 12:00:01", true, false},
      {"2024-05-10 12:00:00", true, true},
      {"2024-05-01 00:00:00", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoreEndAt);
    DTO::DTOWork work;
    // Assigning only when asked keeps a field never set apart from one set to an empty text; both
    // must count as not expired.
    if (c.set) work.encoreEndAt = c.encoreEndAt;
    EXPECT_EQ(DTO::IsExpiredEncoreRewardTerm(work), c.expired);
  }
}

}  // namespace
