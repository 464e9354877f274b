// The local server's mission counters: what the player does moves the
// missions of its content type on. A finished lesson or work, a gacha draw,
// a card enhancement, a finished story and the first login of a game day
// each add one to every plain mission (common, daily, beginner) of that
// type and to the missions of that type of every event playable now; the
// player's level is the value of the level missions. A mission's reached
// step is the highest step whose target its value meets.
//
// Daily missions start again when the game day turns (at the reset hour of
// the constants table): a daily record last moved on an earlier game day
// reads as all zero before it is counted, answered or claimed, so a step
// received yesterday can be reached and paid again today, once.
//
// Only an answer that changed the player's record counts: an end sent
// again and answered as the first one was is not a second lesson. The
// counting wraps the handlers already registered for those paths and for
// the mission info and claim, so it is installed after them.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Server {

void RegisterMissionCounting(HandlerRegistry& registry, const MasterTables& masters);

namespace Missions {

// Adds `count` to the missions of `contentType` in the player's record and
// in the playable events' modules of `context`, at `context.serverTime`.
void Count(const MasterTables& masters, PlayerContext& context, std::string_view contentType, std::int64_t count);

// Sets the daily records of the player and of its event modules that were
// last moved on an earlier game day back to zero.
void ResetStaleDailies(const MasterTables& masters, PlayerContext& context);

}  // namespace Missions

}  // namespace Velmo::Server
