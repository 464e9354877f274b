/*
 * Copies the page parameter into the page's own record field by field, building only the stage
 * from the lesson id, event id and lesson type. Nothing is looked up or recalculated, so the
 * standing before the lesson must already be complete in the parameter.
 */
#include "pages/lesson/lesson_result/lesson_result_data.h"

namespace Velmo::Pages::Lesson {

LessonResultData MakeResultData(const LessonResultParam& param) {
  LessonResultData data;
  data.stage = Logic::Stage(param.lessonId, param.eventId, param.lessonType);
  data.deckNo = param.deckNo;
  // The parameter is const, so the lists are copied rather than moved and it stays usable
  // afterwards.
  data.rewards = param.rewards;
  data.unlockedCharaStories = param.unlockedCharaStories;
  data.prevTraining = param.prevTraining;
  data.prevLevel = param.prevLevel;
  data.prevMaxLP = param.prevMaxLP;
  data.prevExperience = param.prevExperience;
  data.prevTotalExperience = param.prevTotalExperience;
  data.prevNextExperience = param.prevNextExperience;
  data.prevCharas = param.prevCharas;
  data.prevCards = param.prevCards;
  data.prevClearedMissions = param.prevClearedMissions;
  data.conciergeIndex = param.conciergeIndex;
  data.addedEventPoint = param.addedEventPoint;
  data.extendSpecialPoint = param.extendSpecialPoint;
  data.totalEventPoint = param.totalEventPoint;
  data.isRetried = param.isRetried;
  data.campaignId = param.campaignId;
  data.skip = param.skip;
  return data;
}

}  // namespace Velmo::Pages::Lesson
