#include "story/play/story_action.h"

namespace Velmo::Game::Story {

Engine::Routine FinishedRoutine() { co_return; }

Engine::Routine IActionController::PrefareResources(ErrorCallback /*onError*/) { return FinishedRoutine(); }

}  // namespace Velmo::Game::Story
