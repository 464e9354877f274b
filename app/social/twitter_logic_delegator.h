// TwitterLogicDelegator: the scene object that receives the Twitter
// sign-in callback from the platform's listener and hands it to the Twitter
// logic waiting for it (the one the campaign popup's opener set), as a
// routine on this component. A callback with no logic set is dropped.
#pragma once

#include <memory>
#include <string>

#include "app/social/twitter_logic.h"
#include "engine/core/routine.h"
#include "engine/web/twitter_login_listener.h"
#include "framework/util/singleton_component.h"

namespace Velmo::App {

class TwitterLogicDelegator : public Util::SingletonComponent<TwitterLogicDelegator>, public Engine::IOnFinishedLogin {
 public:
  const std::shared_ptr<TwitterLogic>& Logic() const { return _logic; }
  void SetLogic(std::shared_ptr<TwitterLogic> logic) { _logic = std::move(logic); }

  // Names this object to the listener as the receiver of the callback.
  void UseDelegator();
  void OnFinishedLogin(const std::string& callbackUrl) override;

 private:
  std::shared_ptr<TwitterLogic> _logic;
};

}  // namespace Velmo::App
