// The layout types of the campaign page and of the contents it loads,
// registered by the app's start-up.
#pragma once

namespace Velmo::Pages::Campaign {

void RegisterCampaignTopPageTypes();

}  // namespace Velmo::Pages::Campaign
