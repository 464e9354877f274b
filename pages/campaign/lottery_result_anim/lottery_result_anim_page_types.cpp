/*
 * Enters the result page and the freebie content in the component registry, which must happen
 * before a layout naming them is read.
 */
#include "pages/campaign/lottery_result_anim/lottery_result_anim_page_types.h"

#include "pages/campaign/lottery_result_anim/campaign_animation_content.h"
#include "pages/campaign/lottery_result_anim/campaign_lottery_animation_scene.h"

namespace Velmo::Pages::Campaign {

void RegisterCampaignLotteryAnimationPageTypes() {
  CampaignLotteryAnimationScene::RegisterLayoutType();
  CampaignFreebieAnimationContent::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Campaign
