// The account link endpoints of the local server. A transfer code and its
// password (kept as a salted, stretched verifier beside the record; the
// record itself shows only a random marker) or a social account
// is attached to a player; a get shows the account a code or social id
// names, and a transfer hands its player id and common key, masked with
// the request's GUID, to the calling device. A wrong code or password and
// an unknown social account are refused with a message code. Every call
// that names a social id (connect, get, transfer) must carry an identity
// token the sign-in service issued for it; one without is refused.
#pragma once

#include "server/handler_registry.h"
#include "server/player_store.h"
#include "server/social_sign_in.h"

namespace Velmo::Server {

// The handlers keep a reference to the sign-in service: it must outlive them.
void RegisterAccountLinkHandlers(HandlerRegistry& registry, const SocialSignIn& signIn);

// A player of an older state file whose password was kept as a plain hash:
// the hash is stretched into a salted verifier and the record's marker
// replaced, so nothing derived from the password is answered any more.
// True when the player was changed.
bool UpgradeStoredLinkPassword(Player& player);

}  // namespace Velmo::Server
