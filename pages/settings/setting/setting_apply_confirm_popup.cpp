/*
 * Fills and opens the popup that asks before changed settings are applied.
 * OpenSettingApplyConfirmPopup hands the pending values to the popup factory, sets the two button
 * callbacks and pushes the popup; Initialize then compares those values with AppliSaveData to
 * decide which rows to show. Nothing is stored here: the change itself is left to the caller's
 * callback.
 */
#include "pages/settings/setting/setting_apply_confirm_popup.h"

#include "app/settings/appli_save_data.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Settings {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// Only 1 gives the Japanese name; any other value, 0 included, gives the Korean one.
std::string LanguageName(int value) {
  return MessageMasterAccessor::GetMessage(value == 1 ? MessageDefine::language_jpn : MessageDefine::language_kor);
}

void ShowRow(const Engine::Handle<Engine::GameObject>& row, const Engine::Handle<UI::TextBase>& text, bool shown,
             const std::string& value) {
  // The object and its label are checked separately, so a layout lacking one still gets the other.
  // The text is set on hidden rows too.
  if (Engine::GameObject* object = row.get()) object->SetActive(shown);
  if (UI::TextBase* label = text.get()) label->SetText(value);
}

}  // namespace

void SettingApplyConfirmPopup::RegisterLayoutType() {
  using T = SettingApplyConfirmPopup;
  Engine::ComponentRegistry::Register<T>("SettingApplyConfirmPopup")
      .Field("_uiValue", &T::_uiValue)
      .Field("_voiceValue", &T::_voiceValue)
      .Field("_sexValue", &T::_sexValue)
      .Field("_uiContentLangObj", &T::_uiContentLangObj)
      .Field("_voiceContentLangObj", &T::_voiceContentLangObj)
      .Field("_genderContentObj", &T::_genderContentObj);
}

void SettingApplyConfirmPopup::Initialize(Param param) {
  // With 1 stored and 2 pending, the row is shown with the Korean name; with 2 stored as well, it
  // is hidden.
  ShowRow(_uiContentLangObj, _uiValue, param.UiLanguage != App::AppliSaveData::uiLanguage(),
          LanguageName(param.UiLanguage));
  ShowRow(_voiceContentLangObj, _voiceValue, param.VoiceLanguage != App::AppliSaveData::voiceLanguage(),
          LanguageName(param.VoiceLanguage));
  ShowRow(_genderContentObj, _sexValue, param.Gender != App::AppliSaveData::gender(),
          MessageMasterAccessor::GetMessage(param.Gender == 1 ? MessageDefine::profile_user_male
                                                              : MessageDefine::profile_user_female));
}

void OpenSettingApplyConfirmPopup(const SettingApplyConfirmPopupParam& param, std::function<void()> onPositive) {
  // On each early return `onPositive` is dropped without being called.
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup =
      popups.factory().Create<SettingApplyConfirmPopup>("SettingApplyConfirmPopup", popups.gameObject(), param);
  if (!popup) return;
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); },
                     [onPositive = std::move(onPositive)] {
                       // Closed first, because the callback may leave for the title.
                       UI::PopupManager::instance().Pop();
                       if (onPositive) onPositive();
                     });
  popups.Push(popup);
}

}  // namespace Velmo::Pages::Settings
