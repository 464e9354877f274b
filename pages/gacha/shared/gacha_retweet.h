// The retweet offer of a ticket gacha: a player without the gacha's ticket
// may retweet the gacha's campaign tweet (signing in to Twitter first when
// the client holds no access token) and receives the campaign's reward,
// then comes back to the gacha page at that gacha.
#pragma once

#include <functional>

#include "player/logic/gacha_rules.h"

namespace Velmo::Pages::Gacha {

// The gacha runs a retweet campaign whose reward the player has not taken
// and the entry's ticket is missing.
bool OffersRetweetTicket(const Logic::Gacha& entry);
// The offer (clears the popups first); its cancel runs `onCancel`, then
// closes the offer.
void OpenReTweetGetGachaTicketPopup(const Logic::Gacha& entry, std::function<void()> onCancel);

}  // namespace Velmo::Pages::Gacha
