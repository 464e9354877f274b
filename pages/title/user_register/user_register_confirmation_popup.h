// The confirmation before a registration: the nickname, the two names and
// the gender as they will be sent, the gender also by its symbol. Built into
// the app
// ("popup/top/UserRegisterConfirmationPopup").
#pragma once

#include <cstdint>
#include <string>

#include "app/shell/gender_icon.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

struct UserRegisterConfirmationParam {
  std::string userName;  // the nickname
  std::string lastName;
  std::string firstName;
  std::int32_t gender = 0;
};

class UserRegisterConfirmationPopup
    : public Engine::ComponentBase<UserRegisterConfirmationPopup, UI::PopupBase<UserRegisterConfirmationParam>> {
 public:
  using Param = UserRegisterConfirmationParam;

  // Set by the layout.
  Engine::Handle<Engine::Text> _userName;
  Engine::Handle<Engine::Text> _lastName;
  Engine::Handle<Engine::Text> _firstName;
  Engine::Handle<Engine::Text> _gender;
  Engine::Handle<App::GenderIcon> _genderIcon;  // optional

  void Initialize(Param param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _userName.Remap(map);
    _lastName.Remap(map);
    _firstName.Remap(map);
    _gender.Remap(map);
    _genderIcon.Remap(map);
  }

  static void RegisterLayoutType();
};

}  // namespace Velmo::Pages::Title
