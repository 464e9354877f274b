// The unlock rules of the event story list on plain tables: a ticket
// story's condition stories (read in either gender, at least the needed
// number of the five), its cost, its release; what the condition text and
// the episode line say; when the list asks for the ending.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "masterdata/message_define.h"
#include "pages/event/story/event_story_rules.h"

namespace Velmo::Pages::EventStory {
namespace {

// Builds story rows and player marks as plain values and hands them to the rule functions, so a
// rule can be checked without a session or a server. Most tests walk a table of cases, each
// pairing one row and one set of marks with the answers expected of them. The release of a story
// and the showing of the event are passed in as flags, so no test depends on the clock. Tests
// share no state, and each builds its own input.
StoryRow Row(std::int32_t id, StoryConditionType type, std::int32_t needed = 0, std::int32_t cost = 0,
             std::vector<std::int32_t> conditions = {}) {
  StoryRow row;
  row.id = id;
  row.typeId = static_cast<int>(type);
  row.conditionValue = needed;
  row.cost = cost;
  // Only ticket stories carry the ticket's item id. The StoryPassItemId check further down relies
  // on this: it expects 31 from a list holding one such row and 0 from a list without one.
  row.storypassItemId = type == StoryConditionType::USE_STORY_PASS ? 31 : 0;
  // The row has five separate fields instead of an array, so pointers to them let the loop fill
  // them by position. A 0 in the list keeps its place: {0, 0, 0, 0, 4} sets only the fifth field.
  // Entries past the fifth are dropped.
  std::int32_t* slots[] = {&row.conditionStoryId1, &row.conditionStoryId2, &row.conditionStoryId3,
                           &row.conditionStoryId4, &row.conditionStoryId5};
  for (std::size_t i = 0; i < conditions.size() && i < 5; ++i) *slots[i] = conditions[i];
  return row;
}

StoryMarks Marks(std::set<std::int32_t> unlocked, std::set<std::int32_t> read, std::int64_t tickets) {
  StoryMarks marks;
  // Each lambda owns its set, moved in from the parameter. Capturing by reference would leave the
  // marks pointing at a dead parameter once this function returns, while the case tables go on
  // using them.
  marks.isUnlocked = [unlocked = std::move(unlocked)](std::int32_t id) { return unlocked.count(id) > 0; };
  marks.hasRead = [read = std::move(read)](std::int32_t id) { return read.count(id) > 0; };
  marks.tickets = tickets;
  return marks;
}

TEST(EventStoryRules, TheTicketButtonShowsWhenTheConditionsTheCostAndTheReleaseAreMet) {
  using T = StoryConditionType;
  // The last three flags are the release handed in, then the two expected answers: conditions met,
  // and ticket button shown.
  struct Case {
    const char* what;
    StoryRow row;
    StoryMarks marks;
    bool released;
    bool conditions;
    bool button;
  };
  // In the first case stories 1 and 3 of {1, 2, 3} are read, which makes the two needed, and one
  // ticket covers the cost of 1. Cases with conditions true and button false each fail on one
  // other point: the cost (2 asked, 1 held), the release, or the story being open already.
  const Case cases[] = {
      {"two of five read, two needed, enough tickets", Row(5, T::USE_STORY_PASS, 2, 1, {1, 2, 3}), Marks({}, {1, 3}, 1),
       true, true, true},
      {"one of two needed read", Row(5, T::USE_STORY_PASS, 2, 1, {1, 2}), Marks({}, {2}, 5), true, false, false},
      {"conditions met, a ticket short", Row(5, T::USE_STORY_PASS, 1, 2, {1}), Marks({}, {1}, 1), true, true, false},
      {"conditions met, not released", Row(5, T::USE_STORY_PASS, 1, 1, {1}), Marks({}, {1}, 1), false, true, false},
      {"no condition needed, free", Row(2, T::USE_STORY_PASS, 0, 0), Marks({}, {}, 0), true, true, true},
      {"the fifth condition counts", Row(6, T::USE_STORY_PASS, 1, 0, {0, 0, 0, 0, 4}), Marks({}, {4}, 0), true, true,
       true},
      {"already unlocked", Row(5, T::USE_STORY_PASS, 0, 0), Marks({5}, {}, 3), true, true, false},
      {"an opening: only its own unlock", Row(1, T::LOGIN), Marks({}, {1}, 9), true, false, false},
      {"an unlocked opening", Row(1, T::LOGIN), Marks({1}, {}, 0), true, true, false},
      {"a story of no row", StoryRow{}, Marks({}, {}, 0), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsSatisfiedConditions(c.row, c.marks), c.conditions);
    EXPECT_EQ(CanUnlockWithTickets(c.row, c.marks, c.released), c.button);
  }
}

TEST(EventStoryRules, TheConditionTextSaysWhatIsMissing) {
  using T = StoryConditionType;
  using Shown = ConditionText::Shown;
  StoryRow later = Row(5, T::USE_STORY_PASS, 1, 1, {1});
  // The minutes are 05 so that the date check at the end of this test sees a plain 5 and not
  // padded text.
  later.startAt = "2030-06-01 12:05:00";
  struct Case {
    const char* what;
    StoryRow row;
    StoryMarks marks;
    bool released;
    bool eventShown;
    Shown shown;
    std::int32_t message;
  };
  // Text with message 0 is not the same as Hidden: after the event the ending's line stays shown
  // but has no message. Unchanged is a third answer, given for a story of no row.
  const Case cases[] = {
      {"ticket short", Row(4, T::USE_STORY_PASS, 1, 1, {1}), Marks({}, {1}, 0), true, true, Shown::Text,
       MessageDefine::story_ticket_shortage},
      {"tickets enough", Row(4, T::USE_STORY_PASS, 1, 1, {1}), Marks({}, {1}, 1), true, true, Shown::Hidden, 0},
      {"conditions not met", Row(4, T::USE_STORY_PASS, 1, 1, {1}), Marks({}, {}, 0), true, true, Shown::Hidden, 0},
      {"ending while the event shows", Row(6, T::END_LOGIN), Marks({}, {}, 0), true, true, Shown::Text,
       MessageDefine::story_epilogue_open},
      {"ending after the event", Row(6, T::END_LOGIN), Marks({}, {}, 0), true, false, Shown::Text, 0},
      {"opening", Row(1, T::LOGIN), Marks({}, {}, 0), true, true, Shown::Hidden, 0},
      {"reward", Row(7, T::REWARD), Marks({}, {}, 0), true, true, Shown::Hidden, 0},
      {"no row: left as laid out", StoryRow{}, Marks({}, {}, 0), true, true, Shown::Unchanged, 0},
      {"released later", later, Marks({}, {1}, 1), false, true, Shown::Text,
       MessageDefine::event_story_locked_until_start_at},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ConditionText text = UnlockConditionText(c.row, c.marks, c.released, c.eventShown);
    EXPECT_EQ(text.shown, c.shown);
    // The message is compared only for Text. The 0 in the Hidden and Unchanged cases is a filler
    // and is not checked.
    if (c.shown == Shown::Text) EXPECT_EQ(text.messageId, c.message);
  }
  // The date is expected even with the condition story unread and no ticket held. It has five
  // parts, year to minute, and leaves out the seconds.
  EXPECT_EQ(UnlockConditionText(later, Marks({}, {}, 0), false, true).date,
            (std::vector<std::int32_t>{2030, 6, 1, 12, 5}));
}

TEST(EventStoryRules, TheEpisodeLineNamesPrologueEpisodeEpilogueOrChapter) {
  using T = StoryConditionType;
  StoryRow episode = Row(2, T::USE_STORY_PASS);
  episode.chapterId = 1;
  episode.episode = 3;
  StoryRow chapterOnly = Row(2, T::USE_STORY_PASS);
  chapterOnly.chapterId = 4;
  // A ticket story by type, but its id equals the 6 passed as second argument, so it gets the
  // epilogue line through its place in the list. The row of type END_LOGIN gets the same line
  // through its type.
  StoryRow last = Row(6, T::USE_STORY_PASS);
  const EpisodeLine prologue = EpisodeText(Row(1, T::LOGIN), 6);
  EXPECT_EQ(prologue.messageId, MessageDefine::event_album_prologue_text);
  EXPECT_EQ(EpisodeText(Row(6, T::END_LOGIN), 6).messageId, MessageDefine::event_album_epilogue_text);
  EXPECT_EQ(EpisodeText(episode, 6).messageId, MessageDefine::form_story_title);
  // The chapter comes first, then the episode. A row with a chapter but no episode set falls back
  // to the form with one number, checked below.
  EXPECT_EQ(EpisodeText(episode, 6).args, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(EpisodeText(last, 6).messageId, MessageDefine::event_album_epilogue_text) << "the last row";
  EXPECT_EQ(EpisodeText(chapterOnly, 6).messageId, MessageDefine::form_number);
  EXPECT_EQ(EpisodeText(chapterOnly, 6).args, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(EpisodeText(StoryRow{}, 6).args, (std::vector<std::int32_t>{0})) << "no row: chapter 0";
}

TEST(EventStoryRules, TheEndingIsAskedForOnlyAfterTheEventWithTheOpeningOpen) {
  using T = StoryConditionType;
  // The ending is story 3 here, so the unlocked set {1, 3} below means that the opening and the
  // ending are both open.
  const std::vector<StoryRow> rows = {Row(1, T::LOGIN), Row(2, T::USE_STORY_PASS), Row(3, T::END_LOGIN)};
  const auto unlocked = [](std::set<std::int32_t> ids) {
    return [ids = std::move(ids)](std::int32_t id) { return ids.count(id) > 0; };
  };
  // The last argument tells whether the event still shows. This call meets all the needs at once:
  // opening open, ending present and still locked, event over. Each of the four calls after it
  // changes one of them and must turn the answer to false.
  EXPECT_TRUE(NeedsEndingUnlock(rows, unlocked({1}), false));
  EXPECT_FALSE(NeedsEndingUnlock(rows, unlocked({1}), true)) << "the event still shows";
  EXPECT_FALSE(NeedsEndingUnlock(rows, unlocked({1, 3}), false)) << "the next visit asks nothing";
  EXPECT_FALSE(NeedsEndingUnlock(rows, unlocked({}), false)) << "never joined";
  EXPECT_FALSE(NeedsEndingUnlock({Row(1, T::LOGIN)}, unlocked({1}), false)) << "no ending";
  EXPECT_EQ(StoryPassItemId(rows), 31);
  EXPECT_EQ(StoryPassItemId({Row(1, T::LOGIN)}), 0);
}

TEST(EventStoryRules, OnlyAPlainModuleNameNamesAContentBundle) {
  // A dot is accepted inside a name, as in "a-b.c", yet "." and ".." alone are refused, so
  // checking the characters one by one is not enough. A slash is refused even at the end, which
  // keeps the name a single path part.
  for (const char* good : {"pvr01", "tvr_02", "a-b.c"}) EXPECT_TRUE(IsPlainModuleName(good)) << good;
  for (const char* bad : {"", ".", "..", "pvr/../x", "a b", "pvr01/"}) EXPECT_FALSE(IsPlainModuleName(bad)) << bad;
}

}  // namespace
}  // namespace Velmo::Pages::EventStory
