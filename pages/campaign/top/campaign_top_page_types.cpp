/*
 * Forwards start-up's single call to both registrations, so a further content type needs its own
 * line added here.
 */
#include "pages/campaign/top/campaign_top_page_types.h"

#include "pages/campaign/top/campaign_privilege_movie_ui_content.h"
#include "pages/campaign/top/campaign_top_scene.h"

namespace Velmo::Pages::Campaign {

void RegisterCampaignTopPageTypes() {
  CampaignTopScene::RegisterLayoutType();
  CampaignPrivilegeMovieUiContent::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Campaign
