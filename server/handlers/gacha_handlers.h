// The gacha endpoints of the local server: the gachas of the master tables
// with the player's draw counts, and a draw by the rules the gacha page
// keeps: only within the gacha's term (a beginner gacha ends its number of
// days after the tutorial), only while its draw option has draws left
// (per game day for a daily one; a step gacha's steps in order), only with
// room in the card box (not for friend points), paid in the kind the
// option allows (diamonds, paid ones only where it says so; an unexpired
// ticket; friend points), drawn from the option's bundles by their odds
// with the server's dice, counted, and written to the diamond history.
// The tutorial's gacha draws only in the tutorial, through its own
// endpoint, once.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterGachaHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

// The draw option `detailId` of the gacha `gachaId`; null when either is
// missing.
const boost::json::object* FindGachaDetail(const MasterTables& masters, std::int64_t gachaId, std::int64_t detailId);
// The gacha row's kind as the client reads its type text: "beginner",
// "friend", "step", "tutorial", or "common" for any other text.
std::string GachaKind(const boost::json::object& gacha);

// One reward row of a bundle, drawn as the odds popup shows the odds: a
// rarity by its rate (among the rarities that have rewards), then one of
// that rarity's rewards by its pickup multiplier. Null when the bundle has
// no reward that can be drawn.
const boost::json::object* DrawFromBundle(const MasterTables& masters, OutcomeRandom& outcomes, std::int64_t bundleId);

// Draws the option's cards (its `times`, the last of several from its
// special bundle) and grants them; false when a bundle holds nothing to
// draw.
bool DrawGachaRewards(const MasterTables& masters, OutcomeRandom& outcomes, const boost::json::object& detail,
                      bool isPaid, PlayerContext& context, boost::json::object& answerUser,
                      boost::json::array& rewards);

}  // namespace Velmo::Server
