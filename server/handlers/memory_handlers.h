// The memory endpoints of the local server: what the player views or reads
// is marked in the memory tables of the record (a memory card's view time,
// the read bits of movies, voices and card stories, the last story read of
// the main and character stories) and the changed rows are answered in the
// reward form. Story starts change nothing.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterMemoryHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
