// The talk of a non-skill turn: the rows of the kind's talk tables (one
// file per stage, numbered by the stage's stageId, one table per partner
// slot) for the selected member's character and the synchro level, grouped
// by sequence; and the synchro title of a colourful talk turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/lesson/lesson/lesson_common_states.h"
#include "player/logic/lesson_type.h"

namespace Velmo::Pages::Lesson {

// Groups in the order their sequence first occurs, rows in file order.
template <class Row>
LessonTalkGroups GroupTalkRows(const std::vector<Row>& rows, std::int32_t charaId, std::int32_t synchro) {
  LessonTalkGroups groups;
  std::vector<std::int32_t> order;
  for (const Row& row : rows) {
    if (row.charaId != charaId || row.syncro != synchro) continue;
    LessonTalkPartner kept;
    kept.id = row.id;
    kept.sequence = row.sequence;
    kept.message = row.message;
    kept.animationId = row.animationId;
    for (char& c : kept.animationId) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    kept.isPartner = row.isPartner;
    kept.showTime = row.showTime;
    kept.uiEvent = row.uiEvent;
    std::size_t at = 0;
    while (at < order.size() && order[at] != row.sequence) ++at;
    if (at == order.size()) {
      order.push_back(row.sequence);
      groups.emplace_back();
    }
    groups[at].push_back(std::move(kept));
  }
  return groups;
}

// The talk rows of a kind and partner slot; empty where the kind has no
// talk for that slot (daily and event: slot 1 only; tutorial: 2 and 3). An
// event lesson's rows are the event's own (its kind's table of the stage).
LessonTalkGroups FindKindTalk(::EnumList::LessonType kind, std::int32_t synchro, std::int32_t stageId,
                              std::int32_t partnerId, std::int32_t charaId, std::int32_t eventId);
// "talk_{stageId}_{partner}_{chara}" in the kind's talk message table; the
// name itself when it is not found.
std::string KindSynchroTitle(::EnumList::LessonType kind, std::int32_t stageId, std::int32_t partnerId,
                             std::int32_t charaId, std::int32_t eventId);

}  // namespace Velmo::Pages::Lesson
