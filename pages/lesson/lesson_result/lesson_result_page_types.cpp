/*
 * Makes the result page's controller, parts, gauges and rows known to the layout system through
 * each type's own RegisterLayoutType.
 */
#include "pages/lesson/lesson_result/lesson_result_page_types.h"
#include "pages/lesson/lesson_result/lesson_result_controller.h"

namespace Velmo::Pages::Lesson {

void RegisterLessonResultPageTypes() {
  Pages::Lesson::LessonResultController::RegisterLayoutType();
  Pages::Lesson::LessonResultReward::RegisterLayoutType();
  Pages::Lesson::LessonResultUser::RegisterLayoutType();
  Pages::Lesson::LessonResultCardList::RegisterLayoutType();
  Pages::Lesson::LessonResultCharaList::RegisterLayoutType();
  Pages::Lesson::LessonResultCharaStoryUnlock::RegisterLayoutType();
  Pages::Lesson::LessonResultMission::RegisterLayoutType();
  Pages::Lesson::LessonResultCharaExpGauge::RegisterLayoutType();
  // The card gauge derives from the character gauge but needs its own entry, because it binds two
  // more texts.
  Pages::Lesson::LessonResultCardExpGauge::RegisterLayoutType();
  Pages::Lesson::LessonResultCardListItem::RegisterLayoutType();
  Pages::Lesson::LessonResultCharaListItem::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Lesson
