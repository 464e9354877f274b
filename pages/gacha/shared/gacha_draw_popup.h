// The draw confirmation ("initial/popup/gacha/gachadrawpopup") over one
// drawable entry: the holdings before and after the draw, the confirm
// text, the shortage notice when the entry cannot be paid, and the draw
// button (a ticket draw without a ticket cannot be confirmed; a friend
// draw short of points offers the friend page instead).
#pragma once

#include "engine/ui/text.h"
#include "pages/gacha/shared/gacha_draw_button.h"
#include "player/logic/gacha_rules.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Gacha {

class GachaDrawPopup : public Engine::ComponentBase<GachaDrawPopup, UI::PopupBase<Logic::Gacha>> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Text> _confirmText;
  Engine::Handle<Engine::Text> _alertText;
  Engine::Handle<Engine::Text> _currencyTitle;
  Engine::Handle<GachaConsumeImage> _consumeImage;
  Engine::Handle<Engine::Text> _beforeCurrency;
  Engine::Handle<Engine::Text> _afterCurrency;
  Engine::Handle<UI::ButtonBase> _drawButton;
  Engine::Handle<UI::ButtonBase> _cancelButton;

  static void RegisterLayoutType();
  void Initialize(Logic::Gacha entry) override;
  const Logic::Gacha& entry() const { return _entry; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _confirmText.Remap(map);
    _alertText.Remap(map);
    _currencyTitle.Remap(map);
    _consumeImage.Remap(map);
    _beforeCurrency.Remap(map);
    _afterCurrency.Remap(map);
    _drawButton.Remap(map);
    _cancelButton.Remap(map);
  }

 private:
  Logic::Gacha _entry;
};

}  // namespace Velmo::Pages::Gacha
