#include "pages/title/user_register/user_register_popup.h"

#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/shell/appli_controller.h"
#include "app/shell/config.h"
#include "engine/core/random.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Title {

namespace {

constexpr std::int32_t kKorean = 2;

// A row drawn uniformly from a table; nothing when the table is missing or
// empty.
template <class Row, class Container>
std::optional<Row> DrawRow(const std::shared_ptr<Container>& table, std::mt19937& random) {
  if (!table) return std::nullopt;
  const std::vector<Row> rows = table->dataList();
  if (rows.empty()) return std::nullopt;
  std::uniform_int_distribution<std::size_t> pick(0, rows.size() - 1);
  return rows[pick(random)];
}

void SetInput(const Engine::Handle<Engine::InputField>& input, const std::string& text) {
  if (Engine::InputField* field = input.get()) field->SetText(text);
}

}  // namespace

void UserRegisterPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserRegisterPopup>("UserRegisterPopup")
      .Field("lastNameInput", &UserRegisterPopup::lastNameInput)
      .Field("firstNameInput", &UserRegisterPopup::firstNameInput)
      .Field("nickNameInput", &UserRegisterPopup::nickNameInput)
      .Field("_male", &UserRegisterPopup::_male)
      .Field("_female", &UserRegisterPopup::_female)
      .Field("_nameSetButton", &UserRegisterPopup::_nameSetButton)
      .Field("_maleButton", &UserRegisterPopup::_maleButton)
      .Field("_femaleButton", &UserRegisterPopup::_femaleButton);
}

void UserRegisterPopup::ConnectButtons() {
  Engine::Handle<UserRegisterPopup> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (UserRegisterPopup::*action)()) {
    button->onClick.AddListener([self, action] {
      if (UserRegisterPopup* popup = self.get()) (popup->*action)();
    });
  };
  connect(_nameSetButton.get(), &UserRegisterPopup::OnClickNameSetButton);
  connect(_maleButton.get(), &UserRegisterPopup::OnClickGenderMale);
  connect(_femaleButton.get(), &UserRegisterPopup::OnClickGenderFemale);
}

void UserRegisterPopup::Initialize() {
  if (!lastNameInput || !firstNameInput || !nickNameInput || !_male || !_female || !_nameSetButton || !_maleButton ||
      !_femaleButton) {
    throw std::runtime_error("the registration popup's layout lacks one of its parts");
  }
  ConnectButtons();
  namespace Files = App::Config::BuildInMasterFiles;
  lastnameContainer =
      App::AppliController::LoadMasterDataFromResources<::DTO::DTOProfileLastnameContainer>(Files::PROFILE_LASTNAME);
  firstnameContainer =
      App::AppliController::LoadMasterDataFromResources<::DTO::DTOProfileFirstnameContainer>(Files::PROFILE_FIRSTNAME);
  _male->gameObject()->SetActive(false);
  _female->gameObject()->SetActive(false);
  _gender = 0;
  if (UI::ButtonBase* positive = GetPositiveButton()) {
    _button = Engine::Handle<UI::ButtonBase>(positive);
    positive->SetEnable(false);
  }
}

void UserRegisterPopup::OnClickNameSetButton() {
  std::mt19937& random = Engine::Random::Generator();
  const bool korean = App::AppliSaveData::GetUILanguage() == kKorean;
  if (const auto last = DrawRow<::DTO::DTOProfileLastname>(lastnameContainer, random)) {
    SetInput(lastNameInput, korean ? last->lastNameko : last->lastName);
  }
  if (const auto first = DrawRow<::DTO::DTOProfileFirstname>(firstnameContainer, random)) {
    const std::string& name = korean ? first->firstNameko : first->firstName;
    SetInput(firstNameInput, name);
    SetInput(nickNameInput, name);
  }
}

void UserRegisterPopup::ChooseGender(std::int32_t gender) {
  _gender = gender;
  _male->gameObject()->SetActive(gender == App::Config::GENDER_MALE);
  _female->gameObject()->SetActive(gender == App::Config::GENDER_FEMALE);
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(true);
}

void UserRegisterPopup::OnClickGenderMale() { ChooseGender(App::Config::GENDER_MALE); }
void UserRegisterPopup::OnClickGenderFemale() { ChooseGender(App::Config::GENDER_FEMALE); }

std::string UserRegisterPopup::LastName() const { return lastNameInput ? lastNameInput->text() : std::string(); }
std::string UserRegisterPopup::FirstName() const { return firstNameInput ? firstNameInput->text() : std::string(); }
std::string UserRegisterPopup::NickName() const { return nickNameInput ? nickNameInput->text() : std::string(); }

}  // namespace Velmo::Pages::Title
