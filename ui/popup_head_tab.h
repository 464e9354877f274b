// A row of tab buttons at the head of a popup: one tab is selected (it
// shows its disabled text and frame and cannot be pressed), every press
// selects the pressed tab and raises the row's event.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_event.h"
#include "ui/button_base.h"

namespace Velmo::UI {

class PopupHeadTabButton : public Engine::ComponentBase<PopupHeadTabButton, ButtonBase> {
 public:
  Engine::Handle<Engine::Text> _disabledText;
  Engine::Handle<Engine::Text> _enabledText;
  Engine::Handle<Engine::Image> _frame;

  void SetButtonEnable(bool enabled);
  void SetButtonTitleByMessageId(const std::string& name);
  void SetButtonTitle(const std::string& text);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    ButtonBase::RemapReferences(map);
    _disabledText.Remap(map);
    _enabledText.Remap(map);
    _frame.Remap(map);
  }
};

class PopupHeadTab : public Engine::ComponentBase<PopupHeadTab> {
 public:
  struct Option {
    std::string messageId;
    bool Compare(const Option& other) const { return messageId == other.messageId; }
  };

  std::vector<Option> _options;
  Engine::UIEvent<> _onClickedButton;
  Engine::Handle<Engine::HorizontalLayoutGroup> _buttonLayout;
  std::vector<Option> _prevOptions;
  bool _dirty = false;

  void Initialize(int index);
  void OnClickedButton(int index);
  PopupHeadTabButton* GetButton(int index) const;
  int Index() const { return _index; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _buttonLayout.Remap(map); }

 private:
  int _index = 0;
  std::vector<Engine::Handle<PopupHeadTabButton>> _buttonList;
};

BOOST_DESCRIBE_STRUCT(PopupHeadTab::Option, (), (messageId))

}  // namespace Velmo::UI
