// The passive-skill view: a spotlight, then the members whose part skill
// fired (arrangement n-1 of `_position` for n members), the best-position
// and skill captions, a voice of one member picked at random and the
// score the skills add, counted up. A tap (or auto play) once the tap
// prompt shows finishes it; with no member it finishes at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "pages/work/game/work_base_component.h"
#include "pages/work/game/work_game_views.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Work {

// One arrangement of member pictures.
class WorkPassiveSkillMember : public Engine::ComponentBase<WorkPassiveSkillMember> {
 public:
  void Initialize(const std::vector<std::int32_t>& charaIds, const std::vector<std::string>& names);
  // The picture image `index` shows; empty when there is no such image.
  std::string GetImageSprite(std::size_t index) const;
  std::size_t count() const { return _member.size(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& image : _member) image.Remap(map);
  }
  static void RegisterLayoutType();

 private:
  std::vector<Engine::Handle<Engine::Image>> _member;
};

class WorkPassiveSkillComponent : public Engine::ComponentBase<WorkPassiveSkillComponent, WorkBaseComponent> {
 public:
  void Initialize(const PassiveSkillInput& param, Done onFinish);
  void OnClickScreen();

  bool tapShown() const { return _tapToNext && _tapToNext->activeSelf(); }
  std::int32_t randomMemberId() const { return _randomMemberId; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  void OnSpotEnded();
  void OnMembersEntered();
  void ShowSkillInfo();
  WorkPassiveSkillMember* Arrangement() const;

  std::vector<Engine::Handle<Engine::GameObject>> _position;
  Engine::Handle<Engine::GameObject> _skillTextDestination;
  Engine::Handle<Engine::GameObject> _skillText;
  Engine::Handle<Engine::GameObject> _bestPositionText;
  Engine::Handle<Engine::GameObject> _textScoreRoot;
  Engine::Handle<Engine::Text> _textScore;
  Engine::Handle<Engine::GameObject> _tapToNext;
  Engine::Handle<UI::AnimationController> _appearSpotAnimation;
  Engine::Handle<UI::AnimationController> _appearMemberAnimation;
  std::vector<Engine::Handle<Engine::Image>> _memberSprite;
  Engine::Handle<UI::ButtonBase> _screenButton;
  float _duration = 0.5f;

  Done _onFinish;
  PassiveSkillInput _param;
  float _skillScore = 0;
  std::int32_t _randomMemberId = 0;
};

}  // namespace Velmo::Pages::Work
