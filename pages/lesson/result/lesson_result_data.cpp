/*
 * Fills the result record from the parameter, deriving the old level and its thresholds from the
 * old experience and turning card ids into cards with their characters.
 */
#include "pages/lesson/result/lesson_result_data.h"

#include "pages/lesson/result/lesson_result_rules.h"
#include "player/logic/currency.h"
#include "player/logic/deck_rules.h"

namespace Velmo::Pages::Lesson {

LessonResultData MakeResultData(const LessonResultParam& param) {
  LessonResultData data;
  data.stage = Logic::Stage(param.lessonId, param.eventId, param.lessonType);
  data.deckNo = param.deckNo;
  data.prevTraining = Logic::GetEnhanceItemQuantity();
  data.prevExperience = param.prevExperience;
  // One lookup yields the level and both thresholds, so they fit each other and prevExperience.
  const ResultRules::PlayerLevel before = ResultRules::PlayerLevelOf(param.prevExperience);
  data.prevLevel = before.level;
  data.prevTotalExperience = before.total;
  data.prevNextExperience = before.next;
  for (std::int32_t id : param.prevCardIds) {
    const std::optional<Player::Card> card = Logic::FindCard(id);
    // An id without a card is left out of both lists, which keeps prevCards and prevCharas paired
    // by index, though they may be shorter than prevCardIds.
    if (!card) continue;
    data.prevCards.push_back(*card);
    data.prevCharas.push_back(Logic::FindChara(card->Chara().id));
  }
  data.prevClearedMissions = param.prevClearedMissions;
  data.conciergeIndex = param.conciergeIndex;
  data.addedEventPoint = param.addedEventPoint;
  data.extendSpecialPoint = param.extendSpecialPoint;
  data.totalEventPoint = param.totalEventPoint;
  data.isRetried = param.isRetried;
  data.skip = param.skip;
  return data;
}

}  // namespace Velmo::Pages::Lesson
