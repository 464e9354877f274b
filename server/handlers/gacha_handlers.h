// The gacha endpoints of the local server: the gachas of the master tables
// with the player's draw counts, and a draw that takes the price of its
// draw option (diamonds, a ticket or friend points), draws from the
// option's bundles by their odds with the server's dice, counts the draw
// and writes the diamond history.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterGachaHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

// The draw option `detailId` of the gacha `gachaId`; null when either is
// missing.
const boost::json::object* FindGachaDetail(const MasterTables& masters, std::int64_t gachaId, std::int64_t detailId);
// Draws the option's cards (its `times`, the last of several from its
// special bundle) and grants them; false when a bundle holds no cards.
bool DrawGachaRewards(const MasterTables& masters, OutcomeRandom& outcomes, const boost::json::object& detail,
                      bool isPaid, PlayerContext& context, boost::json::object& answerUser,
                      boost::json::array& rewards);

}  // namespace Velmo::Server
