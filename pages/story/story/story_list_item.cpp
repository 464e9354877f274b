/*
 * Fills a recycled list cell from one memory list item and passes taps on. Awake connects the
 * button once, SetStoryItem may then run again for each item the cell shows, and OnClick hands the
 * id stored last to onClickDelegate. Both Awake and SetStoryItem stop when a layout part is
 * missing.
 */
#include "pages/story/story/story_list_item.h"

#include <cstdio>

#include "app/shell/date_time_util.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Story {

void StoryListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StoryListItem>("StoryListItem")
      .Field("_clickable", &StoryListItem::_clickable)
      .Field("_newIcon", &StoryListItem::_newIcon)
      .Field("_lockedView", &StoryListItem::_lockedView)
      .Field("_titleText", &StoryListItem::_titleText)
      .Field("_lockText", &StoryListItem::_lockText);
}

std::string StoryListItem::TutorialFocusTag(std::int32_t charaId) {
  char tag[64];
  // charaId 3 gives "member03_member_story_list_03"; both numbers are the same id, padded to two
  // digits.
  std::snprintf(tag, sizeof tag, "member%02d_member_story_list_%02d", charaId, charaId);
  return tag;
}

void StoryListItem::Awake() {
  if (!_clickable || !_newIcon || !_lockedView || !_titleText || !_lockText) {
    Engine::Console::Error("[StoryListItem] the cell's layout lacks a part it names");
    return;
  }
  Engine::Handle<StoryListItem> self(this);
  _clickable->onClick.AddListener([self] {
    if (StoryListItem* cell = self.get()) cell->OnClick();
  });
}

void StoryListItem::SetStoryItem(const App::MemoryListItem& item) {
  // Kept even if the layout check below fails, so storyId() still answers.
  _storyId = item.masterId;
  if (!_clickable || !_newIcon || !_lockedView || !_titleText || !_lockText) return;
  _newIcon->SetActive(item.isNew);
  _lockedView->SetActive(item.isLock);
  if (App::DateTimeUtil::IsInTermServiceEnd()) _lockText->gameObject()->SetActive(false);
  _lockText->text = item.lockText;
  _clickable->animationParam = item.isLock ? UI::ButtonBase::animationList::none : UI::ButtonBase::animationList::scale;
  _titleText->text = item.title;
  _tutorialFocusTag = Velmo::Tutorial::TutorialManager::HasAnyStep() ? TutorialFocusTag(item.charaId) : std::string();
}

void StoryListItem::OnClick() {
  if (!onClickDelegate) return;
  // The locked view's own active state serves as the lock flag, so SetStoryItem must set it before
  // taps can be judged.
  if (_lockedView && _lockedView->activeSelf()) return;
  onClickDelegate(_storyId);
}

void StoryListItem::OnDestroy() {
  if (UI::ButtonBase* button = _clickable.get()) button->onClick.RemoveAllListeners();
}

}  // namespace Velmo::Pages::Story
