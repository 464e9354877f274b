// The personal ranking endpoints of the events ("event/ranking/content/
// mine" and ".../range", on the common path and each kind's): the ranking
// of the posted event over every stored player who took part and the
// content set's rivals (the fixture file), answered in the event state and
// never stored. The range request's `page` names a row of the event's
// ranking-reward table ("ranking/reward", by term for a term event's
// `scheduleId`) whose ranks it lists; a row the table lacks lists nobody.
// An event of no kind, or of the kind without a ranking (Mcp), is refused.
// The guild point rewards of the ranking page register with them
// (event_ranking_guild_rewards.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/handler_registry.h"
#include "server/handlers/event_ranking.h"
#include "server/master_tables.h"

namespace Velmo::Server {

// The rivals of the fixture file ({"Rivals": [{eventId, playerId, point,
// nickName, level, profileFavoriteCardId, profileFavoriteCardExceed}]});
// rows without an event id or a player id are skipped, and a missing or
// unreadable file gives none (with `error` set).
std::vector<EventRival> LoadEventRivals(const std::string& file, std::string* error = nullptr);

using EventRivals = std::shared_ptr<const std::vector<EventRival>>;

void RegisterEventRankingHandlers(HandlerRegistry& registry, const MasterTables& masters, const EventRivals& rivals);

}  // namespace Velmo::Server
