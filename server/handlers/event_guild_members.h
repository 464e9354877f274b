// The guilds of the guild events the content's schedule holds, kept for
// every player the server holds: a guild lives in its leader's module of
// the event (its summary, its member list and its board), and each member
// keeps a copy of the summary as its own guild. The handlers keep the
// event's rules: guilds are built, joined, left and changed only in the
// event's guild term; a player is in one guild at most; a guild holds at
// most the member limit of the constants; only the leader edits, admits,
// dismisses and disbands, and the leader leaves only by disbanding.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

// Replaces the answers of the guild endpoints for the events of the
// schedule; an event it lacks keeps the earlier answers.
void RegisterEventGuildHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
