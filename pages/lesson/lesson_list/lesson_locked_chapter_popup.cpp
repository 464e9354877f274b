/*
 * Fills and opens the popup that tells the player what still keeps a chapter locked.
 * OpenLessonLockedChapterPopup builds it through the popup factory with the chapter id, gives it a
 * closing callback and pushes it. Initialize turns that id into texts and check marks, taken from
 * the message master, the lesson progress rules and the chapter's own row. The two small setters
 * skip handles that resolve to nothing, so a layout lacking one part still shows the rest.
 */
#include "pages/lesson/lesson_list/lesson_locked_chapter_popup.h"

#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/lesson_progress_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

void SetActive(const Engine::Handle<Engine::GameObject>& handle, bool active) {
  if (Engine::GameObject* object = handle.get()) object->SetActive(active);
}

}  // namespace

void LessonLockedChapterPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonLockedChapterPopup>("LessonLockedChapterPopup")
      .Field("_check1", &LessonLockedChapterPopup::_check1)
      .Field("_check2", &LessonLockedChapterPopup::_check2)
      .Field("_condition1", &LessonLockedChapterPopup::_condition1)
      .Field("_condition2", &LessonLockedChapterPopup::_condition2)
      .Field("_description", &LessonLockedChapterPopup::_description)
      .Field("_condition2Root", &LessonLockedChapterPopup::_condition2Root);
}

void LessonLockedChapterPopup::Initialize(std::int32_t chapterId) {
  const std::string id = std::to_string(chapterId);
  SetText(_description, MessageMasterAccessor::GetMessage(MessageDefine::lesson_unlock_condition_notice, id));
  SetActive(_check1, Logic::IsClearedLessonPreviewChapterAllStage(chapterId));
  SetText(_condition1, MessageMasterAccessor::GetMessage(MessageDefine::lesson_unlock_condition_lesson));
  SetActive(_check2, Logic::IsUnlockLessonMainChapterByClearWorkLevel(chapterId));
  const ::DTO::DTOLessonMainChapter row = Game::MasterDataAccessor::lessonMainChapter().Find(chapterId);
  // Work id and stage level go in as one argument joined by a bar: work 3 at level 20 gives
  // "3|20".
  SetText(_condition2, MessageMasterAccessor::GetMessage(
                           MessageDefine::lesson_unlock_condition_work,
                           std::to_string(row.unlockWorkId) + "|" + std::to_string(row.workStageLevel)));
  // Work id 0 means the chapter asks for no work level, so the second condition is hidden whatever
  // was written into it above.
  SetActive(_condition2Root, row.unlockWorkId != 0);
}

void OpenLessonLockedChapterPopup(std::int32_t chapterId) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup =
      popups.factory().Create<LessonLockedChapterPopup>("LessonLockedChapterPopup", popups.gameObject(), chapterId);
  if (!popup) return;
  // Set before the push, so the popup can close from the moment it is on the stack. It captures
  // nothing and goes through the manager, so no popup pointer is kept.
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); });
  popups.Push(popup);
}

}  // namespace Velmo::Pages::Lesson
