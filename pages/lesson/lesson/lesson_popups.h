// The lesson's pause popup (the stage's missions and synchro talks, with
// resume, retire and leave) and the list of the jewels dropped so far, with
// their openers (bundle popups). The pause popup's cancel (also the back
// key) resumes, its middle button asks before the retire, its positive
// button leaves; false when it could not open, so the caller does not stay
// paused.
#pragma once

#include <functional>
#include <vector>

#include "app/settings/saved_play_records.h"
#include "app/widgets/lesson_synchro_talk.h"
#include "app/widgets/mission_list_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/logic/lesson_stage.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Lesson {

class LessonPausePopup : public Engine::ComponentBase<LessonPausePopup, UI::PopupBase<Logic::Stage*>> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(Logic::Stage* stage) override;
  // Runs once, the first time the popup begins to close or is covered.
  void SetResumeAction(std::function<void()> action) { _resumeAction = std::move(action); }

 protected:
  void OnClose() override;

 private:
  Engine::Handle<App::LessonSynchroTalk> _stageSyncroTalk;
  std::vector<Engine::Handle<App::MissionListItem>> _missionListItemList;
  std::function<void()> _resumeAction;
};

class LessonDropItemPopupItem : public Engine::ComponentBase<LessonDropItemPopupItem> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t id, std::int32_t num);
  std::int32_t itemId() const { return _id; }
  std::int32_t number() const { return _num; }

 private:
  Engine::Handle<Engine::Image> _icon;
  Engine::Handle<Engine::Text> _count;
  std::int32_t _id = 0;
  std::int32_t _num = 0;
};

class LessonDropItemPopup
    : public Engine::ComponentBase<LessonDropItemPopup, UI::PopupBase<const std::vector<App::LessonDroppedItem>*>> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(const std::vector<App::LessonDroppedItem>* items) override;
  std::vector<LessonDropItemPopupItem*> Rows() const;

 private:
  Engine::Handle<Engine::GameObject> _itemContainer;
  Engine::Handle<Engine::GameObject> _itemTemplate;
};

void RegisterLessonPopupTypes();

bool OpenLessonPausePopup(Logic::Stage& stage, UI::Action onClickedCancel, UI::Action onClickedRetire,
                          UI::Action onClickedAbort);
void OpenLessonDropItemPopup(const std::vector<App::LessonDroppedItem>& items);

}  // namespace Velmo::Pages::Lesson
