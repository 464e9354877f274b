// The guild lists of an event over the players the server keeps: the
// applications and invitations between players and guilds, the caller's
// friends in the event and the player searches of a guild looking for
// members. An application or invitation is kept with the player it
// concerns, under "guildAsks", until it is withdrawn or refused.
#pragma once

#include "server/player_context.h"

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <string_view>

namespace Velmo::Server {

struct GuildListAsk {
  std::string_view moduleKey;
  std::int64_t eventId = 0;
  std::string_view list;  // the request path past "guild/"
  const boost::json::value& post;
};

// The member rows of "list/apply", "list/invite" (of the posted guild),
// "list/friend", "user/search/id" and "user/search/name" (the posted value).
boost::json::array GuildPlayerRows(PlayerContext& context, const GuildListAsk& ask);

// The guild rows of "user/list/apply" and "user/list/invite": the guilds
// the caller applied to, or that invited the caller.
boost::json::array GuildsAskingCaller(PlayerContext& context, const GuildListAsk& ask);

// Whether a player's record holds an application ("apply") or an
// invitation ("invite") between it and the guild.
bool HasGuildAsk(const boost::json::object& state, std::int64_t eventId, std::int64_t guildId, std::string_view side);
// Drops every application and invitation of a player's record for the
// event: a player who joins a guild asks nothing more.
void DropGuildAsks(boost::json::object& state, std::int64_t eventId);

// Keeps or drops an application or invitation for "apply", "user/cancel",
// "invite", "cancel", "reject" and "user/reject"; other paths change nothing.
void KeepGuildAsk(PlayerContext& context, const GuildListAsk& ask);

}  // namespace Velmo::Server
