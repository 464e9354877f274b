// The guild ranking tab of a guild event: the guilds ranked by their
// members' points, the stretch around the player's guild (filter 0) or the
// guilds of one range; the player's guild is highlighted when the page's
// snapshot holds a guild and it is that one.
#pragma once

#include "pages/event/ranking/pvr_ranking_component.h"

namespace Velmo::Pages::Event {

class TvrGuildRankingComponent : public Engine::ComponentBase<TvrGuildRankingComponent, PvrRankingComponent> {
 public:
  bool HasJoinGuild() const { return Snapshot().myGuildInfo.id > 0; }
  void FilterRankingApiCall(std::int32_t filter) override;
  void CreateRankingList(const Logic::Event& event) override;

  static void RegisterLayoutType();
};

}  // namespace Velmo::Pages::Event
