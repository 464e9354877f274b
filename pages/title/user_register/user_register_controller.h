// The registration page "page/user_register/index" (built into the app):
// the title opens it when no account is stored and the terms are agreed.
// It opens the registration popup at once; a press cleans and cuts the
// names, lets the server check them, asks for confirmation, registers the
// player, stores the names and the gender, and starts the login, which
// goes on to the tutorial or the home page.
#pragma once

#include <cstdint>
#include <string>

#include "framework/scene/scene_root.h"

namespace Velmo::Pages::Title {

class UserRegisterController : public Engine::ComponentBase<UserRegisterController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageTemplate = "page/user_register/index/MainContent";

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  static void RegisterUser(const std::string& lastName, const std::string& firstName, const std::string& nickName,
                           std::int32_t gender);
  static void OpenConfirmPopup(const std::string& lastName, const std::string& firstName, const std::string& nickName,
                               std::int32_t gender);
  static void PostRegisterRequest(const std::string& lastName, const std::string& firstName,
                                  const std::string& nickName, std::int32_t gender);

  static void RegisterLayoutType();
};

}  // namespace Velmo::Pages::Title
