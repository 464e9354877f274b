// The missions of one lesson stage with the player's count of each and
// their cleared state, and the stage's mission rewards. A bundle popup
// ("initial/popup/lesson/lessonmissiondetailpopup") whose parameter is the
// stage; its button pops it.
#pragma once

#include <vector>

#include "app/shell/icon.h"
#include "app/widgets/mission_list_item.h"
#include "player/logic/lesson_stage.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Lesson {

class LessonMissionDetailPopup : public Engine::ComponentBase<LessonMissionDetailPopup, UI::PopupBase<Logic::Stage>> {
 public:
  std::vector<Engine::Handle<App::MissionListItem>> _missionItems;
  std::vector<Engine::Handle<App::MissionIcon>> _missionIcons;
  Engine::Handle<App::Icon> _rewardIconTemplate;
  Engine::Handle<Engine::GameObject> _rewardRow;

  static void RegisterLayoutType();
  void Initialize(Logic::Stage stage) override;
  // The reward icons made, in table order.
  const std::vector<Engine::Handle<App::Icon>>& rewardIcons() const { return _rewardIcons; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& item : _missionItems) item.Remap(map);
    for (auto& icon : _missionIcons) icon.Remap(map);
    _rewardIconTemplate.Remap(map);
    _rewardRow.Remap(map);
  }

 private:
  std::vector<Engine::Handle<App::Icon>> _rewardIcons;
};

// Opens nothing while the bundle popups are not ready.
void OpenLessonMissionDetailPopup(const Logic::Stage& stage);

}  // namespace Velmo::Pages::Lesson
