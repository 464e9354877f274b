// The rules of the work result page that need no view: which step comes
// next, the write-back of the kept end answer into the player record, the
// passes of the player's level gauge and the card-enhance points.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/navigation/work_result_param.h"

namespace Velmo::Pages::Work {

// Merges `from` into `into` by `id`: an entry with a known id replaces the
// stored one, a new id is appended, the others stay.
template <class T>
void MergeById(std::vector<T>& into, const std::vector<T>& from) {
  for (const T& entry : from) {
    bool found = false;
    for (T& held : into) {
      if (held.id == entry.id) {
        held = entry;
        found = true;
        break;
      }
    }
    if (!found) into.push_back(entry);
  }
}

// Writes the end answer kept in the saved play of the event id (0: the
// plain works) into the player record and then forgets the whole saved
// play, the kept answer included, so nothing of this play reaches a later
// one. Nothing when there is no saved play.
void WriteBackWorkResult(std::int32_t eventId);

// The player's level-up after a work, from the real experience: the
// experience after the work reaches the next-level experience before it.
bool IsUserLevelUp(std::int32_t experienceAfter, std::int32_t nextLevelExpBefore);

// Card-enhance points of a cleared stage, the campaign's factor applied and
// cut toward zero; 0 when not cleared.
std::int32_t CardEnhancePoints(bool cleared, std::int32_t quantity, double campaignFactor);

// The highest level of the level table.
std::int32_t TopLevel();
// The experience of the level after `level` (the top level spans the step
// before it again); rows missing from the table count 0.
std::int32_t NextExperience(std::int32_t level);

// One pass of the level gauge: the bar from `from` to `to` (both within 0
// and 1) and whether the pass reached the next level.
struct LevelPass {
  std::int32_t level = 0;
  float from = 0;
  float to = 0;
  bool bonus = false;  // the appeal-chance bonus part
  bool levelUp = false;
};
// The passes of the gauge for experience `after` with an appeal-chance
// bonus `bonus`, from level `level` whose start is `levelStart`, next
// `next` and the experience before `before`. A level whose span is empty
// shows as full, so no pass divides by zero; the top level of the table
// is never passed; at most 100 passes.
std::vector<LevelPass> LevelGaugePasses(std::int32_t level, std::int32_t before, std::int32_t levelStart,
                                        std::int32_t next, std::int32_t after, std::int32_t bonus);

// The members the member view lists after the leading one: the appeal
// members without the leading member, at most `rows` of them.
std::vector<std::int32_t> AppealMembers(const std::vector<std::int32_t>& appealCharaIds, std::int32_t leadCharaId,
                                        std::size_t rows);

// Where the page goes at its end.
enum class ResultNextPage { Home, EventTop, Detail, RetireThenDetail, EncoreDetail };
ResultNextPage NextPage(bool tutorial, std::int32_t encoreWorkId, bool isEncore, bool eventHasEncore,
                        bool retireEncore);

}  // namespace Velmo::Pages::Work
