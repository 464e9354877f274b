// "deck/save", "deck/profile", "costume/change", "emblem/save" and
// "check/name" answered from the player store: saved decks are kept by
// deck number, another player's decks are read from that player's record,
// and a name check needs no player: it refuses (ValidationCheck false) a
// name holding a word of the master table "ngword".
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterSettingHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
