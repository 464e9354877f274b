// SettingApplyConfirmPopup: what the settings page's apply button is about
// to change (the UI language, the voice language, the gender), one row
// each, a row shown only when its value differs from the stored one. A
// bundle popup ("initial/popup/setting/settingapplyconfirmpopup");
// OpenSettingApplyConfirmPopup opens it when the popup factory is ready.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "ui/popup_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Settings {

struct SettingApplyConfirmPopupParam {
  int UiLanguage = 0;
  int VoiceLanguage = 0;
  int Gender = 0;
};

class SettingApplyConfirmPopup
    : public Engine::ComponentBase<SettingApplyConfirmPopup, UI::PopupBase<SettingApplyConfirmPopupParam>> {
 public:
  using Param = SettingApplyConfirmPopupParam;

  static void RegisterLayoutType();

  void Initialize(Param param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _uiValue.Remap(map);
    _voiceValue.Remap(map);
    _sexValue.Remap(map);
    _uiContentLangObj.Remap(map);
    _voiceContentLangObj.Remap(map);
    _genderContentObj.Remap(map);
  }

 private:
  Engine::Handle<UI::TextBase> _uiValue;
  Engine::Handle<UI::TextBase> _voiceValue;
  Engine::Handle<UI::TextBase> _sexValue;
  Engine::Handle<Engine::GameObject> _uiContentLangObj;
  Engine::Handle<Engine::GameObject> _voiceContentLangObj;
  Engine::Handle<Engine::GameObject> _genderContentObj;
};

// Nothing while the popup factory is not ready or makes no popup. The
// negative button closes the popup; the positive one closes it and then
// runs `onPositive` when set.
void OpenSettingApplyConfirmPopup(const SettingApplyConfirmPopupParam& param, std::function<void()> onPositive);

}  // namespace Velmo::Pages::Settings
