/*
 * Creates the three profile edit popups, checks their input while the player types, and sends the
 * edits. An opener creates a popup, sets its callbacks and pushes it. Changes in a field run
 * OnValueChanged, which cuts the text to its limit and switches the positive button. On
 * confirmation the opener's callback reads the text, closes the popup and hands the text to the
 * caller, who calls the matching send function; the popups themselves send nothing.
 */
#include "pages/profile/top/profile_edit_popups.h"

#include <exception>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "net/endpoints/profile/profile_requests.h"
#include "pages/profile/shared/profile_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Profile {

namespace {

// A popup without a positive button is left as it is.
void EnablePositive(UI::PopupBaseCore& popup, bool enabled) {
  if (UI::ButtonBase* button = popup.GetPositiveButton()) button->SetEnable(enabled);
}

// Trims the field's text and writes it back; the trimmed text.
std::string TrimField(Engine::InputField* field) {
  // A missing field counts as a blank one, so the callers keep the positive button off.
  if (!field) return {};
  std::string trimmed = TrimWhiteSpace(field->text());
  // Written without notification, because the field's listener is what leads here and would
  // otherwise be started again by its own change.
  if (trimmed != field->text()) field->SetTextWithoutNotify(trimmed);
  return trimmed;
}

// Cuts the field's text to `units` 16-bit units.
void CutField(Engine::InputField* field, std::size_t units) {
  // With a limit of 8, seven letters and an emoji measure 9 units. The cut keeps the seven
  // letters, as the emoji needs two units and one is left.
  if (!field || Utf16Length(field->text()) <= units) return;
  field->SetTextWithoutNotify(CutToUtf16Units(field->text(), units));
}

// The new text passed by the event is ignored, since OnValueChanged reads the field itself. The
// handle makes a late event harmless once the popup is gone.
template <class Popup>
void Listen(Engine::InputField* field, Popup* popup) {
  if (!field) return;
  const Engine::Handle<Popup> self(popup);
  field->onValueChanged.AddListener([self](const std::string&) {
    if (Popup* live = self.get()) live->OnValueChanged();
  });
}

// Gives null when the popup manager is missing or not ready, or when the creation throws a
// standard exception, which is logged. The openers then return without calling back.
template <class T, class Arg>
T* TryCreate(std::string_view name, Arg arg) {
  if (!UI::PopupManager::exists() || !UI::PopupManager::instance().IsReady()) return nullptr;
  UI::PopupManager& popups = UI::PopupManager::instance();
  try {
    return popups.factory().Create<T>(name, popups.gameObject(), std::move(arg));
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("popup not opened: ") + e.what());
    return nullptr;
  }
}

// Serves as the first callback of the popups and as a step of the second, so it checks for the
// manager itself.
void Pop() {
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
}

template <class Request, class Post>
void SendEdit(Post post, std::function<void()> onStored) {
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  // Without a request nothing is sent and onStored is not called.
  if (!request) return;
  request->SetData(std::move(post));
  // The content of the answer is not used: its arrival is the signal, and the caller reads the new
  // values from the store.
  request->Send(
      [onStored = std::move(onStored)](const auto&) {
        if (onStored) onStored();
      },
      nullptr);
}

}  // namespace

// Nickname ---------------------------------------------------------------------

void UserNickNameEditPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserNickNameEditPopup>("UserNickNameEditPopup")
      .Field("_userNameInput", &UserNickNameEditPopup::_userNameInput);
}

// The text is set before the listener is added, so OnValueChanged is called by hand to clean the
// first text and set the button. A stored name that is not blank therefore starts with the button
// on.
void UserNickNameEditPopup::Initialize(std::string nickName) {
  if (Engine::InputField* field = _userNameInput.get()) field->SetTextWithoutNotify(std::move(nickName));
  Listen(_userNameInput.get(), this);
  OnValueChanged();
}

std::string UserNickNameEditPopup::inputUserName() const {
  const Engine::InputField* field = _userNameInput.get();
  return field ? field->text() : std::string();
}

void UserNickNameEditPopup::OnValueChanged() {
  Engine::InputField* field = _userNameInput.get();
  // The test may come before the cut: the trimmed text starts with a visible character of at most
  // two units, which a limit of 8 cannot remove.
  EnablePositive(*this, !TrimField(field).empty());
  CutField(field, kNickNameMaxUnits);
}

// Full name --------------------------------------------------------------------

void UserFullNameEditPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserFullNameEditPopup>("UserFullNameEditPopup")
      .Field("_lastNameInput", &UserFullNameEditPopup::_lastNameInput)
      .Field("_firstNameInput", &UserFullNameEditPopup::_firstNameInput);
}

void UserFullNameEditPopup::Initialize(std::string lastName, std::string firstName) {
  if (Engine::InputField* field = _lastNameInput.get()) field->SetTextWithoutNotify(std::move(lastName));
  if (Engine::InputField* field = _firstNameInput.get()) field->SetTextWithoutNotify(std::move(firstName));
  Listen(_lastNameInput.get(), this);
  Listen(_firstNameInput.get(), this);
  OnValueChanged();
}

std::string UserFullNameEditPopup::inputLastName() const {
  const Engine::InputField* field = _lastNameInput.get();
  return field ? field->text() : std::string();
}

std::string UserFullNameEditPopup::inputFirstName() const {
  const Engine::InputField* field = _firstNameInput.get();
  return field ? field->text() : std::string();
}

void UserFullNameEditPopup::OnValueChanged() {
  // Both results are taken before they are combined. Inside one && expression a blank last name
  // would skip the trimming of the first name.
  const bool lastName = !TrimField(_lastNameInput.get()).empty();
  const bool firstName = !TrimField(_firstNameInput.get()).empty();
  EnablePositive(*this, lastName && firstName);
  // The limit holds for each name on its own, so five units of one do not shorten the other.
  CutField(_lastNameInput.get(), kNameMaxUnits);
  CutField(_firstNameInput.get(), kNameMaxUnits);
}

// Introduction -----------------------------------------------------------------

void UserIntroductionEditPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserIntroductionEditPopup>("UserIntroductionEditPopup")
      .Field("_selfIntroductionInput", &UserIntroductionEditPopup::_selfIntroductionInput);
}

void UserIntroductionEditPopup::Initialize(std::string introduction) {
  if (Engine::InputField* field = _selfIntroductionInput.get()) field->SetTextWithoutNotify(std::move(introduction));
  // Added after the text is set. Unlike the name popups, this one does not run OnValueChanged at
  // the start, which would turn the button on for a stored text.
  Listen(_selfIntroductionInput.get(), this);
  // Nothing changed yet: nothing to send.
  EnablePositive(*this, false);
}

std::string UserIntroductionEditPopup::inputSelfIntroduction() const {
  const Engine::InputField* field = _selfIntroductionInput.get();
  return field ? field->text() : std::string();
}

void UserIntroductionEditPopup::OnValueChanged() {
  Engine::InputField* field = _selfIntroductionInput.get();
  // The text is sent as typed: only the test for a blank one trims.
  if (!field || TrimWhiteSpace(field->text()).empty()) {
    // A missing field ends here as well. The blanks stay in the field, and just the button is
    // switched off.
    EnablePositive(*this, false);
    return;
  }
  CutField(field, kIntroductionMaxUnits);
  EnablePositive(*this, !field->text().empty());
}

// Openers ----------------------------------------------------------------------

void OpenUserNickNameEditPopup(const std::string& nickName, std::function<void(const std::string&)> onPositive) {
  // When no popup could be made, the function ends quietly and onPositive never runs.
  auto* popup = TryCreate<UserNickNameEditPopup>("UserNickNameEditPopup", nickName);
  if (!popup) return;
  const Engine::Handle<UserNickNameEditPopup> self(popup);
  popup->SetCallback(Pop, [self, onPositive = std::move(onPositive)] {
    // Read before Pop, since the popup may not outlive it. If it is already gone, the text is
    // empty.
    const std::string text = self.get() ? self->inputUserName() : std::string();
    // The popup is closed before the caller's callback, so that whatever the callback opens is not
    // what gets popped.
    Pop();
    if (onPositive) onPositive(text);
  });
  UI::PopupManager::instance().Push(popup);
}

void OpenUserFullNameEditPopup(const std::string& lastName, const std::string& firstName,
                               std::function<void(const std::string&, const std::string&)> onPositive) {
  // TryCreate passes on a single argument, so the two names travel as a pair, last name first.
  auto* popup = TryCreate<UserFullNameEditPopup>("UserFullNameEditPopup", std::pair(lastName, firstName));
  if (!popup) return;
  const Engine::Handle<UserFullNameEditPopup> self(popup);
  popup->SetCallback(Pop, [self, onPositive = std::move(onPositive)] {
    // Both names are copied out while the popup is still open, for the callback that follows Pop.
    const std::string last = self.get() ? self->inputLastName() : std::string();
    const std::string first = self.get() ? self->inputFirstName() : std::string();
    Pop();
    if (onPositive) onPositive(last, first);
  });
  UI::PopupManager::instance().Push(popup);
}

void OpenUserIntroductionEditPopup(const std::string& introduction,
                                   std::function<void(const std::string&)> onPositive) {
  auto* popup = TryCreate<UserIntroductionEditPopup>("UserIntroductionEditPopup", introduction);
  if (!popup) return;
  const Engine::Handle<UserIntroductionEditPopup> self(popup);
  popup->SetCallback(Pop, [self, onPositive = std::move(onPositive)] {
    // This text can have blanks at its ends, which the popup leaves in place, while the name
    // popups trim their fields.
    const std::string text = self.get() ? self->inputSelfIntroduction() : std::string();
    Pop();
    if (onPositive) onPositive(text);
  });
  UI::PopupManager::instance().Push(popup);
}

// Requests ---------------------------------------------------------------------

void SendNickNameEdit(const std::string& nickName, std::function<void()> onStored) {
  SendEdit<API::ProfileEditNicknameRequest>(API::Profile::Nickname{nickName}, std::move(onStored));
}

void SendNameEdit(const std::string& lastName, const std::string& firstName, std::function<void()> onStored) {
  // The record takes the first name before the last, the reverse of this function's parameters.
  SendEdit<API::ProfileEditNameRequest>(API::Profile::Name{firstName, lastName}, std::move(onStored));
}

void SendIntroductionEdit(const std::string& introduction, std::function<void()> onStored) {
  SendEdit<API::ProfileEditIntroductionRequest>(API::Profile::Introduction{introduction}, std::move(onStored));
}

// Gathers the registrations in one call; a new edit popup needs its line here.
void RegisterProfileEditPopupTypes() {
  UserNickNameEditPopup::RegisterLayoutType();
  UserFullNameEditPopup::RegisterLayoutType();
  UserIntroductionEditPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Profile
