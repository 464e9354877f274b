// The player ranking of one event, from every player the server keeps who
// has taken part in that event and from the content set's rivals: ranked by
// event points, highest first. Equal points share a rank and the next rank
// skips (100, 90, 90, 80 rank 1, 2, 2, 4); players of one rank are listed
// by player id. A term's ranking (a term event's `scheduleId`) ranks the
// players who earned points in that term by them. The ranking is carried as the "Ranking" record of the event
// module: the caller's own score and the ranked players asked for (the
// stretch around the caller's rank, or every rank of one ranking-reward
// range).
#pragma once

#include "server/player_context.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server {

inline constexpr std::int64_t kRankingPageSize = 20;
// The ranks above and below the caller's in the stretch around it.
inline constexpr std::int64_t kRankingStretch = 10;

// A player of the content set who takes part in an event without a client
// (server/fixtures/event_rivals.json).
struct EventRival {
  std::int64_t eventId = 0;
  std::string playerId;
  std::int64_t point = 0;
  boost::json::object user;  // nickName, level, profileFavoriteCardId, profileFavoriteCardExceed
};

// The ranks of one ranking-reward range, both ends included.
struct RankRange {
  std::int64_t startRank = 0;
  std::int64_t endRank = 0;
};

struct RankingAsk {
  std::string_view moduleKey;  // the event module in each player's state
  std::int64_t eventId = 0;
  bool aroundMine = false;  // the stretch around the caller's rank
  std::int64_t page = 1;    // otherwise this page of kRankingPageSize (from 1)
  std::int64_t scheduleId = 0;
  std::optional<RankRange> range;  // otherwise, when set, the ranks of this range
  const std::vector<EventRival>* rivals = nullptr;
};

boost::json::object PlayerRanking(PlayerContext& context, const RankingAsk& ask);

// The guild ranking of one event, as the module's guild record carries it:
// every guild a stored player leads, ranked by the sum of its members'
// event points (equal sums share a rank). The caller's own guild comes
// first as a row of its own, then the page asked for (`page` from 1, or
// the page holding the caller's guild when `aroundMine`).
boost::json::array GuildRanking(PlayerContext& context, const RankingAsk& ask);

// The sum of the event points of the guild's members among the stored
// players (the caller's from its copy of this request).
std::int64_t GuildPointOf(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId,
                          std::int64_t guildId);

// The event points of a player's module of the event: its first total, or
// the total of one term (0 when the module has none for it).
std::int64_t EventPointOf(const boost::json::object& module, std::int64_t scheduleId = 0);

// A player's module of the event in a stored state; null when none.
const boost::json::object* EventModuleOf(const boost::json::object& state, std::string_view moduleKey,
                                         std::int64_t eventId);
// The first guild summary of a module's guild record (the player's own
// guild); null without a module or a guild.
const boost::json::object* OwnGuildInfo(const boost::json::object* module);

}  // namespace Velmo::Server
