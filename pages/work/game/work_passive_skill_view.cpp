/*
 * Runs the presentation as a chain of callbacks: Initialize starts the spotlight, its end leads to
 * OnSpotEnded, the members' entrance to OnMembersEntered, and that to ShowSkillInfo, which times
 * the captions, the voice and the score. Where a step's animation or caption is not set in the
 * layout, the chain moves on directly or after a wait. The tap prompt is also the state that
 * guards the end: OnClickScreen reports only while it is active. The steps after Initialize rely
 * on the stored member ids not being empty.
 */
#include "pages/work/game/work_passive_skill_view.h"

#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"
#include "player/logic/work_logic.h"
#include "player/records/work.h"

namespace Velmo::Pages::Work {

namespace {

using Engine::Ease;
using Engine::Tweens;

constexpr int kSkillVoices = 4;  // WorkSkill1 to WorkSkill4

// An object the layout leaves unset gives a default vector, so the captions still have a target to
// move to.
Engine::Vector3 PositionOf(const Engine::Handle<Engine::GameObject>& object) {
  return object ? object->transform().localPosition : Engine::Vector3{};
}

}  // namespace

void WorkPassiveSkillMember::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkPassiveSkillMember>("WorkPassiveSkillMember")
      .Field("_member", &WorkPassiveSkillMember::_member);
}

void WorkPassiveSkillMember::Initialize(const std::vector<std::int32_t>& charaIds,
                                        const std::vector<std::string>& names) {
  // Ids, names and images are matched by index and the shortest list ends the loop, so with 3
  // images and 2 ids the third image is left as it was.
  for (std::size_t i = 0; i < _member.size() && i < charaIds.size() && i < names.size(); ++i) {
    App::SpriteUtils::SetMemberSprite(charaIds[i], names[i], _member[i].get(), nullptr);
  }
}

std::string WorkPassiveSkillMember::GetImageSprite(std::size_t index) const {
  const Engine::Image* image = index < _member.size() ? _member[index].get() : nullptr;
  return image ? image->sprite : std::string();
}

void WorkPassiveSkillComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkPassiveSkillComponent>("WorkPassiveSkillComponent")
      .Field("_position", &WorkPassiveSkillComponent::_position)
      .Field("_skillTextDestination", &WorkPassiveSkillComponent::_skillTextDestination)
      .Field("_skillText", &WorkPassiveSkillComponent::_skillText)
      .Field("_bestPositionText", &WorkPassiveSkillComponent::_bestPositionText)
      .Field("_textScoreRoot", &WorkPassiveSkillComponent::_textScoreRoot)
      .Field("_textScore", &WorkPassiveSkillComponent::_textScore)
      .Field("_tapToNext", &WorkPassiveSkillComponent::_tapToNext)
      .Field("_appearSpotAnimation", &WorkPassiveSkillComponent::_appearSpotAnimation)
      .Field("_appearMemberAnimation", &WorkPassiveSkillComponent::_appearMemberAnimation)
      .Field("_memberSprite", &WorkPassiveSkillComponent::_memberSprite)
      .Field("_screenButton", &WorkPassiveSkillComponent::_screenButton)
      .Field("_duration", &WorkPassiveSkillComponent::_duration);
  WorkPassiveSkillMember::RegisterLayoutType();
}

// Each handle field needs a line here and in RegisterLayoutType, or it is not remapped with the
// others.
void WorkPassiveSkillComponent::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& position : _position) position.Remap(map);
  _skillTextDestination.Remap(map);
  _skillText.Remap(map);
  _bestPositionText.Remap(map);
  _textScoreRoot.Remap(map);
  _textScore.Remap(map);
  _tapToNext.Remap(map);
  _appearSpotAnimation.Remap(map);
  _appearMemberAnimation.Remap(map);
  for (auto& sprite : _memberSprite) sprite.Remap(map);
  _screenButton.Remap(map);
}

void WorkPassiveSkillComponent::Initialize(const PassiveSkillInput& param, Done onFinish) {
  _onFinish = std::move(onFinish);
  _param = param;
  _skillScore = param.score;
  // Hidden before anything else, because an active prompt would let a tap or auto play finish the
  // view during the animations.
  Show(_tapToNext, false);
  if (UI::ButtonBase* button = _screenButton.get()) {
    // The listener goes through a handle and checks it, so a click after the view is gone does
    // nothing.
    Engine::Handle<WorkPassiveSkillComponent> self(this);
    button->onClick.AddListener([self] {
      if (auto* view = self.get()) view->OnClickScreen();
    });
  }
  // Leaving here keeps the later steps from computing size() - 1 on an empty list, which would
  // wrap around.
  if (param.memberIds.empty()) {
    Report(_onFinish);
    return;
  }
  for (const auto& position : _position) Show(position, false);
  _randomMemberId = param.memberIds[Logic::WorkLogic::RandomIndex(static_cast<std::int32_t>(param.memberIds.size()))];
  if (UI::AnimationController* spot = _appearSpotAnimation.get()) {
    spot->AnimationStart([this] { OnSpotEnded(); }, true);
  } else {
    OnSpotEnded();
  }
}

// The number of members picks the arrangement: 3 ids give index 2. The result is null when there
// are more members than arrangements, or when the object has no WorkPassiveSkillMember.
WorkPassiveSkillMember* WorkPassiveSkillComponent::Arrangement() const {
  const std::size_t at = _param.memberIds.size() - 1;
  Engine::GameObject* position = at < _position.size() ? _position[at].get() : nullptr;
  return position ? position->GetComponent<WorkPassiveSkillMember>() : nullptr;
}

void WorkPassiveSkillComponent::OnSpotEnded() {
  if (_appearSpotAnimation) Show(_appearSpotAnimation->gameObject(), false);
  const ::DTO::DTOWork row = Logic::Work::GetDTOWorkMaster(_param.workId, _param.eventId, _param.isEncore);
  std::vector<std::string> names;
  for (std::int32_t chara : _param.memberIds) {
    names.push_back(App::PathUtils::GetMemberStoryImageName(chara, row.image, row.successExpression));
  }
  // The arrangement is filled first, since the entrance images then take their sprites from it by
  // index.
  if (WorkPassiveSkillMember* members = Arrangement()) {
    members->Initialize(_param.memberIds, names);
    for (std::size_t i = 0; i < _param.memberIds.size() && i < _memberSprite.size(); ++i) {
      if (Engine::Image* sprite = _memberSprite[i].get()) sprite->sprite = members->GetImageSprite(i);
    }
  }
  if (UI::AnimationController* member = _appearMemberAnimation.get()) {
    member->AnimationStart([this] { OnMembersEntered(); }, true);
  } else {
    OnMembersEntered();
  }
}

// The arrangement filled in OnSpotEnded stays hidden until the entrance is over, and only then
// takes its place on screen.
void WorkPassiveSkillComponent::OnMembersEntered() {
  const std::size_t at = _param.memberIds.size() - 1;
  if (at < _position.size()) Show(_position[at], true);
  ShowSkillInfo();
}

void WorkPassiveSkillComponent::ShowSkillInfo() {
  const Engine::Vector3 destination = PositionOf(_skillTextDestination);
  const auto afterCaptions = [this] {
    // The random index is added to WorkSkill1, so the skill voices have to be consecutive in the
    // enum.
    App::AppliSoundManager::instance().PlayVoice(
        _randomMemberId, static_cast<int>(::EnumList::Voice::WorkSkill1) + Logic::WorkLogic::RandomIndex(kSkillVoices));
    After(_duration, [this] {
      Show(_skillText, false);
      Show(_tapToNext, true);
      Show(_textScoreRoot, true);
      CountUp(_textScore, _skillScore, _duration);
    });
  };
  const auto skillCaption = [this, destination, afterCaptions] {
    Show(_bestPositionText, false);
    Engine::GameObject* caption = _skillText.get();
    if (!caption) {
      afterCaptions();
      return;
    }
    caption->transform().localScale = {0.5f, 0.5f, 0.5f};
    Tweens::Scale(caption, {1, 1, 0.5f}, _duration).SetEase(Ease::InOutBack);
    Tweens::Move(caption, destination, _duration).SetEase(Ease::InOutBack).OnComplete(afterCaptions);
  };
  // With the default _duration of 0.5 the first caption moves for 0.5 s and rests for 0.5 s.
  // Without that caption the wait is 2 x 0.5 = 1 s, so the skill caption starts at the same time
  // either way.
  if (Engine::GameObject* best = _bestPositionText.get()) {
    Tweens::Move(best, destination, _duration).SetEase(Ease::InOutBack).OnComplete([this, skillCaption] {
      After(_duration, skillCaption);
    });
  } else {
    After(_duration * 2, skillCaption);
  }
}

void WorkPassiveSkillComponent::OnClickScreen() {
  if (tapShown()) Report(_onFinish);
}

void WorkPassiveSkillComponent::Update() {
  // Checked on each update, so auto play switched on after the prompt appears still finishes the
  // view.
  if (tapShown() && IsAuto()) OnClickScreen();
}

}  // namespace Velmo::Pages::Work
