// The prize lotteries and the winner's application, by the game's rules
// from the master tables: a lottery of the lottery table is drawn once per
// player (a holder of its preferential item always wins, a winner of the
// lottery it must not duplicate never does, anyone else by the chance of
// constant kLotteryWinChanceConstant in percent), its result answered in
// the module of its event's kind; an application is checked field by field
// with the form's codes and kept only for a lottery the player won, within
// its application term (else result 1800). The post-code and street
// look-ups read the address table of the prize fixture ("Address").
// The home notice gains a banner for each lottery in its term, leading to
// its result. Lotteries and addresses the tables lack fall to the handlers
// registered before (the fixture's). No personal value is logged here.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

#include <string>

namespace Velmo::Server {

inline constexpr std::int64_t kLotteryWinChanceConstant = 9101;
inline constexpr std::int32_t kOutsideApplicationTerm = 1800;

// Registered after RegisterPrizeHandlers, whose answers it falls back to.
void RegisterPrizeRules(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters,
                        const std::string& addressFile);

}  // namespace Velmo::Server
