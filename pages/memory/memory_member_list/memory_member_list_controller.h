// The memory album's member list "memory_member_list": one button a member.
// A member's button opens that member's memory page "memory_member"; during
// the tutorial every button opens the first member's first story on the
// story page, which the tutorial's memory stage waits for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Memory {

class MemoryMemberListController : public Engine::ComponentBase<MemoryMemberListController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageName = "memory_member_list";
  // The story the tutorial opens from any member's button: the member's
  // first story (story 1 when the member's table holds none).
  static constexpr std::int32_t kTutorialCharaId = 1;
  static constexpr std::int32_t kTutorialStoryId = 1;
  static std::int32_t TutorialStoryId();

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<>::Create;
  void Create() override;
  // The member of button `index` (0-based) was tapped.
  void OnClickMember(std::size_t index);

 private:
  // Set by the layout: the members' buttons, member 1 first.
  std::vector<Engine::Handle<UI::ButtonBase>> _memberButtons;
};

}  // namespace Velmo::Pages::Memory
