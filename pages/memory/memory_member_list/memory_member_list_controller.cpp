/*
 * Connects the member buttons and decides where a tap leads. Create gives each button a listener
 * that carries its position; a tap then goes to OnClickMember, which asks the tutorial state at
 * that moment. With a tutorial step it opens the tutorial story, otherwise the member's page, with
 * the position turned into a member id.
 */
#include "pages/memory/memory_member_list/memory_member_list_controller.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/memory_params.h"
#include "app/navigation/story_param.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Pages::Memory {

using Pages::Story::StoryParam;

void MemoryMemberListController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MemoryMemberListController>("MemoryMemberListController")
      .Field("_memberButtons", &MemoryMemberListController::_memberButtons);
}

void MemoryMemberListController::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& button : _memberButtons) button.Remap(map);
}

void MemoryMemberListController::Create() {
  const Engine::Handle<MemoryMemberListController> self(this);
  for (std::size_t i = 0; i < _memberButtons.size(); ++i) {
    UI::ButtonBase* button = _memberButtons[i].get();
    // An unset button is skipped without shifting the others, so their positions still match the
    // member ids.
    if (button == nullptr) continue;
    // The listener holds a handle instead of a bare pointer and does nothing once the page is
    // gone.
    button->onClick.AddListener([self, i] {
      if (auto* page = self.get()) page->OnClickMember(i);
    });
  }
}

// The tutorial reads the first story of its member: the first row of that
// member's story table, whatever its id.
std::int32_t MemoryMemberListController::TutorialStoryId() {
  for (const auto& row : Game::MasterDataAccessor::memoryStoryChara().All(kTutorialCharaId)) {
    // Rows with an id of 0 or below are passed over; the constant is the fallback when no row
    // qualifies.
    if (row.id > 0) return row.id;
  }
  return kTutorialStoryId;
}

void MemoryMemberListController::OnClickMember(std::size_t index) {
  Game::AppliSceneManager& scenes = Game::AppliSceneManager::instance();
  // Checked on each tap and not in Create, so a change in the tutorial state needs no new
  // listeners. The tapped index is ignored in this branch.
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    auto story = std::make_shared<StoryParam>();
    story->type = StoryParam::Chara;
    story->storyId = TutorialStoryId();
    story->charaId = kTutorialCharaId;
    story->isFromMemory = true;
    story->fromScene = StoryParam::FromScene::Tutorial;
    scenes.ChangePageScene(StoryParam::kPageName, story);
    return;
  }
  auto member = std::make_shared<App::MemoryMemberParam>();
  // Button 0 opens member 1 and button 4 opens member 5, so the layout's button order must follow
  // the member ids.
  member->charaId = static_cast<std::int32_t>(index) + 1;
  scenes.ChangePageSceneHistory(App::MemoryMemberParam::kPageName, member);
}

}  // namespace Velmo::Pages::Memory
