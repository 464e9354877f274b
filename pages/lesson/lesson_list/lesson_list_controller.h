// The lesson list page "lesson_list": the chapters of one lesson kind in a
// horizontal list, or the stages of one chapter under its banner, switched
// by the main, daily and event tabs. A stage opens the lesson detail page;
// while a lesson runs, the stage of that lesson resumes it and any other
// stage offers to go back to it, to give it up (the server retires it,
// then the detail page opens) or to stay. A story stage offers its story.
// The parameter names the kind, chapter and event to open directly.
#pragma once

#include <memory>

#include "app/navigation/page_params.h"
#include "app/widgets/tab_button.h"
#include "framework/scene/scene_root.h"
#include "pages/lesson/lesson_list/lesson_list_views.h"

namespace Velmo::Pages::Lesson {

class LessonListController
    : public Engine::ComponentBase<LessonListController, Game::PageSceneRoot<App::LessonListParam>> {
 public:
  static constexpr const char* kPageName = "lesson_list";
  static constexpr const char* kDetailPage = "lesson_detail";
  static constexpr const char* kLessonPage = "lesson";
  static constexpr const char* kStoryPage = "story";
  static constexpr const char* kAlbumPage = "album/top/index";

  enum class ListType { NONE = 0, CHAPTER_LIST = 1, STAGE_LIST = 2 };

  // Set by the layout.
  Engine::Handle<LessonChapterList> _chapterList;
  Engine::Handle<LessonStageList> _stageList;
  Engine::Handle<App::TabButton> _mainTab;
  Engine::Handle<App::TabButton> _dailyTab;
  Engine::Handle<App::TabButton> _eventTab;
  Engine::Handle<Engine::GameObject> _dailyLock;
  Engine::Handle<Engine::GameObject> _screenMask;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<App::LessonListParam>::Create;
  void Create(std::shared_ptr<App::LessonListParam> param) override;

  void ShowChapterList(EnumList::LessonType type, bool showLast);
  void ShowStageList(EnumList::LessonType type, Logic::Chapter chapter);
  void OnSelectChapterItem(Logic::Chapter& chapter) { ShowStageList(chapter.type, chapter); }
  void SwitchTabButtonSelected(EnumList::LessonType type);
  void OpenDailyLockMessagePopup();
  void OnClickFooterBackButton();

  void OnClickStageItem(Logic::Stage& stage);
  void OnClickStoryItem(Logic::Stage& stage);
  void ResumeStage(Logic::Stage& stage);
  void ToStageDetail(Logic::Stage& stage);
  void CancelInterruptedStageConfirmPopup(Logic::Stage interrupted, Logic::Stage next);

  LessonChapterList* ChapterList() const { return _chapterList.get(); }
  LessonStageList* StageList() const { return _stageList.get(); }
  ListType listType() const { return _listType; }
  EnumList::LessonType lessonType() const { return _lessonType; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _chapterList.Remap(map);
    _stageList.Remap(map);
    _mainTab.Remap(map);
    _dailyTab.Remap(map);
    _eventTab.Remap(map);
    _dailyLock.Remap(map);
    _screenMask.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void ConnectTabs();
  void SetHeaderTitle(EnumList::LessonType type);
  void ShowReleaseNotice(bool showStorySaveMessage);

  ListType _listType = ListType::NONE;
  EnumList::LessonType _lessonType = EnumList::LessonType::NONE;
  std::int32_t _eventId = 0;  // the event the list was opened on; 0: none
};

}  // namespace Velmo::Pages::Lesson
