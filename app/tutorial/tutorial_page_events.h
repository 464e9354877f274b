// Hands every page's in-animation end to the tutorial with the page's
// name. It lives at the top of the scene for the whole run; the app's
// start-up creates it.
#pragma once

#include "framework/scene/transition_events.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Tutorial {

class TutorialPageEvents : public Util::SingletonComponent<TutorialPageEvents>,
                           public Game::IPageSceneInAnimationFinishEventHandler {
 public:
  void OnInAnimationFinish(const Game::HandlerParam& param) override;
};

}  // namespace Velmo::Tutorial
