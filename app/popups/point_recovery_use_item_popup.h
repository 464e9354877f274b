// PointRecoveryUseItemPopup: how many items of one recovery stack to use.
// The count runs from 1 to as many as fit under the point cap (at most the
// number held); when not even one fits, the use is disabled. Opened over
// the recovery popup from one of its item rows. A bundle popup
// ("initial/popup/common/pointrecoveryuseitempopup").
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "player/records/item.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"
#include "ui/text_base.h"

namespace Velmo::App {

class Icon;

class PointRecoveryUseItemPopup
    : public Engine::ComponentBase<PointRecoveryUseItemPopup, UI::PairPopupBase<std::string, Logic::Item>> {
 public:
  static void RegisterLayoutType();

  using UI::PairPopupBase<std::string, Logic::Item>::Initialize;
  void Initialize(std::string pointType, Logic::Item item) override;
  int UseCount() const { return _useCount; }
  const Logic::Item& item() const { return _item; }
  void UpdateUI(int count);
  void SetClickedTermsCallback(std::function<void()> action) { _onClickedTerms = std::move(action); }
  void OnClickedDecrease();
  void OnClickedIncrease();
  void OnChangedSlider(float value);
  void OnClickedTerms();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemIcon.Remap(map);
    _beforePointText.Remap(map);
    _afterPointText.Remap(map);
    _itemNameText.Remap(map);
    _useCountText.Remap(map);
    _minusButton.Remap(map);
    _plusButton.Remap(map);
    _slider.Remap(map);
    _pointTitle.Remap(map);
    _pointImage.Remap(map);
    _errorText.Remap(map);
    _termsButton.Remap(map);
  }

 private:
  void ConnectButtons();

  Engine::Handle<Icon> _itemIcon;
  Engine::Handle<UI::TextBase> _beforePointText;
  Engine::Handle<UI::TextBase> _afterPointText;
  Engine::Handle<UI::TextBase> _itemNameText;
  Engine::Handle<UI::TextBase> _useCountText;
  Engine::Handle<UI::ButtonBase> _minusButton;
  Engine::Handle<UI::ButtonBase> _plusButton;
  Engine::Handle<Engine::Slider> _slider;
  Engine::Handle<UI::TextBase> _pointTitle;
  Engine::Handle<Engine::Image> _pointImage;
  Engine::Handle<Engine::GameObject> _errorText;
  Engine::Handle<UI::ButtonBase> _termsButton;

  int _useCount = 0;
  Logic::Item _item;
  std::string _pointType;
  std::function<void()> _onClickedTerms;
};

}  // namespace Velmo::App
