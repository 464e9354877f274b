/*
 * Hands the folder's registration call on to the page's own RegisterLayoutType.
 */
#include "pages/mission/beginner/mission_beginner_page_types.h"

#include "pages/mission/beginner/challenge_beginner_scene.h"

namespace Velmo::Pages::Mission {

void RegisterMissionBeginnerPageTypes() { ChallengeBeginnerScene::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Mission
