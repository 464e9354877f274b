/*
 * Keeps a row of tab buttons in step with one selected index. Initialize collects the child
 * buttons, titles them from _options and ends in OnClickedButton, the path a press takes too,
 * which stores the index, disables the selected button and raises the row's event.
 */
#include "ui/popup_head_tab.h"

#include "masterdata/message_master_accessor.h"

namespace Velmo::UI {

void PopupHeadTabButton::SetButtonEnable(bool enabled) {
  SetEnable(enabled);
  if (auto* t = _disabledText.get(); t && t->gameObject()) t->gameObject()->SetActive(!enabled);
  if (auto* t = _enabledText.get(); t && t->gameObject()) t->gameObject()->SetActive(enabled);
  if (auto* f = _frame.get(); f && f->gameObject()) f->gameObject()->SetActive(!enabled);
}

void PopupHeadTabButton::SetButtonTitleByMessageId(const std::string& name) {
  SetButtonTitle(::DTO::Accessor::MessageMasterAccessor::GetMessage(std::string_view(name), ""));
}

void PopupHeadTabButton::SetButtonTitle(const std::string& text) {
  if (auto* t = _disabledText.get()) t->text = text;
  if (auto* t = _enabledText.get()) t->text = text;
}

// The buttons are found hidden too: a popup sets its tabs up before it
// shows, and the tab that is not selected may be hidden at that moment.
void PopupHeadTab::Initialize(int index) {
  _buttonList.clear();
  Engine::Handle<PopupHeadTab> self(this);
  int i = 0;
  for (PopupHeadTabButton* b : gameObject()->GetComponentsInChildren<PopupHeadTabButton>(true)) {
    _buttonList.emplace_back(b);
    // The listener has its own copy of i and a handle to the row, so a press after the row is gone
    // does nothing.
    b->onClick.AddListener([self, i] {
      if (PopupHeadTab* row = self.get()) row->OnClickedButton(i);
    });
    // With 3 buttons and 2 options, the third button keeps the title it has.
    if (static_cast<size_t>(i) < _options.size())
      b->SetButtonTitleByMessageId(_options[static_cast<size_t>(i)].messageId);
    ++i;
  }
  OnClickedButton(index);
}

void PopupHeadTab::OnClickedButton(int index) {
  _index = index;
  int i = 0;
  for (const Engine::Handle<PopupHeadTabButton>& button : _buttonList) {
    if (PopupHeadTabButton* b = button.get()) b->SetButtonEnable(i != index);
    ++i;
  }
  // Raised last, so a listener reading Index() gets the new tab; Initialize raises it too.
  if (_onClickedButton.listenerCount() > 0) _onClickedButton.Invoke();
}

PopupHeadTabButton* PopupHeadTab::GetButton(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _buttonList.size()) return nullptr;
  return _buttonList[static_cast<size_t>(index)].get();
}

}  // namespace Velmo::UI
