// The two views of the lesson list: the horizontal list of chapter banners
// of one kind, and the vertical list of one chapter's stages (play stages
// and story stages have cells of their own heights) under that chapter's
// banner. Both are recycling lists; the page is told of taps through the
// events below.
#pragma once

#include <functional>
#include <vector>

#include "app/widgets/mission_list_item.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "player/logic/chapter.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Lesson {

// One chapter banner.
class LessonChapterListItem : public Engine::ComponentBase<LessonChapterListItem, Engine::ListViewCell> {
 public:
  static constexpr const char* kBannerBundle = "initial/textures/page/zemra/ingame_lesson.jp";

  Engine::Handle<Engine::Image> _bannerImage;
  Engine::Handle<Engine::GameObject> _missionObject;
  Engine::Handle<Engine::Text> _chapterNumberText;
  Engine::Handle<Engine::Text> _missionProgressText;
  Engine::Handle<Engine::GameObject> _interruptedIcon;
  Engine::Handle<Engine::GameObject> _lockedView;
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::GameObject> _limitObject;
  Engine::Handle<Engine::Text> _limitText;
  Engine::Handle<Engine::GameObject> _chapterTextContainer;

  static void RegisterLayoutType();
  void SetData(const Logic::Chapter& chapter, bool stageList);
  // Added once per cell; called with the cell's chapter of the moment.
  void AddOnClickEventOnce(std::function<void(Logic::Chapter&)> action);
  void IsButton(bool enabled);
  Logic::Chapter& chapter() { return _chapter; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  Logic::Chapter _chapter;
  std::function<void(Logic::Chapter&)> _onClick;
  bool _isAddedListener = false;
};

class LessonChapterList : public Engine::ComponentBase<LessonChapterList>, public Engine::IListViewDataSource {
 public:
  Engine::Handle<Engine::RecyclingListView> _listView;
  Engine::Handle<LessonChapterListItem> _itemTemplate;
  float _itemWidth = 300;

  // Raised with an open chapter that was tapped.
  Engine::UIEvent<Logic::Chapter&> OnSelectChapterItemEvent;

  static void RegisterLayoutType();
  void SetData(EnumList::LessonType type, bool showLast);
  void OnClickChapterListItem(Logic::Chapter& chapter);
  void PlayStartAnimation() {}
  const std::vector<Logic::Chapter>& chapters() const { return _chapters; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _listView.Remap(map);
    _itemTemplate.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  std::vector<Logic::Chapter> _chapters;
};

// A play stage's cell.
class LessonStageListStageItem : public Engine::ComponentBase<LessonStageListStageItem, Engine::ListViewCell> {
 public:
  Engine::Handle<Engine::Text> _placeName;
  Engine::Handle<Engine::Text> _title;
  std::vector<Engine::Handle<App::MissionIcon>> _missionIcons;  // one per mission slot
  Engine::Handle<Engine::Text> _costText;
  Engine::Handle<Engine::GameObject> _interruptedIcon;
  Engine::Handle<Engine::GameObject> _newIcon;
  Engine::Handle<UI::ButtonBase> _button;

  static void RegisterLayoutType();
  void SetData(const Logic::Stage& stage);
  void AddOnClickEventOnce(std::function<void(Logic::Stage&)> action);
  Logic::Stage& stage() { return _stage; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  Logic::Stage _stage;
  std::function<void(Logic::Stage&)> _onClick;
  bool _isAddedListener = false;
};

// A story stage's cell.
class LessonStageListStoryItem : public Engine::ComponentBase<LessonStageListStoryItem, Engine::ListViewCell> {
 public:
  Engine::Handle<Engine::Text> _title;
  Engine::Handle<Engine::GameObject> _newIcon;
  Engine::Handle<UI::ButtonBase> _button;

  static void RegisterLayoutType();
  void SetData(const Logic::Stage& stage);
  void AddOnClickEventOnce(std::function<void(Logic::Stage&)> action);
  Logic::Stage& stage() { return _stage; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _title.Remap(map);
    _newIcon.Remap(map);
    _button.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  Logic::Stage _stage;
  std::function<void(Logic::Stage&)> _onClick;
  bool _isAddedListener = false;
};

class LessonStageList : public Engine::ComponentBase<LessonStageList>, public Engine::IListViewDataSource {
 public:
  Engine::Handle<LessonChapterListItem> _banner;  // the chapter banner above the list
  Engine::Handle<Engine::RecyclingListView> _listView;
  Engine::Handle<LessonStageListStageItem> _stageItemTemplate;
  float _stageItemHeight = 160;
  Engine::Handle<LessonStageListStoryItem> _storyItemTemplate;
  float _storyItemHeight = 90;

  Engine::UIEvent<Logic::Stage&> OnClickStageItemEvent;
  Engine::UIEvent<Logic::Stage&> OnClickStoryItemEvent;

  static void RegisterLayoutType();
  void Initialize();
  void SetData(Logic::Chapter& chapter);
  // The list has no entrance movement of its own yet: the action runs at once.
  void PlayStartAnimation(const std::function<void()>& onFinished) {
    if (onFinished) onFinished();
  }
  const std::vector<Logic::Stage>& stages() const { return _stages; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _banner.Remap(map);
    _listView.Remap(map);
    _stageItemTemplate.Remap(map);
    _storyItemTemplate.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  std::vector<Logic::Stage> _stages;
  bool _isInitialized = false;
};

}  // namespace Velmo::Pages::Lesson
