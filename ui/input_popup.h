// InputPopup: one line of input under a title and a description, with an
// OK button enabled only for acceptable input (searches by player id or
// nickname). A bundle popup.
#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::UI {

struct InputPopupParam {
  std::string targetName;
  int maxInput = 0;  // 0 or less: no limit
  Engine::InputContentType contentType = Engine::InputContentType::Standard;
};

class InputPopup : public Engine::ComponentBase<InputPopup, PopupBase<InputPopupParam>> {
 public:
  using Param = InputPopupParam;

  Engine::Handle<Engine::Text> _title;
  Engine::Handle<Engine::Text> _description;
  Engine::Handle<Engine::Text> _targetNameLabel;
  Engine::Handle<Engine::InputField> _inputField;
  int _maxInput = 0;

  void Initialize(Param param) override;
  void OnValueChanged(const std::string& text);
  std::string Value() const;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _title.Remap(map);
    _description.Remap(map);
    _targetNameLabel.Remap(map);
    _inputField.Remap(map);
  }
};

}  // namespace Velmo::UI
