#include "pages/title/user_register/user_register_controller.h"

#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/config.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/deck/setting_requests.h"
#include "net/endpoints/user_register_request.h"
#include "pages/title/user_register/register_names.h"
#include "pages/title/user_register/user_register_popups.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

namespace {

using App::AppliAPIManager;
using ::DTO::Accessor::MessageMasterAccessor;

// The text shown when the server answers the name check with a refusal.
constexpr const char* kNameRefused = "error_input_name_refused";

void OpenInputError(const std::string& message) {
  UI::PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(MessageDefine::error_input), message);
}

}  // namespace

void UserRegisterController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserRegisterController>("UserRegisterController");
}

void UserRegisterController::Create() { OpenUserRegisterPopup(&UserRegisterController::RegisterUser); }

void UserRegisterController::RegisterUser(const std::string& lastName, const std::string& firstName,
                                          const std::string& nickName, std::int32_t gender) {
  // Tested as typed, and again once cleaned: a name of spaces only, or one
  // with a control character, is refused with the same message.
  if (firstName.empty() || lastName.empty() || nickName.empty()) {
    OpenInputError(MessageMasterAccessor::GetMessage(MessageDefine::error_input_insufficient));
    return;
  }
  const std::string last = CleanAndCut(lastName, App::Config::MAX_COUNT_LAST_NAME);
  const std::string first = CleanAndCut(firstName, App::Config::MAX_COUNT_FIRST_NAME);
  const std::string nick = CleanAndCut(nickName, App::Config::MAX_COUNT_NICK_NAME);
  if (!IsRegistrableName(last) || !IsRegistrableName(first) || !IsRegistrableName(nick)) {
    OpenInputError(MessageMasterAccessor::GetMessage(MessageDefine::error_input_insufficient));
    return;
  }

  auto request = AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<API::CheckNameRequest>();
  if (!request) return;
  API::CheckNamePost post;
  post.nickName = nick;
  post.lastName = last;
  post.firstName = first;
  request->SetData(post);
  // Errors are the common policy's; the registration popup stays open
  // under whatever it shows.
  request->Send(
      [last, first, nick, gender](const std::shared_ptr<API::CheckNameResponse>& response) {
        if (!response || !response->ValidationCheck) {
          OpenInputError(MessageMasterAccessor::GetMessage(kNameRefused));
          return;
        }
        OpenConfirmPopup(last, first, nick, gender);
      },
      nullptr);
}

void UserRegisterController::OpenConfirmPopup(const std::string& lastName, const std::string& firstName,
                                              const std::string& nickName, std::int32_t gender) {
  OpenUserRegisterConfirmationPopup(nickName, lastName, firstName, gender, [lastName, firstName, nickName, gender] {
    UI::PopupManager::instance().Clear();
    PostRegisterRequest(lastName, firstName, nickName, gender);
  });
}

void UserRegisterController::PostRegisterRequest(const std::string& lastName, const std::string& firstName,
                                                 const std::string& nickName, std::int32_t gender) {
  auto request = AppliAPIManager::CreateRegisterRequest();
  if (!request) return;
  API::UserRegisterPost post;
  post.nickName = nickName;
  post.lastName = lastName;
  post.firstName = firstName;
  post.gender = gender;
  request->SetData(post);
  // The endpoint has stored the new player id and key before this runs.
  request->Send(
      [post](const std::shared_ptr<API::UserRegisterResponse>&) {
        Player::UserData::set_nickName(post.nickName);
        Player::UserData::set_lastName(post.lastName);
        Player::UserData::set_firstName(post.firstName);
        Player::UserData::set_gender(post.gender);
        App::AppliSaveData::set_gender(Player::UserData::gender());
        AppliAPIManager::instance().UserLogin([] {});
      },
      nullptr);
}

}  // namespace Velmo::Pages::Title
