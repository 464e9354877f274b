// The waits of the home page's entry popup chain. A step that opened a
// popup waits for the popup's own close action; it also ends when the
// popup stack empties (a button that closes the popup without running the
// action) and, when no popup came at all within the bound (an opener that
// opened nothing), at the bound.
#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace Velmo::Pages::Home {

Engine::Routine WaitPopupClosed(std::shared_ptr<bool> closed, double boundSeconds);
// Until the popup stack is empty (the player's own choice; no bound).
Engine::Routine WaitNoPopupOpen();

}  // namespace Velmo::Pages::Home
