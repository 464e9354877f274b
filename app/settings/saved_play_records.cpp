/*
 * Resets the two play records in place and writes nothing, so a caller that wants the reset stored
 * must save the settings record itself.
 */
#include "app/settings/saved_play_records.h"

namespace Velmo::App {

void LessonStatus::Clear() {
  // An id of 0 makes `IsValid` false, so an emptied object can stay held without counting as
  // progress.
  lessonId = 0;
  deckNo = 0;
  colorPoint = 0;
  colorfulCount = 0;
  lessonType = LessonType::NONE;
  turnHistory.clear();
  droppedItem.clear();
  lotteryRewards.clear();
}

void WorkPlayData::Clear() {
  isEncore = false;
  skip = false;
  deckNo = 0;
  // Unlike the lesson reset, this one drops the event id too.
  eventId = 0;
  workId = 0;
  usedAp = 0;
  level = 0;
  attribute = 0;
  boost = 0;
  state = WorkState::None;
  turnCount = 0;
  selectUserCardId1 = 0;
  selectUserCardId2 = 0;
  selectUserCardId3 = 0;
  combo = AppealChanceType::Normal;
  passiveSkillScore = 0;
  comboBonus = 0;
  userComboBonusExp = 0;
  campaignExtendUserComboBonusExp = 0;
  charaComboBonusExp = 0;
  campaignExtendCharaComboBonusExp = 0;
  totalScore = 0;
  appealCards.clear();
  appealCardSet.clear();
  turnHistory.clear();
}

}  // namespace Velmo::App
