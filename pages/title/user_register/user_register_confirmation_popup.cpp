#include "pages/title/user_register/user_register_confirmation_popup.h"

#include <stdexcept>

#include "app/shell/config.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Title {

using ::DTO::Accessor::MessageMasterAccessor;

void UserRegisterConfirmationPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserRegisterConfirmationPopup>("UserRegisterConfirmationPopup")
      .Field("_userName", &UserRegisterConfirmationPopup::_userName)
      .Field("_lastName", &UserRegisterConfirmationPopup::_lastName)
      .Field("_firstName", &UserRegisterConfirmationPopup::_firstName)
      .Field("_gender", &UserRegisterConfirmationPopup::_gender)
      .Field("_genderIcon", &UserRegisterConfirmationPopup::_genderIcon);
}

void UserRegisterConfirmationPopup::Initialize(Param param) {
  if (!_userName || !_lastName || !_firstName || !_gender) {
    throw std::runtime_error("the registration confirmation's layout lacks one of its labels");
  }
  _userName->text = param.userName;
  _lastName->text = param.lastName;
  _firstName->text = param.firstName;
  _gender->text = MessageMasterAccessor::GetMessage(
      param.gender == App::Config::GENDER_MALE ? MessageDefine::profile_user_male : MessageDefine::profile_user_female);
  // The gender chosen on the form, not yet the saved one.
  if (App::GenderIcon* icon = _genderIcon.get()) icon->Initialize(param.gender);
}

}  // namespace Velmo::Pages::Title
