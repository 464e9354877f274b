// The rules of the event story list, apart from the screen: how a story
// of the event unlocks (its condition type, the condition stories read,
// the tickets it costs, its release), what its item shows (the ticket
// button, the unlock condition, the episode line) and when the list asks
// the server for the ending the player never got. The player's side comes
// in as `StoryMarks`, so the rules are tested on plain tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "masterdata/event/generated/event_tables_pvr.h"

namespace Velmo::Pages::EventStory {

using StoryRow = ::DTO::DTOEventPvrMemoryStory;

// How a story opens (the row's `typeId`).
enum class StoryConditionType : std::int32_t { LOGIN = 1, END_LOGIN = 2, USE_STORY_PASS = 3, REWARD = 4 };

inline constexpr int MAX_CONDITIONS = 5;

// What the player's state says of the event's stories.
struct StoryMarks {
  std::function<bool(std::int32_t masterId)> isUnlocked;
  // Read in either gender.
  std::function<bool(std::int32_t masterId)> hasRead;
  std::int64_t tickets = 0;  // the event's story tickets owned
};

// The first row of the type; the empty row (id 0) when there is none.
StoryRow FirstOfType(const std::vector<StoryRow>& rows, StoryConditionType type);
// The row of the id; the empty row when the table lacks it.
StoryRow RowOf(const std::vector<StoryRow>& rows, std::int32_t id);
// The event's story ticket: the item of its first ticket story.
std::int32_t StoryPassItemId(const std::vector<StoryRow>& rows);

// A ticket story's condition stories are read (at least `conditionValue`
// of the five); any other story's condition is that it is unlocked.
bool IsSatisfiedConditions(const StoryRow& row, const StoryMarks& marks);
bool IsSatisfiedCost(const StoryRow& row, std::int64_t tickets);
// Released once `startAt` has passed; an empty or unreadable one has.
bool IsReleased(const StoryRow& row);
// The ticket unlock button shows: locked, conditions and cost met, released.
bool CanUnlockWithTickets(const StoryRow& row, const StoryMarks& marks, bool released);

// What the unlock condition text does.
struct ConditionText {
  enum class Shown { Hidden, Text, Unchanged } shown = Shown::Unchanged;
  std::int32_t messageId = 0;      // the message shown, 0: the empty text
  std::vector<std::int32_t> date;  // the release date's year, month, day, hour, minute
};
ConditionText UnlockConditionText(const StoryRow& row, const StoryMarks& marks, bool released, bool eventShown);

// The episode line: the message and its arguments.
struct EpisodeLine {
  std::int32_t messageId = 0;
  std::vector<std::int32_t> args;
};
EpisodeLine EpisodeText(const StoryRow& row, std::size_t rowCount);

// The list asks for the ending when the opening is open, the ending is not
// and the event is no longer shown.
bool NeedsEndingUnlock(const std::vector<StoryRow>& rows, const std::function<bool(std::int32_t)>& isUnlocked,
                       bool eventShown);

// The event's moduleName names its content bundle: only a plain name.
bool IsPlainModuleName(const std::string& moduleName);

}  // namespace Velmo::Pages::EventStory
