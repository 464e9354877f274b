/*
 * Answers questions about turn data already received, by linear search in which the first turn
 * with the wanted number wins.
 */
#include "player/records/lesson_turns.h"

#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

std::int32_t LessonDropItem::Rarity() const { return Game::MasterDataAccessor::item().Find(itemId).rarity; }

LessonTurnInfo Lesson::GetTurnData(std::int32_t currentTurn) const {
  for (const LessonTurnInfo& turn : Turn) {
    if (turn.number == currentTurn) return turn;
  }
  return {};
}

// The pointer leads into Turn and lasts only until that list or its choices change, whereas
// GetTurnData hands out a copy.
const LessonChoiceInfo* Lesson::GetChoice(std::int32_t currentTurn, std::int32_t userCardId) const {
  for (const LessonTurnInfo& turn : Turn) {
    if (turn.number != currentTurn) continue;
    for (const LessonChoiceInfo& choice : turn.choice) {
      if (choice.userCardId == userCardId) return &choice;
    }
    return nullptr;  // only the first turn of that number counts
  }
  return nullptr;
}

}  // namespace Velmo::Logic
