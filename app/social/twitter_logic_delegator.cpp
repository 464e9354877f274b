#include "app/social/twitter_logic_delegator.h"

#include "app/shell/twitter.h"
#include "engine/core/game_object.h"

namespace Velmo::App {

void TwitterLogicDelegator::UseDelegator() { Twitter::SetUpLoginHandler(gameObject()->name()); }

void TwitterLogicDelegator::OnFinishedLogin(const std::string& callbackUrl) {
  if (!_logic) return;
  // The logic stays alive with its routine even if it is replaced meanwhile.
  std::shared_ptr<TwitterLogic> logic = _logic;
  StartRoutine([](std::shared_ptr<TwitterLogic> held, std::string url) -> Engine::Routine {
    co_await held->OnFinishedLogin(std::move(url));
  }(std::move(logic), callbackUrl));
}

}  // namespace Velmo::App
