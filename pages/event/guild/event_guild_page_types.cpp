/*
 * Puts the guild page's components into the layout registry: header and rows first, then the tabs,
 * then the page scene. Each type supplies its own name and field list in its static
 * RegisterLayoutType, and the one function here calls them in turn, so a component added to the
 * page needs both that method and a call here. Nothing is kept or returned.
 */
#include "pages/event/guild/event_guild_page_types.h"

#include "pages/event/guild/event_tvr_guild_board_component.h"
#include "pages/event/guild/event_tvr_guild_build_component.h"
#include "pages/event/guild/event_tvr_guild_guild_lists.h"
#include "pages/event/guild/event_tvr_guild_header.h"
#include "pages/event/guild/event_tvr_guild_list_item.h"
#include "pages/event/guild/event_tvr_guild_player_lists.h"
#include "pages/event/guild/event_tvr_guild_scene.h"

namespace Velmo::Pages::Guild {

void RegisterEventGuildPageTypes() {
  EventTvrGuildHeader::RegisterLayoutType();
  EventTvrGuildGuildListItem::RegisterLayoutType();
  EventTvrGuildPlayerListItem::RegisterLayoutType();
  EventTvrGuildBoardListPlayerMessageItem::RegisterLayoutType();
  EventTvrGuildBuildGuildComponent::RegisterLayoutType();
  EventTvrGuildApplyingGuildsComponent::RegisterLayoutType();
  EventTvrGuildInvitedGuildsComponent::RegisterLayoutType();
  EventTvrGuildSearchGuildsComponent::RegisterLayoutType();
  EventTvrGuildPlayersComponent::RegisterLayoutType();
  EventTvrGuildAppliedPlayersComponent::RegisterLayoutType();
  EventTvrGuildInvitingPlayersComponent::RegisterLayoutType();
  EventTvrGuildSearchPlayersComponent::RegisterLayoutType();
  EventTvrGuildBoardComponent::RegisterLayoutType();
  EventTvrGuildScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Guild
