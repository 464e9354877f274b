// The character stories' unlocks on the local server: a member's story
// opens once the member's level (from its experience and the member's
// level table) reaches the story's level. The mark is kept per member and
// player gender ("unlockedMasterId", "readMasterId"), as a high-water mark
// over the member's story rows, which run 1, 2, 3 in reading order.
#pragma once

#include <cstdint>

#include "server/handlers/handler_json.h"
#include "server/master_tables.h"

namespace Velmo::Server::MemoryStoryUnlocks {

namespace json = boost::json;

// 1 without experience; else the last level row reached, capped by the
// member's level limit.
std::int64_t CharaLevel(const MasterTables& masters, std::int64_t charaId, std::int64_t experience);
// The member's mark of the gender, made (nothing unlocked or read) when
// there is none.
json::object& Mark(json::object& user, std::int64_t charaId, std::int64_t gender);
// Moves the member's mark in the player's gender up to the last story whose
// level the member has reached; a changed mark is added to the answer's
// "Memory"/"Story"/"Chara".
void Unlock(const MasterTables& masters, json::object& user, std::int64_t charaId, json::object& answerUser);

}  // namespace Velmo::Server::MemoryStoryUnlocks
