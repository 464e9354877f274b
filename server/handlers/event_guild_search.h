// The guild searches of an event, over the guilds of every player the
// server keeps: a guild lives in its leader's module of the event. A
// search answers the guilds that match, never the caller's own.
#pragma once

#include "server/player_context.h"

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmo::Server {

inline constexpr std::size_t kGuildSearchLimit = 20;

// Every guild of the event, the caller's (from its copy of this request)
// first: a guild lives in its leader's module.
std::vector<boost::json::object> EventGuilds(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId);

// A guild summary as the lists show it: with its leader's nickname and the
// number of members its leader's record holds now.
boost::json::object ListedGuild(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId,
                                const boost::json::object& summary);

// What a search path asks: "search/id", "search/name", "search/policy" or
// "search/recommend" with its post.
boost::json::array SearchGuilds(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId,
                                std::string_view search, const boost::json::value& post);

// The players a guild may invite: every player the server keeps with the
// event's module and no guild in it, the caller left out, as guild member
// rows (not joined).
boost::json::array GuildlessPlayers(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId);

// An id no guild of the event has yet, from eventId * 100 + 1 on.
std::int64_t NextGuildId(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId);

}  // namespace Velmo::Server
