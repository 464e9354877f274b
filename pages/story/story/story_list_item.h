// A story's cell in the memory lists: its title, the new mark, the locked
// view with its condition text. A tap on an open cell hands the story's
// master id to the list; a locked cell takes no tap and does not press in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/navigation/memory_params.h"
#include "engine/core/game_object.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Story {

class StoryListItem : public Engine::ComponentBase<StoryListItem, Engine::ListViewCell> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _clickable;
  Engine::Handle<Engine::GameObject> _newIcon;
  Engine::Handle<Engine::GameObject> _lockedView;
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Text> _lockText;

  // Set by the list: called with the story's master id.
  std::function<void(std::int32_t)> onClickDelegate;

  void SetStoryItem(const App::MemoryListItem& item);
  std::int32_t storyId() const { return _storyId; }
  // The tutorial's focus mark of the cell; empty outside a tutorial step.
  const std::string& tutorialFocusTag() const { return _tutorialFocusTag; }
  static std::string TutorialFocusTag(std::int32_t charaId);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _clickable.Remap(map);
    _newIcon.Remap(map);
    _lockedView.Remap(map);
    _titleText.Remap(map);
    _lockText.Remap(map);
  }

  static void RegisterLayoutType();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();
  std::int32_t _storyId = 0;
  std::string _tutorialFocusTag;
};

}  // namespace Velmo::Pages::Story
