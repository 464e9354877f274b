// The guild point rewards of a Tvr event ("event/tvr/guild/point/reward/
// content", ".../receive", ".../lump"): the guild's members' event points
// together unlock the event's team point rewards ("team/point/reward") in
// the order of their ids; between the close of the guild term and the end
// of the event each member receives the unlocked ones, one or all at once.
// The player's received rewards are kept as bit sets of sixty ids per
// group in the module's "User.Guild.Point.Reward"; the guild's unlock is
// answered in "Misc.Guild.Point.Reward". A reward received already is
// answered again without paying it twice; a reward not unlocked, outside
// the window or without a guild is refused.
#pragma once

#include <cstdint>
#include <utility>

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

// The group (from 1) and the bit (0..59) of a team point reward id (from 1).
std::pair<std::int64_t, std::int64_t> GuildRewardBit(std::int64_t rewardId);

void RegisterEventGuildRewardHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
