// The layout types of the campaign lottery result page and of its
// animation contents, registered by the app's start-up.
#pragma once

namespace Velmo::Pages::Campaign {

void RegisterCampaignLotteryAnimationPageTypes();

}  // namespace Velmo::Pages::Campaign
