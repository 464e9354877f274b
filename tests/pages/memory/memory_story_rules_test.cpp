// The character-story list's rules over small tables of marks: the locks
// per gender, level and service phase, the new marks, the lock texts, the
// rows whose opening time has not come, the tutorial's hidden rows and the
// position the list opens at, and the tab badges.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pages/memory/memory_member/memory_story_rules.h"

namespace Velmo::Pages::Memory {
namespace {

// The marks of one member: per gender, how far stories are unlocked and
// read (a gender without a mark has neither), and the member's level.
struct Marks {
  std::map<int, int> unlockedTo;  // gender -> unlockedMasterId
  std::map<int, int> readTo;      // gender -> readMasterId
  std::map<int, int> level;       // gender -> level (1 when absent)

  StoryMarks Make() const {
    StoryMarks marks;
    marks.unlocked = [this](int id, int g) { return unlockedTo.count(g) && unlockedTo.at(g) >= id; };
    marks.read = [this](int id, int g) { return readTo.count(g) && readTo.at(g) >= id; };
    marks.level = [this](int g) { return level.count(g) ? level.at(g) : 1; };
    return marks;
  }
};

::DTO::DTOMemoryStoryChara Row(int id, int level, std::string startAt = "") {
  ::DTO::DTOMemoryStoryChara row;
  row.id = id;
  row.chapter = 1;
  row.episode = id;
  row.level = level;
  row.title = "story_chara_" + std::to_string(id);
  row.startAt = std::move(startAt);
  return row;
}

std::vector<::DTO::DTOMemoryStoryChara> Rows() { return {Row(1, 1), Row(2, 5), Row(3, 10)}; }

StoryListContext Context(int gender, bool serviceEnd = false, bool tutorial = false) {
  StoryListContext context;
  context.charaId = 3;
  context.gender = gender;
  context.serviceEnd = serviceEnd;
  context.tutorial = tutorial;
  return context;
}

std::string Flags(const CharaStoryList& list) {
  std::string out;
  for (const auto& item : list.items) {
    out += std::to_string(item.masterId) + (item.isLock ? "L" : "o") + (item.isNew ? "N" : "-") + " ";
  }
  return out;
}

TEST(MemoryStoryLocks, FollowTheMarksOfTheTabsGenderAndThePhase) {
  struct Case {
    const char* what;
    Marks marks;
    int gender;
    bool serviceEnd;
    std::string flags;
    int openIndex;
    bool maleNew;
    bool femaleNew;
  };
  const Case cases[] = {
      {"no mark at all: every story locked", {}, 1, false, "1L- 2L- 3L- ", 0, false, false},
      // The mark itself stands for a read of story 0.
      {"story 1 unlocked, nothing read", {{{1, 1}}, {{1, 0}}, {}}, 1, false, "1oN 2L- 3L- ", 0, true, false},
      {"1-3 unlocked, 1 read", {{{2, 3}}, {{2, 1}}, {}}, 2, false, "1o- 2oN 3L- ", 1, false, true},
      // The other gender's tab reads the other gender's marks.
      {"1-3 unlocked and 1 read in the other gender",
       {{{2, 3}}, {{2, 1}}, {}},
       1,
       false,
       "1L- 2L- 3L- ",
       0,
       false,
       true},
      {"every story read", {{{1, 3}}, {{1, 3}}, {}}, 1, false, "1o- 2o- 3o- ", 2, false, false},
      // After the end of the service a story unlocked in either gender
      // opens, in any order; the new mark keeps the normal rule.
      {"service end: 1-3 unlocked, 1 read", {{{2, 3}}, {{2, 1}}, {}}, 2, true, "1o- 2oN 3o- ", 2, false, true},
      {"service end: unlocked only in the other gender",
       {{{1, 2}}, {{1, 0}}, {}},
       2,
       true,
       "1o- 2o- 3L- ",
       1,
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CharaStoryList list = BuildCharaStoryList(Rows(), Context(c.gender, c.serviceEnd), c.marks.Make());
    EXPECT_EQ(Flags(list), c.flags);
    EXPECT_EQ(list.openIndex, c.openIndex);
    EXPECT_EQ(list.maleNew, c.maleNew);
    EXPECT_EQ(list.femaleNew, c.femaleNew);
  }
}

TEST(MemoryStoryLocks, TheLockTextNamesTheLevelOnlyWhileTheTabsLevelIsBelowIt) {
  struct Case {
    int level;
    std::vector<bool> texts;  // a lock text on rows 1, 2, 3
  };
  const Case cases[] = {{1, {false, true, true}}, {5, {false, false, true}}, {10, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Marks marks;
    marks.level = {{1, c.level}, {2, 1}};
    const CharaStoryList list = BuildCharaStoryList(Rows(), Context(1), marks.Make());
    ASSERT_EQ(list.items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(!list.items[i].lockText.empty(), c.texts[i]) << "row " << i + 1;
  }
  // The level of the tab's gender counts, not the other one's.
  Marks other;
  other.level = {{1, 1}, {2, 10}};
  EXPECT_FALSE(BuildCharaStoryList(Rows(), Context(1), other.Make()).items[2].lockText.empty());
  EXPECT_TRUE(BuildCharaStoryList(Rows(), Context(2), other.Make()).items[2].lockText.empty());
}

TEST(MemoryStoryLocks, RowsNotYetStartedAreLeftOutAndTheTutorialHidesLockedOnes) {
  Marks marks{{{1, 3}}, {{1, 1}}, {}};
  std::vector<::DTO::DTOMemoryStoryChara> rows = {Row(1, 1), Row(2, 1), Row(3, 1, "later")};
  StoryListContext context = Context(1);
  context.started = [](const std::string& startAt) { return startAt != "later"; };
  const CharaStoryList started = BuildCharaStoryList(rows, context, marks.Make());
  EXPECT_EQ(Flags(started), "1o- 2oN ");
  EXPECT_EQ(started.openIndex, 1);

  // Rows 1-2 open, 3 locked (story 2 unread): the tutorial lists the open
  // ones only, and the open position still counts every row.
  Marks tutorialMarks{{{1, 3}}, {{1, 1}}, {}};
  const CharaStoryList tutorial =
      BuildCharaStoryList({Row(1, 1), Row(2, 1), Row(3, 1)}, Context(1, false, true), tutorialMarks.Make());
  EXPECT_EQ(Flags(tutorial), "1o- 2oN ");
  EXPECT_EQ(tutorial.openIndex, 1);
}

}  // namespace
}  // namespace Velmo::Pages::Memory
