/*
 * Registers the popups with the component registry and fills their texts, either from the stored
 * player data or from the code passed to Initialize. The three account popups share one Initialize
 * and one field registration through their base, so they differ only in registered type and name.
 * The password entries are read when the caller asks for them and are returned unchecked.
 */
#include "pages/title/transfer/transfer_register_popups.h"

#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Title {

namespace {

void SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.get()) t->text = std::move(value);
}

// An entry whose handle resolves to nothing reads as an empty string, the same as one left blank,
// so a caller cannot tell the two apart.
std::string TextOf(const Engine::Handle<Engine::InputField>& field) {
  const Engine::InputField* f = field.get();
  return f ? f->text() : std::string();
}

}  // namespace

void TransferRegisterCautionPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRegisterCautionPopup>("TransferRegisterCautionPopup");
}

void TransferAccountPopup::Initialize() {
  SetText(_userId, Game::VelmoSaveData::playerID());
  // The nickname is optional; without one the text is still overwritten, with an empty string.
  SetText(_userName, Player::UserData::data().nickName.value_or(""));
  SetText(_userLevel, std::to_string(Player::UserData::data().level));
}

// Registers the concrete popup T under its own name while the three handles stay in the base. The
// template body is visible in this source only, so the RegisterLayoutType of a further account
// popup has to be defined here too, or it will not link.
template <class T>
void TransferAccountPopup::RegisterAccountFields(const char* name) {
  Engine::ComponentRegistry::Register<T>(name)
      .Field("_userId", &T::_userId)
      .Field("_userName", &T::_userName)
      .Field("_userLevel", &T::_userLevel);
}

void TransferRegisterUserDataPopup::RegisterLayoutType() {
  RegisterAccountFields<TransferRegisterUserDataPopup>("TransferRegisterUserDataPopup");
}

void TransferDisconnectCodePopup::RegisterLayoutType() {
  RegisterAccountFields<TransferDisconnectCodePopup>("TransferDisconnectCodePopup");
}

void TransferDisconnectSocialPopup::RegisterLayoutType() {
  RegisterAccountFields<TransferDisconnectSocialPopup>("TransferDisconnectSocialPopup");
}

void TransferRegisterCodePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRegisterCodePopup>("TransferRegisterCodePopup")
      .Field("_codeText", &TransferRegisterCodePopup::_codeText)
      .Field("_passwordInputField", &TransferRegisterCodePopup::_passwordInputField)
      .Field("_passwordConfirmInputField", &TransferRegisterCodePopup::_passwordConfirmInputField);
}

void TransferRegisterCodePopup::Initialize(std::string code) { SetText(_codeText, std::move(code)); }

std::string TransferRegisterCodePopup::Password() const { return TextOf(_passwordInputField); }

std::string TransferRegisterCodePopup::PasswordConfirm() const { return TextOf(_passwordConfirmInputField); }

void TransferRegisterCodeFinishedPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRegisterCodeFinishedPopup>("TransferRegisterCodeFinishedPopup")
      .Field("_codeText", &TransferRegisterCodeFinishedPopup::_codeText);
}

void TransferRegisterCodeFinishedPopup::Initialize(std::string code) { SetText(_codeText, std::move(code)); }

}  // namespace Velmo::Pages::Title
