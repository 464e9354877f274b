// The saved progress of a running lesson: whether a saved record belongs to
// the lesson the server runs, and how a played turn and its drops go into
// the record. Pure functions over the record.
#pragma once

#include <cstdint>
#include <vector>

#include "app/settings/saved_play_records.h"
#include "player/logic/lesson_turn_rules.h"
#include "player/records/lesson_turns.h"
#include "player/records/user_tables.h"

namespace Velmo::Pages::Lesson {

// A saved record is resumed only for the lesson the server reports running:
// the same lesson, deck, kind and event. False without a running lesson or
// a valid record.
bool SavedStatusMatches(const App::LessonStatus& saved, const Player::UserLessonStatus* running);

struct SavedTurn {
  std::int32_t number = 0;
  std::int32_t userCardId = 0;
  bool isSkill = false;
};

// Appends the turn with the gauge's colourful flag; a colourful turn saves
// the colourful count (both counts 0 when it ended the period), any other
// turn the gauge's points.
void AddTurn(App::LessonStatus& status, const SavedTurn& turn, const Logic::LessonTurn::SynchroGauge& gauge);
// Sums the drops and tickets into the record by item id.
void AddDrops(App::LessonStatus& status, const std::vector<Logic::LessonTurn::Drop>& drops,
              const std::vector<Logic::LessonLotteryReward>& tickets);

// A uniformly drawn index in [0, count); 0 when count is below 1.
std::int32_t RandomConciergeIndex(std::int32_t count);

}  // namespace Velmo::Pages::Lesson
