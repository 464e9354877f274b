/*
 * Gathers the layout registration of the lesson page, its stage objects, play widgets, popups,
 * skill cut-in and synchro talk behind one call, so that start-up need not know the separate
 * register functions.
 */
#include "pages/lesson/lesson/lesson_page_types.h"
#include "app/widgets/lesson_synchro_talk.h"
#include "pages/lesson/lesson/lesson_page_controller.h"
#include "pages/lesson/lesson/lesson_popups.h"
#include "pages/lesson/lesson/lesson_skill_cut_in.h"

namespace Velmo::Pages::Lesson {

void RegisterLessonGamePageTypes() {
  Pages::Lesson::LessonPageController::RegisterLayoutType();
  Pages::Lesson::RegisterLessonStageObjectTypes();
  Pages::Lesson::RegisterLessonPlayWidgetTypes();
  Pages::Lesson::RegisterLessonPopupTypes();
  Pages::Lesson::LessonSkillCutInController::RegisterLayoutType();
  App::RegisterLessonSynchroTalkTypes();
}

}  // namespace Velmo::Pages::Lesson
