/*
 * Gathers the layout registrations of the ranking page in one call, so that its layouts can name
 * these component types.
 */
#include "pages/event/ranking/event_ranking_page_types.h"

#include "pages/event/ranking/event_ranking_container.h"
#include "pages/event/ranking/event_ranking_rank_item.h"
#include "pages/event/ranking/event_ranking_scene.h"
#include "pages/event/ranking/pvr_point_reward_component.h"
#include "pages/event/ranking/pvr_ranking_component.h"
#include "pages/event/ranking/pvr_ranking_reward_component.h"
#include "pages/event/ranking/ssp_personal_ranking_component.h"
#include "pages/event/ranking/tvr_guild_point_reward_component.h"
#include "pages/event/ranking/tvr_guild_ranking_component.h"

namespace Velmo::Pages::Event {

// This has to run before the page's layouts are read: EventRankingScene, for one, looks for an
// EventRankingContainer on the object it instantiates. A new component type used by these layouts
// needs its call here too. Some registered types, such as EventRankingPointRewardItem, have no
// include of their own name above.
void RegisterEventRankingPageTypes() {
  EventRankingScene::RegisterLayoutType();
  EventRankingContainer::RegisterLayoutType();
  PvrRankingComponent::RegisterLayoutType();
  PvrPointRewardComponent::RegisterLayoutType();
  EventRankingRankItem::RegisterLayoutType();
  EventRankingPointRewardItem::RegisterLayoutType();
  PvrRankingRewardComponent::RegisterLayoutType();
  EventRankingRankRewardItem::RegisterLayoutType();
  TvrGuildPointRewardComponent::RegisterLayoutType();
  TvrGuildRankingComponent::RegisterLayoutType();
  SspMineRankApiDataWrapper::RegisterLayoutType();
  SspPersonalRankingComponent::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Event
