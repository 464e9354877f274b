/*
 * Turns one gacha entry into the widgets of the draw confirmation. Initialize keeps the entry,
 * lets ConfirmationFor work out the texts, balances and button state, then copies them into the
 * widgets. Each handle is resolved just before use, so a missing widget is skipped and the rest is
 * still filled in.
 */
#include "pages/gacha/shared/gacha_draw_popup.h"

#include "app/tutorial/tutorial_manager.h"
#include "engine/ui/component_registry.h"
#include "pages/gacha/shared/gacha_page_rules.h"

namespace Velmo::Pages::Gacha {

void GachaDrawPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaDrawPopup>("GachaDrawPopup")
      .Field("_confirmText", &GachaDrawPopup::_confirmText)
      .Field("_alertText", &GachaDrawPopup::_alertText)
      .Field("_currencyTitle", &GachaDrawPopup::_currencyTitle)
      .Field("_consumeImage", &GachaDrawPopup::_consumeImage)
      .Field("_beforeCurrency", &GachaDrawPopup::_beforeCurrency)
      .Field("_afterCurrency", &GachaDrawPopup::_afterCurrency)
      .Field("_drawButton", &GachaDrawPopup::_drawButton)
      .Field("_cancelButton", &GachaDrawPopup::_cancelButton);
}

void GachaDrawPopup::Initialize(Logic::Gacha entry) {
  _entry = std::move(entry);
  // Read from _entry, because the parameter has been moved from by now.
  const DrawConfirmation values = ConfirmationFor(_entry);
  const auto set = [](const Engine::Handle<Engine::Text>& handle, const std::string& text) {
    if (Engine::Text* label = handle.get()) label->text = text;
  };
  set(_confirmText, values.confirmText);
  set(_alertText, values.alertText);
  set(_currencyTitle, values.holdingsTitle);
  set(_beforeCurrency, std::to_string(values.before));
  set(_afterCurrency, std::to_string(values.after));
  // The notice's text is filled in either way; only its visibility depends on canDraw.
  if (Engine::Text* alert = _alertText.get()) alert->gameObject()->SetActive(!values.canDraw);
  if (GachaConsumeImage* image = _consumeImage.get()) image->Initialize(_entry);
  if (UI::ButtonBase* draw = _drawButton.get()) {
    // Without a label here the button keeps the text it already has.
    if (values.positiveLabel) draw->SetText(*values.positiveLabel);
    draw->SetEnable(values.positiveEnabled);
  }
  // The tutorial's draw cannot be put off.
  if (UI::ButtonBase* cancel = _cancelButton.get())
    cancel->gameObject()->SetActive(!Velmo::Tutorial::TutorialManager::HasAnyStep());
}

}  // namespace Velmo::Pages::Gacha
