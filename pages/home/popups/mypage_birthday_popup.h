// MypageBirthdayPopup: shown in the term of a birthday login bonus, with a
// costume offer whose right button leads to the shop unless the player
// owns the costume already (the sold-out marker shows then). Its one button
// callback (PopupManager::OpenMypageBirthdayPopup) closes it.
#pragma once

#include "engine/core/game_object.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Home {

class MypageBirthdayPopup : public Engine::ComponentBase<MypageBirthdayPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();

  using UI::PlainPopupBase::Initialize;
  void Initialize() override;
  void OnClickRight();
  bool isSoldOut() const { return _rightSoldOut && _rightSoldOut->activeSelf(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _rightButton.Remap(map);
    _rightSoldOut.Remap(map);
  }

 private:
  Engine::Handle<UI::ButtonBase> _rightButton;
  Engine::Handle<Engine::GameObject> _rightSoldOut;
  int _rightCostumeId = 0;
};

}  // namespace Velmo::Pages::Home
