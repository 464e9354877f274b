// The own profile's three edits: the nickname, the full name (last and
// first) and the self-introduction, each a bundle popup with its input
// fields, and the request that stores the edit. The popups trim and cut
// what is typed as each field's rule says (lengths in 16-bit units) and
// enable their positive button only for a text that can be sent; the
// request runs after the popup closed, and its success callback runs only
// for a stored edit (a refused one takes the central error handling).
#pragma once

#include <functional>
#include <string>

#include "engine/ui/input_field.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Profile {

class UserNickNameEditPopup : public Engine::ComponentBase<UserNickNameEditPopup, UI::PopupBase<std::string>> {
 public:
  static void RegisterLayoutType();
  void Initialize(std::string nickName) override;
  std::string inputUserName() const;
  void OnValueChanged();

  void RemapReferences(const Engine::ReferenceMap& map) override { _userNameInput.Remap(map); }

 private:
  Engine::Handle<Engine::InputField> _userNameInput;
};

class UserFullNameEditPopup
    : public Engine::ComponentBase<UserFullNameEditPopup, UI::PairPopupBase<std::string, std::string>> {
 public:
  static void RegisterLayoutType();
  using UI::PairPopupBase<std::string, std::string>::Initialize;
  void Initialize(std::string lastName, std::string firstName) override;
  std::string inputLastName() const;
  std::string inputFirstName() const;
  void OnValueChanged();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _lastNameInput.Remap(map);
    _firstNameInput.Remap(map);
  }

 private:
  Engine::Handle<Engine::InputField> _lastNameInput;
  Engine::Handle<Engine::InputField> _firstNameInput;
};

class UserIntroductionEditPopup : public Engine::ComponentBase<UserIntroductionEditPopup, UI::PopupBase<std::string>> {
 public:
  static void RegisterLayoutType();
  void Initialize(std::string introduction) override;
  std::string inputSelfIntroduction() const;
  void OnValueChanged();

  void RemapReferences(const Engine::ReferenceMap& map) override { _selfIntroductionInput.Remap(map); }

 private:
  Engine::Handle<Engine::InputField> _selfIntroductionInput;
};

// The openers: each opens nothing while the bundle popups are not ready or
// the template is missing. The positive button closes the popup, then
// hands over the input texts.
void OpenUserNickNameEditPopup(const std::string& nickName, std::function<void(const std::string&)> onPositive);
void OpenUserFullNameEditPopup(const std::string& lastName, const std::string& firstName,
                               std::function<void(const std::string&, const std::string&)> onPositive);
void OpenUserIntroductionEditPopup(const std::string& introduction, std::function<void(const std::string&)> onPositive);

// The edit requests; `onStored` runs once the answer was merged.
void SendNickNameEdit(const std::string& nickName, std::function<void()> onStored);
void SendNameEdit(const std::string& lastName, const std::string& firstName, std::function<void()> onStored);
void SendIntroductionEdit(const std::string& introduction, std::function<void()> onStored);

void RegisterProfileEditPopupTypes();

}  // namespace Velmo::Pages::Profile
