/*
 * Maps the row's buttons to their options by index: button i takes its type from option i, so both
 * lists must keep the same order. Start subscribes to the buttons, and a press travels through
 * OnClickedButton to the popup's callback.
 */
#include "ui/popup_button_root.h"

namespace Velmo::UI {

// Starts as a cancel and OK pair. _prevOptions can copy _options here because it is declared after
// it.
PopupButtonRoot::PopupButtonRoot()
    : _options{{Type::Negative, "message_cancel"}, {Type::Positive, "message_ok"}}, _prevOptions(_options) {}

// Callbacks belong to the popup that wires the row; a copy starts without.
PopupButtonRoot::PopupButtonRoot(const PopupButtonRoot& other)
    : ComponentBase(other), _options(other._options), _buttonList(other._buttonList), _prevOptions(other._options) {}

ButtonBase* PopupButtonRoot::ButtonAt(size_t index) const {
  return index < _buttonList.size() ? _buttonList[index].get() : nullptr;
}

bool PopupButtonRoot::HasNegativeButton() const { return !_options.empty() && _options.front().type == Type::Negative; }
ButtonBase* PopupButtonRoot::GetNegativeButton() const { return HasNegativeButton() ? ButtonAt(0) : nullptr; }
// With three options, index 1 is the middle button whatever its type says.
bool PopupButtonRoot::HasMiddleButton() const { return _options.size() == 3; }
ButtonBase* PopupButtonRoot::GetMiddleButton() const { return HasMiddleButton() ? ButtonAt(1) : nullptr; }
bool PopupButtonRoot::HasPositiveButton() const { return !_options.empty() && _options.back().type == Type::Positive; }

ButtonBase* PopupButtonRoot::GetPositiveButton() const {
  if (!HasPositiveButton() || _buttonList.empty()) return nullptr;
  // The last button is the positive one: index 1 in a row of two, index 2 in a row of three.
  return ButtonAt(_buttonList.size() - 1);
}

std::vector<ButtonBase*> PopupButtonRoot::GetButtons() const {
  std::vector<ButtonBase*> out;
  for (const auto& b : _buttonList)
    if (ButtonBase* p = b.get()) out.push_back(p);
  return out;
}

void PopupButtonRoot::OnClickedButton(int index) {
  // A button beyond the option list has no type to report, so its press is dropped.
  if (!_onClickedCallback || index < 0 || index >= static_cast<int>(_options.size())) return;
  _onClickedCallback(index, _options[static_cast<size_t>(index)].type);
}

void PopupButtonRoot::Start() {
  Engine::Handle<PopupButtonRoot> self(this);
  for (size_t i = 0; i < _buttonList.size(); ++i) {
    ButtonBase* b = _buttonList[i].get();
    if (!b) continue;
    const int index = static_cast<int>(i);
    // The index is captured by value and the row by handle, so a press after the row is destroyed
    // finds nothing to call.
    b->onClick.AddListener([self, index] {
      if (PopupButtonRoot* row = self.get()) row->OnClickedButton(index);
    });
  }
}

}  // namespace Velmo::UI
