// The campaign endpoints answered from the player store and the campaign
// fixture: the challenge board and the campaign missions of the player's
// record, freebie counters, retweet, SNS and voting campaigns. Rewards add
// free currency to the stored record and come back as its changed rows.
#pragma once

#include "server/handler_registry.h"

#include <string>

namespace Velmo::Server {

// An unreadable fixture leaves the offers empty; `error` then says why.
void RegisterCampaignHandlers(HandlerRegistry& registry, const std::string& fixtureFile, std::string* error = nullptr);

}  // namespace Velmo::Server
