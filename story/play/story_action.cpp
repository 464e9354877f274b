#include "story/play/story_action.h"

namespace Velmo::Game::Story {

Engine::Routine FinishedRoutine() { co_return; }

// By value, as every override takes it: the overrides are coroutines, which
// must own what they keep across their suspensions.
Engine::Routine IActionController::PrefareResources(
    ErrorCallback /*onError*/) {  // NOLINT(performance-unnecessary-value-param)
  return FinishedRoutine();
}

}  // namespace Velmo::Game::Story
