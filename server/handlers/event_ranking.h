// The player ranking of one event, from every player the server keeps who
// has that event's module: ranked by event points, highest first (equal
// points share a rank), as the "Ranking" record of the event module
// carries it: the caller's own score and one page of ranked players.
#pragma once

#include "server/player_context.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <string_view>

namespace Velmo::Server {

inline constexpr std::int64_t kRankingPageSize = 20;

struct RankingAsk {
  std::string_view moduleKey;  // the event module in each player's state
  std::int64_t eventId = 0;
  bool aroundMine = false;  // the page holding the caller's rank
  std::int64_t page = 1;    // otherwise this page (from 1)
  std::int64_t scheduleId = 0;
};

boost::json::object PlayerRanking(PlayerContext& context, const RankingAsk& ask);

// The guild ranking of one event, as the module's guild record carries it:
// every guild a stored player leads, ranked by the sum of its members'
// event points (equal sums share a rank). The caller's own guild comes
// first as a row of its own, then the page asked for (`page` from 1, or
// the page holding the caller's guild when `aroundMine`).
boost::json::array GuildRanking(PlayerContext& context, const RankingAsk& ask);

// The event points of a player's module of the event.
std::int64_t EventPointOf(const boost::json::object& module);

// A player's module of the event in a stored state; null when none.
const boost::json::object* EventModuleOf(const boost::json::object& state, std::string_view moduleKey,
                                         std::int64_t eventId);
// The first guild summary of a module's guild record (the player's own
// guild); null without a module or a guild.
const boost::json::object* OwnGuildInfo(const boost::json::object* module);

}  // namespace Velmo::Server
