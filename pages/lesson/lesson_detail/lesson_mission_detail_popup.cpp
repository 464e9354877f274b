/*
 * Fills the mission popup from a stage and opens it. OpenLessonMissionDetailPopup creates the
 * popup with the stage as its parameter, gives it a callback that pops it and pushes it.
 * Initialize then owns its copy of the stage, from which it fills the fixed mission rows and
 * builds one icon per reward.
 */
#include "pages/lesson/lesson_detail/lesson_mission_detail_popup.h"

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

void LessonMissionDetailPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonMissionDetailPopup>("LessonMissionDetailPopup")
      .Field("_missionItems", &LessonMissionDetailPopup::_missionItems)
      .Field("_missionIcons", &LessonMissionDetailPopup::_missionIcons)
      .Field("_rewardIconTemplate", &LessonMissionDetailPopup::_rewardIconTemplate)
      .Field("_rewardRow", &LessonMissionDetailPopup::_rewardRow);
}

void LessonMissionDetailPopup::Initialize(Logic::Stage stage) {
  std::vector<Logic::Mission>& missions = stage.Missions();
  for (std::size_t i = 0; i < _missionItems.size(); ++i) {
    App::MissionListItem* row = _missionItems[i].get();
    // Rows and icons are separate layout lists, so the icon list may be shorter. With 3 rows and 2
    // missions, the third row and its icon are hidden.
    App::MissionIcon* icon = i < _missionIcons.size() ? _missionIcons[i].get() : nullptr;
    const bool used = i < missions.size();
    if (row) row->gameObject()->SetActive(used);
    if (icon) icon->gameObject()->SetActive(used);
    if (!used) continue;
    const auto index = static_cast<std::int32_t>(i);
    const bool cleared = stage.IsClearedMission(index);
    if (row) row->Initialize(missions[i], stage.MissionClearCount(index), cleared);
    if (icon) icon->SetIsCleared(cleared);
  }
  const std::int32_t group = stage.Master().rewardGroupId;
  App::Icon* model = _rewardIconTemplate.get();
  Engine::GameObject* row = _rewardRow.get();
  // The missions above are already shown; only the rewards need the template, the row and a
  // running engine.
  if (!model || !row || !Engine::Runtime::HasCurrent()) return;
  for (const auto& entry : Game::MasterDataAccessor::rewardGroup().All()) {
    if (entry.groupId != group) continue;
    const ::DTO::DTOReward reward = Game::MasterDataAccessor::reward().Find(entry.rewardId);
    // An id below 1 means the reward table has no such entry.
    if (reward.id < 1) continue;
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*model->gameObject(), row);
    auto* icon = copy ? copy->GetComponent<App::Icon>() : nullptr;
    if (!icon) continue;
    // The copy is switched on explicitly, so the template itself can stay hidden in the layout.
    copy->SetActive(true);
    icon->Create(reward.rewardTypeId, reward.masterId, reward.quantity);
    _rewardIcons.emplace_back(icon);
  }
}

void OpenLessonMissionDetailPopup(const Logic::Stage& stage) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup =
      popups.factory().Create<LessonMissionDetailPopup>("LessonMissionDetailPopup", popups.gameObject(), stage);
  // Creation can fail; nothing is pushed then.
  if (!popup) return;
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); });
  popups.Push(popup);
}

}  // namespace Velmo::Pages::Lesson
