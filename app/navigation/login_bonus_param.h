// The parameter of the login bonus page "loginbonus": the login record of
// the day's login answer, whose bonus list names each bonus granted now
// with the player's day in it. The home page builds it when the answer
// carries rewards and a login record, with the mask "not_change", and
// opens the page with it as an outing.
#pragma once

#include <memory>

#include "net/endpoints/user_login_request.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class LoginBonusParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "loginbonus";

  // Absent when the caller had none; the page then goes on to the home page.
  std::shared_ptr<API::UserLoginRequest::Login> Login;

  // The home page's parameter for a login answer: none unless the answer
  // holds at least one reward and a login record.
  static std::shared_ptr<LoginBonusParam> FromLoginAnswer(const API::UserLogin::Response& answer) {
    if (!answer.Reward || answer.Reward->empty() || !answer.User.Login) return nullptr;
    auto param = std::make_shared<LoginBonusParam>();
    param->Login = std::make_shared<API::UserLoginRequest::Login>(*answer.User.Login);
    param->changeSceneMask = "not_change";
    return param;
  }
};

}  // namespace Velmo::App
