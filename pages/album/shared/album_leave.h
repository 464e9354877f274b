// The album pages' way out of a request that failed: once the error
// policy's popups are closed, the page before (the home page when there is
// no history), so the player is never left on a page that waits for ever.
#pragma once

#include "engine/core/routine.h"

namespace Velmo::Pages::Album {

Engine::Routine LeaveWhenPopupsClose();

}  // namespace Velmo::Pages::Album
