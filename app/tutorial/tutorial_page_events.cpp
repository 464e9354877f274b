/*
 * Forwards the page name of each event unfiltered, since TutorialManager itself ignores a page the
 * held stage does not wait for.
 */
#include "app/tutorial/tutorial_page_events.h"

#include "app/tutorial/tutorial_manager.h"

namespace Velmo::Tutorial {

void TutorialPageEvents::OnInAnimationFinish(const Game::HandlerParam& param) {
  TutorialManager::instance().OnInAnimationFinish(param.nextSceneName());
}

}  // namespace Velmo::Tutorial
