// What the lesson list decides before anything is drawn: which chapters of
// a kind are listed, whether a daily chapter is open on the game day (the
// day changes at the hour of master constant 46, not at midnight), which
// stages of a chapter are listed, and what a tap on a stage does while a
// lesson may be running. Every answer reads the game clock and the
// player's state at the call.
//
//   for (Logic::Chapter& c : LessonListRules::GetQuestList(EnumList::LessonType::DAILY)) show(c);
//   if (!LessonListRules::IsQuestOpne(type, id)) toast(lesson_already_end);
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "masterdata/records/lesson.h"
#include "player/logic/chapter.h"

namespace Velmo::Pages::Lesson::LessonListRules {

// The master constant of the hour the game day changes at.
constexpr int kDayChangeHourConstant = 46;

int DayChangeHour();
// The weekday (0 Sunday) of the game day at `now`: the day before while the
// hour is below the day change hour.
int GameWeekday(Engine::DateTime now, int changeHour);
// The row's column of the game day is 1.
bool IsActiveDailyQuest(const ::DTO::DTOLessonDailyChapter& row);
// Every kind is open but daily chapters, which are open on their weekdays
// or while a campaign opens them.
bool IsQuestOpne(EnumList::LessonType type, std::int32_t chapterId);
// The chapters listed for a kind (see the page's header).
std::vector<Logic::Chapter> GetQuestList(EnumList::LessonType type);
// The stages of a chapter the stage list shows, newest first.
std::vector<Logic::Stage> StagesShown(Logic::Chapter& chapter);
// The sprite of a chapter's banner.
std::string GetChapterImageName(const Logic::Chapter& chapter);
// Cleared and total missions over every stage of the chapter.
std::pair<int, int> MissionProgress(Logic::Chapter& chapter);
// The lesson of the deck-0 running record is this stage.
bool IsInterrupted(Logic::Stage& stage);
// The date text a daily chapter's limit counts down to: the end of the
// campaign that opens it, else the next day change.
std::string DailyLimitEnd(std::int32_t chapterId);

// What a tap on a stage cell does.
enum class StageTap { Resume, OfferGiveUp, Detail };
StageTap RouteStageTap(Logic::Stage& stage);

}  // namespace Velmo::Pages::Lesson::LessonListRules
