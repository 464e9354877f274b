/*
 * Lets the player pick how many items of one stack to use and previews the points that result.
 * Setup stores the item and the kind, works out the largest count and sets the slider's bounds
 * from it. After that the minus and plus buttons and the slider all go through UpdateUI, which
 * stores the count and refreshes every part that depends on it. The request is not sent here: the
 * opener's callback reads the item and the count when the positive button is clicked.
 */
#include "app/popups/point_recovery_use_item_popup.h"

#include <algorithm>
#include <cmath>

#include "app/popups/point_recovery_popup.h"
#include "app/popups/point_recovery_rows.h"
#include "app/shell/config.h"
#include "app/shell/icon.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;

void PointRecoveryUseItemPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PointRecoveryUseItemPopup>("PointRecoveryUseItemPopup")
      .Field("_itemIcon", &PointRecoveryUseItemPopup::_itemIcon)
      .Field("_beforePointText", &PointRecoveryUseItemPopup::_beforePointText)
      .Field("_afterPointText", &PointRecoveryUseItemPopup::_afterPointText)
      .Field("_itemNameText", &PointRecoveryUseItemPopup::_itemNameText)
      .Field("_useCountText", &PointRecoveryUseItemPopup::_useCountText)
      .Field("_minusButton", &PointRecoveryUseItemPopup::_minusButton)
      .Field("_plusButton", &PointRecoveryUseItemPopup::_plusButton)
      .Field("_slider", &PointRecoveryUseItemPopup::_slider)
      .Field("_pointTitle", &PointRecoveryUseItemPopup::_pointTitle)
      .Field("_pointImage", &PointRecoveryUseItemPopup::_pointImage)
      .Field("_errorText", &PointRecoveryUseItemPopup::_errorText)
      .Field("_termsButton", &PointRecoveryUseItemPopup::_termsButton);
}

void PointRecoveryUseItemPopup::ConnectButtons() {
  Engine::Handle<PointRecoveryUseItemPopup> self(this);
  // Ties one button to one member function. A button missing from the layout is skipped, and the
  // handle keeps a late click from reaching a popup that is gone.
  const auto connect = [&self](UI::ButtonBase* button, void (PointRecoveryUseItemPopup::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (auto* popup = self.get()) (popup->*action)();
    });
  };
  connect(_minusButton.get(), &PointRecoveryUseItemPopup::OnClickedDecrease);
  connect(_plusButton.get(), &PointRecoveryUseItemPopup::OnClickedIncrease);
  connect(_termsButton.get(), &PointRecoveryUseItemPopup::OnClickedTerms);
  if (Engine::Slider* slider = _slider.get()) {
    slider->onValueChanged.AddListener([self](float value) {
      if (auto* popup = self.get()) popup->OnChangedSlider(value);
    });
  }
}

void PointRecoveryUseItemPopup::Initialize(std::string pointType, Logic::Item item) {
  if (UI::TextBase* after = _afterPointText.get())
    after->SetFontColor(static_cast<std::uint32_t>(Config::ColorType::G));
  // Must come before `pointType` is moved into the member below; after that the parameter no
  // longer holds the kind.
  PointRecovery::ShowPointTitle(pointType, _pointTitle.get(), _pointImage.get());
  _item = std::move(item);
  _pointType = std::move(pointType);
  if (Icon* icon = _itemIcon.get()) icon->Create(static_cast<int>(::EnumList::RewardType::Item), _item.itemId, 0);
  if (UI::TextBase* name = _itemNameText.get()) name->SetText(MessageMasterAccessor::GetMessage(_item.name));
  // Starts at one item, or at zero when the stack is empty.
  _useCount = std::min(1, _item.number);
  const int current = PointRecovery::CurrentPoints(_pointType);
  if (UI::TextBase* before = _beforePointText.get()) before->SetText(std::to_string(current));
  if (UI::TextBase* after = _afterPointText.get()) after->SetText(std::to_string(current + _item.effect));

  const int upperLimit = PointRecoveryRows::PointOf(_pointType).upperLimit;
  // With a cap of 100, 70 points, an effect of 20 and 5 held, only one item fits: the slider then
  // runs from 1 to 1 and the plus button stays off.
  const int maximum = PointRecoveryRows::UseItemSliderMax(upperLimit, current, _item.effect, _item.number);
  Engine::Slider* slider = _slider.get();
  if (slider) {
    slider->minValue = 1;
    slider->maxValue = static_cast<float>(maximum);
  }
  // Connected after the bounds are set, so a change event raised by setting them would not reach
  // OnChangedSlider yet.
  ConnectButtons();
  const bool noRoom = maximum < 1;
  // Not even one item fits: the use is switched off, the resulting points take the other colour
  // and the slider is locked. The error text is left as the layout has it, and is hidden only in
  // the other branch.
  if (noRoom) {
    if (UI::ButtonBase* positive = GetPositiveButton()) positive->SetEnable(false);
    if (UI::TextBase* after = _afterPointText.get())
      after->SetFontColor(static_cast<std::uint32_t>(Config::ColorType::D));
    if (slider) {
      // The largest count is below 1 here, so a lower bound of 1 would lie above the upper one.
      slider->minValue = 0;
      slider->interactable = false;
    }
  } else if (Engine::GameObject* error = _errorText.get()) {
    error->SetActive(false);
  }
  UpdateUI(_useCount);
}

// The one place where the count changes after setup. It does not check the range itself; the
// callers keep to the bounds. The fraction shows the number held, not the slider's limit: with 5
// held and room for 3, the highest reading is 3 of 5.
void PointRecoveryUseItemPopup::UpdateUI(int count) {
  _useCount = count;
  if (UI::TextBase* text = _useCountText.get())
    text->SetText(MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {count, _item.number}));
  Engine::Slider* slider = _slider.get();
  // Without a slider the limit counts as 0, which leaves the plus button disabled.
  const float maximum = slider ? slider->maxValue : 0;
  if (UI::ButtonBase* minus = _minusButton.get()) minus->SetEnable(count > 1);
  if (UI::ButtonBase* plus = _plusButton.get()) plus->SetEnable(maximum > static_cast<float>(count));
  // Set without the change event: the value is this count already.
  if (slider) slider->SetValue(static_cast<float>(count), false);
  // The current points are read again at each update, so the preview follows a change made while
  // the popup is open.
  if (UI::TextBase* after = _afterPointText.get())
    after->SetText(std::to_string(PointRecovery::CurrentPoints(_pointType) + count * _item.effect));
}

void PointRecoveryUseItemPopup::OnClickedDecrease() {
  // Stops at 1, so a count of zero cannot be reached from here.
  if (_useCount > 1) UpdateUI(_useCount - 1);
}

// Never past what fits under the cap either, though the plus button is
// disabled there already.
void PointRecoveryUseItemPopup::OnClickedIncrease() {
  const Engine::Slider* slider = _slider.get();
  // Without a slider only the number held limits the count.
  const bool fits = !slider || static_cast<float>(_useCount) < slider->maxValue;
  if (_useCount < _item.number && fits) UpdateUI(_useCount + 1);
}

// The fraction is cut off, so 2.9 counts as 2. UpdateUI then writes the whole number back, which
// makes the slider snap to full items.
void PointRecoveryUseItemPopup::OnChangedSlider(float value) { UpdateUI(static_cast<int>(std::trunc(value))); }

void PointRecoveryUseItemPopup::OnClickedTerms() {
  // The callback is optional; calling an empty std::function would throw.
  if (_onClickedTerms) _onClickedTerms();
}

}  // namespace Velmo::App
