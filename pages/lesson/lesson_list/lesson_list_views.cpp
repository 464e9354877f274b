/*
 * Fills the chapter banners, the chapter list and the stage list, and turns taps on their cells
 * into list events. SetData stores the entries picked by LessonListRules in a vector and reloads a
 * recycling list, which asks back for count, sizes and cells. GetCellView fills a recycled cell
 * with a copy of its entry and hands it a tap action. A chapter tap must pass the lock and end
 * checks before its event is raised, while a stage tap is passed straight on. LessonStageList
 * needs Initialize before SetData, as that call makes it the data source; LessonChapterList
 * attaches itself.
 */
#include "pages/lesson/lesson_list/lesson_list_views.h"

#include <algorithm>

#include "app/shell/date_time_util.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/lookups/campaign_lookups.h"
#include "masterdata/lookups/lesson_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/lesson/lesson_list/lesson_locked_chapter_popup.h"
#include "pages/lesson/shared/lesson_list_rules.h"
#include "player/logic/lesson_progress_rules.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using EnumList::LessonType;
namespace Rules = LessonListRules;

// A handle that yields nothing is skipped, so a layout may leave out a text.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

void SetActive(const Engine::Handle<Engine::GameObject>& handle, bool active) {
  if (Engine::GameObject* object = handle.get()) object->SetActive(active);
}

}  // namespace

// Chapter banner ---------------------------------------------------------------------

void LessonChapterListItem::RegisterLayoutType() {
  // The strings are the names the registry knows the fields by, so changing one here also means
  // changing the layouts that use it.
  Engine::ComponentRegistry::Register<LessonChapterListItem>("LessonChapterListItem")
      .Field("_bannerImage", &LessonChapterListItem::_bannerImage)
      .Field("_missionObject", &LessonChapterListItem::_missionObject)
      .Field("_chapterNumberText", &LessonChapterListItem::_chapterNumberText)
      .Field("_missionProgressText", &LessonChapterListItem::_missionProgressText)
      .Field("_interruptedIcon", &LessonChapterListItem::_interruptedIcon)
      .Field("_lockedView", &LessonChapterListItem::_lockedView)
      .Field("_button", &LessonChapterListItem::_button)
      .Field("_limitObject", &LessonChapterListItem::_limitObject)
      .Field("_limitText", &LessonChapterListItem::_limitText)
      .Field("_chapterTextContainer", &LessonChapterListItem::_chapterTextContainer);
}

// Covers the same ten handles that RegisterLayoutType binds; a new handle field belongs in both.
void LessonChapterListItem::RemapReferences(const Engine::ReferenceMap& map) {
  _bannerImage.Remap(map);
  _missionObject.Remap(map);
  _chapterNumberText.Remap(map);
  _missionProgressText.Remap(map);
  _interruptedIcon.Remap(map);
  _lockedView.Remap(map);
  _button.Remap(map);
  _limitObject.Remap(map);
  _limitText.Remap(map);
  _chapterTextContainer.Remap(map);
}

// Runs again whenever the cell is reused, so each part is set for both outcomes and nothing of the
// former chapter stays. The copy keeps a later tap independent of the list's vector, which the
// next reload replaces.
void LessonChapterListItem::SetData(const Logic::Chapter& chapter, bool /*stageList*/) {
  _chapter = chapter;
  if (Engine::Image* image = _bannerImage.get()) image->sprite = Rules::GetChapterImageName(_chapter);
  SetText(_chapterNumberText, std::to_string(_chapter.masterId));
  // Switched on first and off again below for a chapter with a limit; otherwise a reused cell that
  // last showed a limited chapter would keep its text hidden.
  SetActive(_chapterTextContainer, true);
  const auto [cleared, total] = Rules::MissionProgress(_chapter);
  // Both numbers travel in one argument joined by a bar: 3 cleared of 9 is passed as "3|9".
  SetText(_missionProgressText,
          MessageMasterAccessor::GetMessage(MessageDefine::form_fraction,
                                            std::to_string(cleared) + "|" + std::to_string(total)));
  SetActive(_missionObject, !Velmo::Tutorial::TutorialManager::HasAnyStep());

  // An event chapter always shows its remaining time, a daily one only when it is not shown every
  // day. For other kinds limit stays false, so the empty end is not formatted.
  bool limit = false;
  std::string end;
  if (_chapter.type == LessonType::EVENT) {
    limit = true;
    end = std::string(Game::MasterDataAccessor::eventManager().Find(_chapter.eventId).endAt);
  } else if (_chapter.type == LessonType::DAILY) {
    limit = !MasterData::Lookups::LessonDailyChapter::IsShowEveryday(_chapter.masterId);
    end = Rules::DailyLimitEnd(_chapter.masterId);
  }
  SetActive(_limitObject, limit);
  if (limit) {
    SetText(_limitText, App::DateTimeUtil::GetRemainingTimeStringNonePrefix(end));
    SetActive(_chapterTextContainer, false);
  }

  // A single interrupted stage marks the whole chapter; after the first hit the short circuit
  // skips the remaining checks.
  bool interrupted = false;
  for (Logic::Stage& stage : _chapter.Stages()) interrupted = interrupted || Rules::IsInterrupted(stage);
  SetActive(_interruptedIcon, interrupted);

  const bool unlocked = Logic::IsUnlockLessonChapter(_chapter.masterId, _chapter.type);
  SetActive(_lockedView, !unlocked);
  // A locked banner loses only its press animation. The button stays enabled, because the tap must
  // still reach OnClickChapterListItem, which explains the lock.
  if (UI::ButtonBase* button = _button.get()) {
    button->animationParam = unlocked ? UI::ButtonBase::animationList::scale : UI::ButtonBase::animationList::none;
  }
}

// The action is replaced on each call, but the button gets one listener. Without the flag, a cell
// reused three times would answer one tap three times. When there is no button the flag stays
// false, so a later call can still add the listener.
void LessonChapterListItem::AddOnClickEventOnce(std::function<void(Logic::Chapter&)> action) {
  _onClick = std::move(action);
  if (_isAddedListener || !_button.get()) return;
  _isAddedListener = true;
  const Engine::Handle<LessonChapterListItem> self(this);
  // Looks up the cell, its action and its chapter at tap time, so a reused cell reports the
  // chapter it shows now; a handle that no longer yields a cell ends the tap quietly.
  _button->onClick.AddListener([self] {
    if (LessonChapterListItem* cell = self.get(); cell && cell->_onClick) cell->_onClick(cell->_chapter);
  });
}

void LessonChapterListItem::IsButton(bool enabled) {
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(enabled);
}

// Clears all listeners of the button, including ones added from outside this class.
void LessonChapterListItem::OnDestroy() {
  if (UI::ButtonBase* button = _button.get()) button->onClick.RemoveAllListeners();
}

// Chapter list ---------------------------------------------------------------------

void LessonChapterList::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonChapterList>("LessonChapterList")
      .Field("_listView", &LessonChapterList::_listView)
      .Field("_itemTemplate", &LessonChapterList::_itemTemplate)
      .Field("_itemWidth", &LessonChapterList::_itemWidth);
}

void LessonChapterList::SetData(LessonType type, bool showLast) {
  // Replaced before the reload, because the list reads its count and cells from this vector.
  _chapters = Rules::GetQuestList(type);
  Engine::RecyclingListView* list = _listView.get();
  if (!list) return;
  if (list->dataSource() != this) list->SetDataSource(this);
  list->ReloadData(0);
  // Comes after the reload so that the index refers to the new data: five chapters jump to index
  // 4, and an empty list is clamped from -1 to 0.
  if (showLast) list->JumpToDataIndex(std::max(0, static_cast<int>(_chapters.size()) - 1));
}

// The lock is tested first, so a chapter both locked and ended opens the popup, not the message.
// Testing on the tap also catches a chapter that ended while the list was on screen.
void LessonChapterList::OnClickChapterListItem(Logic::Chapter& chapter) {
  if (!Logic::IsUnlockLessonChapter(chapter.masterId, chapter.type)) {
    OpenLessonLockedChapterPopup(chapter.masterId);
  } else if (!Rules::IsQuestOpne(chapter.type, chapter.masterId)) {
    UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(MessageDefine::lesson_already_end));
  } else {
    OnSelectChapterItemEvent.Invoke(chapter);
  }
}

int LessonChapterList::GetNumberOfCells(Engine::RecyclingListView& /*list*/) {
  return static_cast<int>(_chapters.size());
}

float LessonChapterList::GetCellViewSize(Engine::RecyclingListView& /*list*/, int /*dataIndex*/) { return _itemWidth; }

Engine::ListViewCell* LessonChapterList::GetCellView(Engine::RecyclingListView& list, int dataIndex,
                                                     int /*cellIndex*/) {
  // The layout has to set _itemTemplate, which is dereferenced here. The cast gives null for a
  // cell of another type, and that null is returned.
  auto* cell = dynamic_cast<LessonChapterListItem*>(list.GetCellView(*_itemTemplate));
  if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_chapters.size())) return cell;
  cell->gameObject()->SetActive(true);
  const Logic::Chapter& chapter = _chapters[static_cast<std::size_t>(dataIndex)];
  // Named after the chapter it shows (recycled cells change names), so a
  // play script can tap it.
  cell->gameObject()->SetName("Chapter" +
                              std::to_string(chapter.type == LessonType::EVENT ? chapter.eventId : chapter.masterId));
  cell->SetData(chapter, false);
  const Engine::Handle<LessonChapterList> self(this);
  // Handed over on each reuse, which is harmless as the cell keeps one listener. The handle lets a
  // tap pass without effect once the list is gone.
  cell->AddOnClickEventOnce([self](Logic::Chapter& tapped) {
    if (LessonChapterList* owner = self.get()) owner->OnClickChapterListItem(tapped);
  });
  return cell;
}

void LessonChapterList::OnDestroy() {
  // Detaches only while the view still points here, so a source set by someone else is kept;
  // otherwise the view would hold a pointer to a destroyed object.
  if (Engine::RecyclingListView* list = _listView.get(); list && list->dataSource() == this) {
    list->SetDataSource(nullptr);
  }
}

// Stage cells ---------------------------------------------------------------------

void LessonStageListStageItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonStageListStageItem>("LessonStageListStageItem")
      .Field("_placeName", &LessonStageListStageItem::_placeName)
      .Field("_title", &LessonStageListStageItem::_title)
      .Field("_missionIcons", &LessonStageListStageItem::_missionIcons)
      .Field("_costText", &LessonStageListStageItem::_costText)
      .Field("_interruptedIcon", &LessonStageListStageItem::_interruptedIcon)
      .Field("_newIcon", &LessonStageListStageItem::_newIcon)
      .Field("_button", &LessonStageListStageItem::_button);
}

void LessonStageListStageItem::RemapReferences(const Engine::ReferenceMap& map) {
  _placeName.Remap(map);
  _title.Remap(map);
  // The icons sit in a vector, so each handle in it is remapped by itself.
  for (auto& icon : _missionIcons) icon.Remap(map);
  _costText.Remap(map);
  _interruptedIcon.Remap(map);
  _newIcon.Remap(map);
  _button.Remap(map);
}

void LessonStageListStageItem::SetData(const Logic::Stage& stage) {
  _stage = stage;
  SetText(_placeName, _stage.GetPlaceName());
  SetText(_title, _stage.GetTitle());
  const auto count = static_cast<std::int32_t>(_stage.Missions().size());
  // Walks the icon slots, not the missions: with three slots and two missions, icons 0 and 1 show
  // their state and icon 2 is hidden. Missions beyond the last slot are not shown, and
  // IsClearedMission is asked only for existing indexes.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(_missionIcons.size()); ++i) {
    App::MissionIcon* icon = _missionIcons[static_cast<std::size_t>(i)].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(i < count);
    if (i < count) icon->SetIsCleared(_stage.IsClearedMission(i));
  }
  SetText(_costText, std::to_string(_stage.Master().cost));
  SetActive(_interruptedIcon, Rules::IsInterrupted(_stage));
  const bool open = Logic::IsUnlockLessonStage(_stage.lessonId, _stage.lessonType);
  // New means unlocked but not yet cleared, so a locked stage carries no mark.
  SetActive(_newIcon, open && !Logic::IsClearedLessonStage(_stage.lessonId, _stage.lessonType, _stage.eventId));
}

// Same scheme as the chapter banner: the newest action wins, and one listener passes on the stage
// held at tap time.
void LessonStageListStageItem::AddOnClickEventOnce(std::function<void(Logic::Stage&)> action) {
  _onClick = std::move(action);
  if (_isAddedListener || !_button.get()) return;
  _isAddedListener = true;
  const Engine::Handle<LessonStageListStageItem> self(this);
  _button->onClick.AddListener([self] {
    if (LessonStageListStageItem* cell = self.get(); cell && cell->_onClick) cell->_onClick(cell->_stage);
  });
}

void LessonStageListStageItem::OnDestroy() {
  if (UI::ButtonBase* button = _button.get()) button->onClick.RemoveAllListeners();
}

void LessonStageListStoryItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonStageListStoryItem>("LessonStageListStoryItem")
      .Field("_title", &LessonStageListStoryItem::_title)
      .Field("_newIcon", &LessonStageListStoryItem::_newIcon)
      .Field("_button", &LessonStageListStoryItem::_button);
}

void LessonStageListStoryItem::SetData(const Logic::Stage& stage) {
  _stage = stage;
  SetText(_title, _stage.StoryTitle());
  const bool open = Logic::IsUnlockLessonStage(_stage.lessonId, _stage.lessonType);
  // A story counts as new until it has been read; clearing plays no part here, unlike in the play
  // stage cell.
  SetActive(_newIcon, open && !Logic::IsAlreadyReadMainStory(_stage.Master().storyId));
}

void LessonStageListStoryItem::AddOnClickEventOnce(std::function<void(Logic::Stage&)> action) {
  _onClick = std::move(action);
  if (_isAddedListener || !_button.get()) return;
  _isAddedListener = true;
  const Engine::Handle<LessonStageListStoryItem> self(this);
  _button->onClick.AddListener([self] {
    if (LessonStageListStoryItem* cell = self.get(); cell && cell->_onClick) cell->_onClick(cell->_stage);
  });
}

void LessonStageListStoryItem::OnDestroy() {
  if (UI::ButtonBase* button = _button.get()) button->onClick.RemoveAllListeners();
}

// Stage list ---------------------------------------------------------------------

void LessonStageList::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonStageList>("LessonStageList")
      .Field("_banner", &LessonStageList::_banner)
      .Field("_listView", &LessonStageList::_listView)
      .Field("_stageItemTemplate", &LessonStageList::_stageItemTemplate)
      .Field("_stageItemHeight", &LessonStageList::_stageItemHeight)
      .Field("_storyItemTemplate", &LessonStageList::_storyItemTemplate)
      .Field("_storyItemHeight", &LessonStageList::_storyItemHeight);
}

void LessonStageList::Initialize() {
  // Repeated calls do nothing, so a caller may run this before each SetData.
  if (_isInitialized) return;
  _isInitialized = true;
  // The banner reuses the chapter cell as a mere heading, so its button is switched off.
  if (LessonChapterListItem* banner = _banner.get()) banner->IsButton(false);
  if (Engine::RecyclingListView* list = _listView.get()) list->SetDataSource(this);
}

void LessonStageList::SetData(Logic::Chapter& chapter) {
  if (LessonChapterListItem* banner = _banner.get()) banner->SetData(chapter, true);
  // The new stages must be in place before the reload, which asks for their number and heights.
  _stages = Rules::StagesShown(chapter);
  if (Engine::RecyclingListView* list = _listView.get()) list->ReloadData(0);
}

int LessonStageList::GetNumberOfCells(Engine::RecyclingListView& /*list*/) { return static_cast<int>(_stages.size()); }

float LessonStageList::GetCellViewSize(Engine::RecyclingListView& /*list*/, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_stages.size())) return _stageItemHeight;
  // Must choose by the same test as GetCellView, or a cell would get the other template's height.
  // With the default sizes, a play stage followed by a story takes 160 and then 90.
  return _stages[static_cast<std::size_t>(dataIndex)].IsStageType() ? _stageItemHeight : _storyItemHeight;
}

Engine::ListViewCell* LessonStageList::GetCellView(Engine::RecyclingListView& list, int dataIndex, int /*cellIndex*/) {
  // Tested before a cell is taken from the list, so a bad index uses up none.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_stages.size())) return nullptr;
  Logic::Stage& stage = _stages[static_cast<std::size_t>(dataIndex)];
  const Engine::Handle<LessonStageList> self(this);
  if (stage.IsStageType()) {
    auto* cell = dynamic_cast<LessonStageListStageItem*>(list.GetCellView(*_stageItemTemplate));
    if (!cell) return nullptr;
    cell->gameObject()->SetActive(true);
    // The prefixes keep a play stage and a story apart even if their lessonId is equal: 12 gives
    // "Stage12" or "Story12".
    cell->gameObject()->SetName("Stage" + std::to_string(stage.lessonId));
    cell->SetData(stage);
    cell->AddOnClickEventOnce([self](Logic::Stage& tapped) {
      // Raised without a lock check in this class; a listener that cares has to make its own.
      if (LessonStageList* owner = self.get()) owner->OnClickStageItemEvent.Invoke(tapped);
    });
    return cell;
  }
  // Stories have their own template, since the cell class differs and the cast would fail on a
  // play stage cell.
  auto* cell = dynamic_cast<LessonStageListStoryItem*>(list.GetCellView(*_storyItemTemplate));
  if (!cell) return nullptr;
  cell->gameObject()->SetActive(true);
  cell->gameObject()->SetName("Story" + std::to_string(stage.lessonId));
  cell->SetData(stage);
  cell->AddOnClickEventOnce([self](Logic::Stage& tapped) {
    if (LessonStageList* owner = self.get()) owner->OnClickStoryItemEvent.Invoke(tapped);
  });
  return cell;
}

void LessonStageList::OnDestroy() {
  // As in the chapter list, lets go of the view only if this object is still its source.
  if (Engine::RecyclingListView* list = _listView.get(); list && list->dataSource() == this) {
    list->SetDataSource(nullptr);
  }
}

}  // namespace Velmo::Pages::Lesson
