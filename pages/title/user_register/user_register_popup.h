// The registration popup: three name inputs, a button that draws random
// names from the built-in name tables, and two gender buttons. Its one
// button stays disabled until a gender is chosen, so a registration always
// carries gender 1 or 2. Built into the app ("popup/top/UserRegisterPopup").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "masterdata/records/misc.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

class UserRegisterPopup : public Engine::ComponentBase<UserRegisterPopup, UI::PlainPopupBase> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::InputField> lastNameInput;
  Engine::Handle<Engine::InputField> firstNameInput;
  Engine::Handle<Engine::InputField> nickNameInput;
  Engine::Handle<Engine::Image> _male;
  Engine::Handle<Engine::Image> _female;
  Engine::Handle<UI::ButtonBase> _nameSetButton;
  Engine::Handle<UI::ButtonBase> _maleButton;
  Engine::Handle<UI::ButtonBase> _femaleButton;

  using UI::PlainPopupBase::Initialize;
  void Initialize() override;

  void OnClickNameSetButton();
  void OnClickGenderMale();
  void OnClickGenderFemale();

  // The inputs exactly as typed, and the gender: 0 until one is chosen.
  std::string LastName() const;
  std::string FirstName() const;
  std::string NickName() const;
  std::int32_t Gender() const { return _gender; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    lastNameInput.Remap(map);
    firstNameInput.Remap(map);
    nickNameInput.Remap(map);
    _male.Remap(map);
    _female.Remap(map);
    _nameSetButton.Remap(map);
    _maleButton.Remap(map);
    _femaleButton.Remap(map);
  }

  static void RegisterLayoutType();

 private:
  void ConnectButtons();
  void ChooseGender(std::int32_t gender);

  std::int32_t _gender = 0;
  Engine::Handle<UI::ButtonBase> _button;
  std::shared_ptr<::DTO::DTOProfileLastnameContainer> lastnameContainer;
  std::shared_ptr<::DTO::DTOProfileFirstnameContainer> firstnameContainer;
};

}  // namespace Velmo::Pages::Title
