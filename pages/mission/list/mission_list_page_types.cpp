/*
 * Registers the mission list page, its two cell types and its balloon through each class's own
 * RegisterLayoutType, in one call.
 */
#include "pages/mission/list/mission_list_page_types.h"

#include "pages/mission/list/challenge_list_scene.h"

namespace Velmo::Pages::Mission {

void RegisterMissionListPageTypes() {
  ChallengeListScene::RegisterLayoutType();
  ChallengeListItem::RegisterLayoutType();
  ChallengeListLabelItem::RegisterLayoutType();
  ChallengeRemainingTimeBalloon::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Mission
