// The account link endpoints of the local server. A transfer code and its
// password (kept as a salted hash beside the record) or a social account
// is attached to a player; a get shows the account a code or social id
// names, and a transfer hands its player id and common key, masked with
// the request's GUID, to the calling device. A wrong code or password and
// an unknown social account are refused with a message code.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterAccountLinkHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
