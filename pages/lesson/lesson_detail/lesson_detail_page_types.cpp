/*
 * Gathers the registration of this folder's two layout types, the page and its mission popup,
 * behind one call for start-up.
 */
#include "pages/lesson/lesson_detail/lesson_detail_page_types.h"
#include "pages/lesson/lesson_detail/lesson_detail_controller.h"
#include "pages/lesson/lesson_detail/lesson_mission_detail_popup.h"

namespace Velmo::Pages::Lesson {

void RegisterLessonDetailPageTypes() {
  Pages::Lesson::LessonDetailController::RegisterLayoutType();
  Pages::Lesson::LessonMissionDetailPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Lesson
