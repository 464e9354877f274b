// The rule book's kind tests and time windows over one schedule row, with
// the server clock pinned: every window at its bounds and one second either
// side, and empty bounds apart from bounds that do not read as dates.
#include <functional>
#include <map>

#include "event_test_support.h"

namespace {

using Columns = std::map<std::string, std::string>;

// Writes a one-row schedule, pins the clock and asks the event accessor what holds at that moment.
// WriteRow turns a map of column names into the CSV row and clears the registry, so a test may
// call it many times in a loop. The window tests are driven by kWindows, which ties each accessor
// method to the two date columns that bound it; a second table lists the answers for empty and
// unreadable bounds. The remaining tests cover date parsing, kinds, terms, music and ids that have
// no row.
class EventScheduleTest : public EventMasterTest {
 protected:
  // One row, id 1, with the named columns set and every other one empty.
  void WriteRow(const Columns& columns) {
    // The order must match ScheduleHeader, since values are placed by position. A name in the map
    // that is not listed here is silently left out of the row.
    static const char* kNames[] = {"id",
                                   "type",
                                   "terms",
                                   "moduleName",
                                   "title",
                                   "bgm",
                                   "startAt",
                                   "endAt",
                                   "centerChoiceAt",
                                   "rankingAggregatedAt",
                                   "rankingBenefitAt",
                                   "lotteryConfirmAt",
                                   "completedAt",
                                   "guildOpenAt",
                                   "guildCloseAt"};
    std::string row;
    for (const char* name : kNames) {
      // The id comes first and defaults to 1, so the row is already non-empty at the second column
      // and every later column gets its comma, even when its value is empty.
      if (!row.empty()) row += ",";
      auto it = columns.find(name);
      if (it != columns.end())
        row += it->second;
      else if (std::string_view(name) == "id")
        row += "1";
    }
    WriteTable("event/manager", ScheduleHeader() + row + "\n");
    // Without this, rows read for an earlier case would still answer after the file has been
    // rewritten.
    Velmo::Game::MasterDataAccessor::Clear();
  }
};

using Window = bool (DTO::Accessor::EventManagerMasterAccessor::*)(int);

struct WindowCase {
  const char* name;
  // A pointer to member lets one loop run the same checks on all the windows.
  Window window;
  const char* lowerColumn;  // nullptr: open below
  // Used as a map key without a null test, so each window must name an upper column.
  const char* upperColumn;
};

// Some columns close one window and open another: endAt ends CanPlay and starts
// IsAggregatingRanking, and rankingAggregatedAt starts both the benefit calculation and the
// lottery. BoundCase entries refer to these rows by name, so a renamed entry must be renamed there
// too.
const WindowCase kWindows[] = {
    {"CanShow", &DTO::Accessor::EventManagerMasterAccessor::CanShow, "startAt", "completedAt"},
    {"CanPlay", &DTO::Accessor::EventManagerMasterAccessor::CanPlay, "startAt", "endAt"},
    {"CanBuildGuild", &DTO::Accessor::EventManagerMasterAccessor::CanBuildGuild, "guildOpenAt", "guildCloseAt"},
    {"CanReceiveGuildPointReward", &DTO::Accessor::EventManagerMasterAccessor::CanReceiveGuildPointReward,
     "guildCloseAt", "endAt"},
    {"IsAggregatingRanking", &DTO::Accessor::EventManagerMasterAccessor::IsAggregatingRanking, "endAt",
     "rankingAggregatedAt"},
    {"IsCalculatingRankingBenefit", &DTO::Accessor::EventManagerMasterAccessor::IsCalculatingRankingBenefit,
     "rankingAggregatedAt", "rankingBenefitAt"},
    {"IsLotterying", &DTO::Accessor::EventManagerMasterAccessor::IsLotterying, "rankingAggregatedAt",
     "lotteryConfirmAt"},
    {"CanReselectAnyCharas", &DTO::Accessor::EventManagerMasterAccessor::CanReselectAnyCharas, nullptr,
     "centerChoiceAt"},
};

TEST_F(EventScheduleTest, EveryWindowHoldsAtItsBoundsAndNotOneSecondOutside) {
  for (const WindowCase& w : kWindows) {
    SCOPED_TRACE(w.name);
    Columns columns{{"type", "pvr"}};
    // Only CanReselectAnyCharas skips this; its row carries just the upper date.
    if (w.lowerColumn) columns[w.lowerColumn] = "2030-03-01 10:00:00";
    columns[w.upperColumn] = "2030-03-10 20:00:00";
    WriteRow(columns);
    struct Moment {
      const char* at;
      int shift;
      bool in;
    };
    // Shift is in seconds from the named date. The first moment, 09:59:59 on 1 March, is outside
    // for every window with a lower column and inside for the one that is open below.
    const Moment moments[] = {
        {"2030-03-01 10:00:00", -1, w.lowerColumn == nullptr},
        {"2030-03-01 10:00:00", 0, true},
        {"2030-03-01 10:00:00", 1, true},
        {"2030-03-10 20:00:00", -1, true},
        {"2030-03-10 20:00:00", 0, true},
        {"2030-03-10 20:00:00", 1, false},
    };
    for (const Moment& m : moments) {
      SetNow(m.at);
      // SetNow pins the clock again on each pass, so shifts do not add up from one moment to the
      // next.
      Shift(m.shift);
      EXPECT_EQ((Events().*w.window)(1), m.in) << m.at << " " << m.shift;
    }
  }
}

// For each window, what it answers when one bound is empty and when it does
// not read as a date, the other bound being a date in the past (lower) or
// the future (upper) so that only the bound under test decides.
struct BoundCase {
  const char* window;
  const char* column;
  // Expected answer when the column is the empty string.
  bool emptyAnswer;
  // Expected answer when the column holds text that ParseDate rejects.
  bool unreadableAnswer;
};

TEST_F(EventScheduleTest, EmptyBoundsAreRefusedWhereTheWindowNeedsThemAndUnreadableOnesAreOpen) {
  // The empty answer differs by bound, not just by window: IsAggregatingRanking accepts an empty
  // endAt but refuses an empty rankingAggregatedAt. An unreadable bound is open in every case
  // listed.
  const BoundCase cases[] = {
      {"CanShow", "startAt", true, true},
      {"CanShow", "completedAt", true, true},
      {"CanPlay", "endAt", true, true},
      {"CanBuildGuild", "guildOpenAt", false, true},
      {"CanBuildGuild", "guildCloseAt", false, true},
      {"CanReceiveGuildPointReward", "guildCloseAt", false, true},
      {"CanReceiveGuildPointReward", "endAt", false, true},
      {"IsAggregatingRanking", "endAt", true, true},
      {"IsAggregatingRanking", "rankingAggregatedAt", false, true},
      {"IsCalculatingRankingBenefit", "rankingAggregatedAt", false, true},
      {"IsCalculatingRankingBenefit", "rankingBenefitAt", false, true},
      {"IsLotterying", "lotteryConfirmAt", false, true},
      {"CanReselectAnyCharas", "centerChoiceAt", false, true},
  };
  // Lies between the dates 1 March and 10 March set below, so the bound that is not under test
  // always passes.
  SetNow("2030-03-05 00:00:00");
  for (const BoundCase& c : cases) {
    const WindowCase* w = nullptr;
    for (const WindowCase& candidate : kWindows)
      if (std::string_view(candidate.name) == c.window) w = &candidate;
    // Stops the test on a misspelt window name before the null pointer is used.
    ASSERT_NE(w, nullptr);
    for (const char* value : {"", "soon"}) {
      SCOPED_TRACE(std::string(c.window) + " " + c.column + " = '" + value + "'");
      Columns columns{{"type", "pvr"}};
      if (w->lowerColumn) columns[w->lowerColumn] = "2030-03-01 00:00:00";
      columns[w->upperColumn] = "2030-03-10 00:00:00";
      // Must come after the two valid dates, because it overwrites one of them with the value
      // under test.
      columns[c.column] = value;
      WriteRow(columns);
      // The first character tells the two values apart: it is the terminating zero for the empty
      // string, which picks emptyAnswer, and 's' for "soon", which picks unreadableAnswer.
      EXPECT_EQ((Events().*w->window)(1), *value ? c.unreadableAnswer : c.emptyAnswer);
    }
  }
}

TEST_F(EventScheduleTest, BoundaryMomentsBelongToBothNeighbouringWindows) {
  WriteRow({{"type", "pvr"},
            {"startAt", "2030-03-01 00:00:00"},
            {"endAt", "2030-03-10 00:00:00"},
            {"rankingAggregatedAt", "2030-03-11 00:00:00"},
            {"rankingBenefitAt", "2030-03-12 00:00:00"},
            {"lotteryConfirmAt", "2030-03-13 00:00:00"}});
  // This is endAt to the second: play has not closed yet and aggregation has already begun.
  SetNow("2030-03-10 00:00:00");
  EXPECT_TRUE(Events().CanPlay(1));
  EXPECT_TRUE(Events().IsAggregatingRanking(1));
  // At rankingAggregatedAt three windows hold at once: aggregation as its last second, benefit
  // calculation and lottery as their first.
  SetNow("2030-03-11 00:00:00");
  EXPECT_TRUE(Events().IsAggregatingRanking(1));
  EXPECT_TRUE(Events().IsCalculatingRankingBenefit(1));
  EXPECT_TRUE(Events().IsLotterying(1));
  // One second before endAt, so none of the ranking or lottery steps has started.
  SetNow("2030-03-09 23:59:59");
  EXPECT_FALSE(Events().IsProgressingAnyProcess(1));
  // One second after lotteryConfirmAt, the latest date in the row.
  SetNow("2030-03-13 00:00:01");
  EXPECT_FALSE(Events().IsProgressingAnyProcess(1));
  // Aggregation ended on the 11th and benefit calculation at midnight on the 12th, so only the
  // lottery window, 11 to 13 March, makes this true.
  SetNow("2030-03-12 12:00:00");
  EXPECT_TRUE(Events().IsProgressingAnyProcess(1));
}

TEST_F(EventScheduleTest, DatesReadInTheGeneralFormsAndNothingElse) {
  using Velmo::MasterData::EventTerm;
  auto expected = Velmo::Engine::DateTime::FromCivil(2030, 3, 1, 10, 0, 0);
  // Dashes or slashes, a space or a T before the time, and a time without seconds all give the
  // same moment.
  for (const char* text : {"2030-03-01 10:00:00", "2030/03/01 10:00:00", "2030-03-01T10:00:00", "2030-03-01 10:00"}) {
    SCOPED_TRACE(text);
    auto parsed = EventTerm::ParseDate(text);
    // The assertion has to precede the dereference below, since a rejected text yields no value.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, expected);
  }
  EXPECT_EQ(*EventTerm::ParseDate("2030-03-01"), Velmo::Engine::DateTime::FromCivil(2030, 3, 1));
  // The refusals cover days and months that do not exist, hour 24, an hour without minutes,
  // trailing text such as a zone letter, dots, and two different separators in one date.
  for (const char* text : {"", "soon", "2030-02-30 00:00:00", "2030-13-01", "2030-03-01 24:00:00", "2030-03-01 10",
                           "2030-03-01 10:00:00Z", "2030.03.01", "2030-03/01"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(EventTerm::ParseDate(text));
  }
}

TEST_F(EventScheduleTest, KindTestsAreExactAndInAscendingOrder) {
  struct Case {
    const char* type;
    EventType kind;
  };
  // The match is on the exact text: a capital letter or a trailing space is enough to turn "pvr"
  // into None.
  const Case cases[] = {{"pvr", EventType::Pvr},   {"tvr", EventType::Tvr}, {"mcp", EventType::Mcp},
                        {"prd", EventType::Prd},   {"dvr", EventType::Dvr}, {"ccp", EventType::Ccp},
                        {"bds", EventType::Bds},   {"ssp", EventType::Ssp}, {"Pvr", EventType::None},
                        {"pvr ", EventType::None}, {"", EventType::None},   {"none", EventType::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    WriteRow({{"type", c.type}});
    EXPECT_EQ(Events().GetType(1), c.kind);
    EXPECT_EQ(Events().IsCampaign(1), c.kind == EventType::Mcp);
    EXPECT_EQ(Events().IsSpecialWork(1), c.kind == EventType::Prd);
    EXPECT_EQ(Events().IsGuildEvent(1), c.kind == EventType::Tvr);
    EXPECT_EQ(Events().IsSkipAppealChance(1), c.kind == EventType::Pvr || c.kind == EventType::Dvr);
    // Stated by exclusion, so a kind added to the cases counts as having a story unless it is
    // named here.
    EXPECT_EQ(Events().HasStory(1), c.kind != EventType::None && c.kind != EventType::Mcp && c.kind != EventType::Bds);
    EXPECT_EQ(Events().HasSchedule(1),
              c.kind == EventType::Dvr || c.kind == EventType::Ccp || c.kind == EventType::Ssp);
    EXPECT_FALSE(Events().IsShowResultMovie(1));
  }
  EXPECT_EQ(Events().GetType(99), EventType::None);
  // GetType gives None for a missing row, but Equals still refuses None, so the two are not
  // interchangeable for an unknown id.
  EXPECT_FALSE(Events().Equals(99, EventType::None));
}

TEST_F(EventScheduleTest, TermsShowOnlyForOne) {
  // Only the value 1 shows the terms; 2 does not count as true, and an empty column behaves like
  // 0.
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"2", false}, {"0", false}, {"", false}};
  for (auto [terms, shown] : cases) {
    SCOPED_TRACE(terms);
    WriteRow({{"type", "pvr"}, {"terms", terms}});
    EXPECT_EQ(Events().IsShowTerms(1), shown);
  }
}

TEST_F(EventScheduleTest, AnIdWithoutARowIsAnsweredFromTheEmptyRecord) {
  WriteRow({{"type", "pvr"}});
  // A positive id that the table lacks is no event: not showable, not
  // playable, no kind.
  EXPECT_FALSE(Events().CanShow(7));
  EXPECT_FALSE(Events().CanPlay(7));
  EXPECT_FALSE(Events().CanBuildGuild(7));
  EXPECT_FALSE(Events().CanReselectAnyCharas(7));
  EXPECT_EQ(Events().Find(7).id, 0);
  // The row of the table itself has two open bounds.
  EXPECT_TRUE(Events().CanShow(1));
  EXPECT_TRUE(Events().CanPlay(1));
}

TEST_F(EventScheduleTest, PlayBgmPlaysTheNamedMusicOrTheHomeMusic) {
  std::vector<std::string> played;
  // Both callbacks write to the local list by reference, so they must not be called after this
  // test body ends; TearDown resets EventServices.
  Velmo::MasterData::EventServices::SetBgmPlayer([&](std::string_view name) { played.emplace_back(name); },
                                                 [&] { played.emplace_back("<home>"); });
  WriteTable("event/manager", ScheduleHeader() + "1,pvr,0,m1,,event_bgm,,,,,,,,,\n2,pvr,0,m1,,,,,,,,,,,\n");
  Events().PlayBGM(1);
  Events().PlayBGM(2);
  // Id 3 has no row and id 2 has an empty bgm column; both fall back to the home music.
  Events().PlayBGM(3);
  EXPECT_EQ(played, (std::vector<std::string>{"event_bgm", "<home>", "<home>"}));
}

TEST_F(EventScheduleTest, WindowsFollowTheClockWithoutCaching) {
  WriteRow({{"type", "pvr"}, {"startAt", "2030-03-01 00:00:00"}, {"completedAt", "2030-03-02 00:00:00"}});
  SetNow("2030-02-28 00:00:00");
  EXPECT_FALSE(Events().CanShow(1));
  // Only the clock moves between the two questions, with no Clear, so the answer must be worked
  // out anew on each call.
  SetNow("2030-03-01 12:00:00");
  EXPECT_TRUE(Events().CanShow(1));
}

}  // namespace
