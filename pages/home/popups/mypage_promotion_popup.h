// MypagePromotionPopup: two offers, the left one leading to the current
// event (the action its opener sets, the home page's event button) and the
// right one to the gacha the layout names. Its one button callback
// (PopupManager::OpenMypagePromotionPopup) closes it.
#pragma once

#include <functional>

#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Home {

class MypagePromotionPopup : public Engine::ComponentBase<MypagePromotionPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();

  using UI::PlainPopupBase::Initialize;
  void Initialize() override;
  void SetCallbackLeft(std::function<void()> action) { _onClickLeft = std::move(action); }
  void OnClickLeft();
  void OnClickRight();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _leftButton.Remap(map);
    _rightButton.Remap(map);
  }

 private:
  Engine::Handle<UI::ButtonBase> _leftButton;
  Engine::Handle<UI::ButtonBase> _rightButton;
  int gachaId = 0;
  std::function<void()> _onClickLeft;
};

}  // namespace Velmo::Pages::Home
