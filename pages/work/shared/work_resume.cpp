/*
 * Turns a running status record into the game page's start parameter, brings the locally saved
 * play into line with it, then clears the popups and changes the page. The saved play is settled
 * before the page opens.
 */
#include "pages/work/shared/work_resume.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/work_start_param.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

namespace {

constexpr const char* kGamePageName = "work/game/index";

// All four must match: the same work with another deck is a different play.
bool IsSamePlay(const App::WorkPlayData& saved, const WorkStartParam& param) {
  return saved.workId == param.workId && saved.deckNo == param.deckNo && saved.eventId == param.eventId &&
         saved.isEncore == param.isEncore;
}

}  // namespace

void ResumeWorkPlay(std::int32_t eventId, bool isEncore, const Logic::BaseWorkStatus& running,
                    bool teamAttributeForNone) {
  const ::DTO::DTOWork row = Logic::Work::GetDTOWorkMaster(running.WorkId(), eventId, isEncore);
  auto param = std::make_shared<WorkStartParam>();
  param->eventId = eventId;
  param->isEncore = isEncore;
  param->deckNo = running.deckNo;
  param->workId = running.WorkId();
  param->usedAp = running.usedAp;
  param->attribute = row.attribute;
  // The row's own attribute wins. The team's replaces only a 0, which stays when no deck is found.
  if (param->attribute == 0 && teamAttributeForNone) {
    if (std::shared_ptr<Player::WorkDeck> deck = Player::UserData::GetWorkDeck(running.deckNo, eventId))
      param->attribute = static_cast<std::int32_t>(deck->GetHighestParamAttribute());
  }
  param->boost = Logic::GetApBoostValue(running.usedAp);
  param->skip = false;
  param->level = Logic::GetNextWorkLevel(running.WorkId(), eventId, isEncore);
  // The saved play is looked up by event id alone, so it may belong to another work. A missing one
  // is created and stored; a foreign one is emptied in place.
  std::shared_ptr<App::WorkPlayData> saved = App::AppliSaveData::GetWorkPlayData(eventId);
  if (!saved) {
    saved = std::make_shared<App::WorkPlayData>();
    App::AppliSaveData::SetWorkPlayData(eventId, saved);
  } else if (!IsSamePlay(*saved, *param)) {
    *saved = App::WorkPlayData{};
  }
  // Runs for a new, an emptied and a kept play alike.
  SetStageInfo(*saved, *param);
  UI::PopupManager::instance().Clear();
  Game::AppliSceneManager::instance().ChangePageScene(kGamePageName, param);
}

}  // namespace Velmo::Pages::Work
