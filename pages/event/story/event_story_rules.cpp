/*
 * Decides from table rows and the player's marks whether a story can be unlocked and what its list
 * item says. The lookups answer a miss with an empty row instead of failing, and the later rules
 * test for its id 0. IsSatisfiedConditions feeds both the ticket button and the condition text, so
 * the two agree on when tickets are the only obstacle. No state is kept here, and the release
 * result is passed in as `released`.
 */
#include "pages/event/story/event_story_rules.h"

#include <algorithm>

#include "masterdata/lookups/time_lookups.h"
#include "masterdata/message_define.h"

namespace Velmo::Pages::EventStory {

namespace {

// A typeId outside the four named values survives the cast and ends in the default branches below.
StoryConditionType TypeOf(const StoryRow& row) { return static_cast<StoryConditionType>(row.typeId); }

// An unset test counts as "no"; calling an empty std::function would throw.
bool Calls(const std::function<bool(std::int32_t)>& test, std::int32_t id) { return test && test(id); }

}  // namespace

StoryRow FirstOfType(const std::vector<StoryRow>& rows, StoryConditionType type) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [type](const StoryRow& row) { return TypeOf(row) == type; });
  return found != rows.end() ? *found : StoryRow{};
}

StoryRow RowOf(const std::vector<StoryRow>& rows, std::int32_t id) {
  const auto found = std::find_if(rows.begin(), rows.end(), [id](const StoryRow& row) { return row.id == id; });
  return found != rows.end() ? *found : StoryRow{};
}

std::int32_t StoryPassItemId(const std::vector<StoryRow>& rows) {
  return FirstOfType(rows, StoryConditionType::USE_STORY_PASS).storypassItemId;
}

bool IsSatisfiedConditions(const StoryRow& row, const StoryMarks& marks) {
  if (TypeOf(row) != StoryConditionType::USE_STORY_PASS) return Calls(marks.isUnlocked, row.id);
  const std::int32_t conditions[MAX_CONDITIONS] = {row.conditionStoryId1, row.conditionStoryId2, row.conditionStoryId3,
                                                   row.conditionStoryId4, row.conditionStoryId5};
  // Slots with id 0 are skipped. With slots 11, 12, 0, 0, 0 and conditionValue 2, both stories
  // must be read; conditionValue 0 is met with none read.
  const auto read = std::count_if(std::begin(conditions), std::end(conditions),
                                  [&](std::int32_t id) { return id > 0 && Calls(marks.hasRead, id); });
  return read >= row.conditionValue;
}

bool IsSatisfiedCost(const StoryRow& row, std::int64_t tickets) { return tickets >= row.cost; }

bool IsReleased(const StoryRow& row) { return MasterData::DateTimeUtil::IsInTerm(row.startAt, ""); }

// For other types than the ticket one, the first two tests ask opposite things of isUnlocked, so
// just ticket stories pass.
bool CanUnlockWithTickets(const StoryRow& row, const StoryMarks& marks, bool released) {
  return !Calls(marks.isUnlocked, row.id) && IsSatisfiedConditions(row, marks) && IsSatisfiedCost(row, marks.tickets) &&
         released;
}

ConditionText UnlockConditionText(const StoryRow& row, const StoryMarks& marks, bool released, bool eventShown) {
  ConditionText out;
  // Comes before the type switch, so an unreleased story shows its release date whatever its type.
  if (!released) {
    out.shown = ConditionText::Shown::Text;
    out.messageId = MessageDefine::event_story_locked_until_start_at;
    if (const auto at = MasterData::DateTimeUtil::ParseTime(row.startAt)) {
      out.date = {at->Year(), at->Month(), at->Day(), at->Hour(), at->Minute()};
    }
    return out;
  }
  switch (TypeOf(row)) {
    case StoryConditionType::END_LOGIN:
      out.shown = ConditionText::Shown::Text;
      out.messageId = eventShown ? MessageDefine::story_epilogue_open : 0;
      break;
    case StoryConditionType::USE_STORY_PASS: {
      // With cost 3 and 2 tickets the text shows once the condition stories are read; before that
      // it stays hidden.
      const bool shortage = IsSatisfiedConditions(row, marks) && !IsSatisfiedCost(row, marks.tickets);
      out.shown = shortage ? ConditionText::Shown::Text : ConditionText::Shown::Hidden;
      out.messageId = MessageDefine::story_ticket_shortage;
      break;
    }
    case StoryConditionType::LOGIN:
    case StoryConditionType::REWARD: out.shown = ConditionText::Shown::Hidden; break;
    default: break;
  }
  return out;
}

EpisodeLine EpisodeText(const StoryRow& row, std::size_t rowCount) {
  switch (TypeOf(row)) {
    case StoryConditionType::END_LOGIN: return {MessageDefine::event_album_epilogue_text, {}};
    case StoryConditionType::LOGIN: return {MessageDefine::event_album_prologue_text, {}};
    default: break;
  }
  if (row.episode >= 1) return {MessageDefine::form_story_title, {row.chapterId, row.episode}};
  // Catches a last row without an episode: id 8 in a table of 8 rows. The id > 0 test keeps a
  // negative id from turning into a huge unsigned one.
  if (row.id > 0 && static_cast<std::size_t>(row.id) == rowCount) return {MessageDefine::event_album_epilogue_text, {}};
  return {MessageDefine::form_number, {row.chapterId}};
}

bool NeedsEndingUnlock(const std::vector<StoryRow>& rows, const std::function<bool(std::int32_t)>& isUnlocked,
                       bool eventShown) {
  const std::int32_t opening = FirstOfType(rows, StoryConditionType::LOGIN).id;
  const std::int32_t ending = FirstOfType(rows, StoryConditionType::END_LOGIN).id;
  // An event lacking either story has id 0 there and asks for nothing.
  return opening != 0 && ending != 0 && Calls(isUnlocked, opening) && !Calls(isUnlocked, ending) && !eventShown;
}

bool IsPlainModuleName(const std::string& moduleName) {
  // The dot names would pass the character test below, so they are refused by name.
  if (moduleName.empty() || moduleName == "." || moduleName == "..") return false;
  return std::all_of(moduleName.begin(), moduleName.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-' ||
           c == '.';
  });
}

}  // namespace Velmo::Pages::EventStory
