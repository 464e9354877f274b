/*
 * Gathers the layout registrations of the lesson list page, its two views, their cells and the
 * locked-chapter popup in one call; the binding itself stays with RegisterLayoutType of each
 * class.
 */
#include "pages/lesson/lesson_list/lesson_list_page_types.h"
#include "pages/lesson/lesson_list/lesson_list_controller.h"
#include "pages/lesson/lesson_list/lesson_locked_chapter_popup.h"

namespace Velmo::Pages::Lesson {

void RegisterLessonListPageTypes() {
  Pages::Lesson::LessonListController::RegisterLayoutType();
  Pages::Lesson::LessonChapterList::RegisterLayoutType();
  Pages::Lesson::LessonChapterListItem::RegisterLayoutType();
  Pages::Lesson::LessonStageList::RegisterLayoutType();
  Pages::Lesson::LessonStageListStageItem::RegisterLayoutType();
  Pages::Lesson::LessonStageListStoryItem::RegisterLayoutType();
  Pages::Lesson::LessonLockedChapterPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Lesson
