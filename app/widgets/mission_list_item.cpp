/*
 * Shows a mission's progress and plays its star's animations. The row fills its texts and gauge
 * from the mission and passes the cleared state and animation calls on to its star. The star
 * remembers whether it is cleared, so that it can take up that look again when it is enabled.
 */
#include "app/widgets/mission_list_item.h"

#include <algorithm>
#include <utility>

#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

namespace {
constexpr const char* kClearedTrigger = "isOn";
constexpr const char* kShowTrigger = "show";
}  // namespace

void MissionIcon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MissionIcon>("MissionIcon")
      .Field("_animationController", &MissionIcon::_animationController)
      .Field("_isCleared", &MissionIcon::_isCleared);
}

// Passing false only changes the stored flag; no animation is started to take the cleared look
// away.
void MissionIcon::SetIsCleared(bool cleared) {
  _isCleared = cleared;
  if (cleared) ShowCleared();
}

void MissionIcon::ShowCleared() {
  if (UI::AnimationController* controller = _animationController.get())
    controller->AnimationStart(kClearedTrigger, nullptr, true);
}

void MissionIcon::OnEnable() {
  if (_isCleared) ShowCleared();
}

// Plays the clearing itself and leaves the stored flag alone, so SetIsCleared must be called for
// the star to stay cleared when shown again. With no controller bound the callback is not run.
void MissionIcon::ClearAnimation(Callback callback) {
  if (UI::AnimationController* controller = _animationController.get())
    controller->AnimationStart(kShowTrigger, std::move(callback), false);
}

void MissionIcon::SkipAnimation() {
  if (UI::AnimationController* controller = _animationController.get()) controller->SkipAnimationForce();
}

void MissionListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MissionListItem>("MissionListItem")
      .Field("_description", &MissionListItem::_description)
      .Field("_progressText", &MissionListItem::_progressText)
      .Field("_progressGuage", &MissionListItem::_progressGuage)
      .Field("_missionIcon", &MissionListItem::_missionIcon)
      .Field("_clearImage", &MissionListItem::_clearImage);
}

// The early return also prevents a division by zero. The result is not capped here: 3 of 4 gives
// 0.75, and 5 of 4 gives 1.25.
float MissionListItem::Progress(int value, int count) {
  if (value <= 0) return 1.0f;
  return static_cast<float>(count) / static_cast<float>(value);
}

void MissionListItem::Initialize(Logic::Mission& mission, int count, bool isAchieved) {
  if (Engine::Image* mark = _clearImage.get()) mark->gameObject()->SetActive(isAchieved);
  SetCleared(isAchieved);
  if (Engine::Text* text = _description.get()) text->text = mission.Description();
  // The shown count stops at the target, so 12 of 10 reads as 10 and 10, while the gauge below is
  // given the uncapped count.
  if (Engine::Text* text = _progressText.get())
    text->text = ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(
        MessageDefine::form_fraction, {std::min(mission.value, count), mission.value});
  if (Engine::Slider* gauge = _progressGuage.get()) gauge->SetValue(Progress(mission.value, count));
}

void MissionListItem::SetCleared(bool isAchieved) {
  if (MissionIcon* icon = _missionIcon.get()) icon->SetIsCleared(isAchieved);
}

void MissionListItem::ClearAnimation(MissionIcon::Callback callback) {
  if (MissionIcon* icon = _missionIcon.get()) icon->ClearAnimation(std::move(callback));
}

void MissionListItem::SkipAnimation() {
  if (MissionIcon* icon = _missionIcon.get()) icon->SkipAnimation();
}

}  // namespace Velmo::App
