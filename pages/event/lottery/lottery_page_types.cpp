/*
 * Registers the layout types of the two lottery scenes and of the two result contents in one call,
 * so a new content type needs its line here.
 */
#include "pages/event/lottery/lottery_page_types.h"

#include "pages/event/lottery/event_lottery_animation_scene.h"
#include "pages/event/lottery/event_lottery_result_scene.h"
#include "pages/event/lottery/lottery_result_contents.h"

namespace Velmo::Pages::EventLottery {

void RegisterLotteryPageTypes() {
  EventLotteryAnimationScene::RegisterLayoutType();
  EventLotteryResultConfirmScene::RegisterLayoutType();
  DvrUIContentContainer::RegisterLayoutType();
  PrdUIContentContainer::RegisterLayoutType();
}

}  // namespace Velmo::Pages::EventLottery
