// A popup's row of up to three buttons (negative, middle, positive), set up
// in the popup's layout. The row hands every press to one callback with
// the button's index and its option's type; a middle button exists only
// when the row has three options and is recognised by its position.
#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/button_base.h"

namespace Velmo::UI {

class PopupButtonRoot : public Engine::ComponentBase<PopupButtonRoot> {
 public:
  static constexpr int MAX_BUTTON_COUNT = 3;

  enum class Type { Negative = 0, Positive = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(Type, Negative, Positive)

  struct ButtonOption {
    Type type = Type::Negative;
    std::string messageId;
    bool Compare(const ButtonOption& other) const { return type == other.type && messageId == other.messageId; }
  };

  PopupButtonRoot();
  PopupButtonRoot(const PopupButtonRoot& other);

  std::vector<ButtonOption> _options;
  std::vector<Engine::Handle<ButtonBase>> _buttonList;
  std::vector<ButtonOption> _prevOptions;
  bool _dirty = false;

  int Count() const { return static_cast<int>(_buttonList.size()); }
  bool HasNegativeButton() const;
  ButtonBase* GetNegativeButton() const;
  bool HasMiddleButton() const;
  ButtonBase* GetMiddleButton() const;
  bool HasPositiveButton() const;
  ButtonBase* GetPositiveButton() const;
  std::vector<ButtonBase*> GetButtons() const;
  void SetClickedCallback(std::function<void(int, Type)> callback) { _onClickedCallback = std::move(callback); }
  void OnClickedButton(int index);
  bool IsMiddleButton(int index) const { return HasMiddleButton() && index == 1; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& b : _buttonList) b.Remap(map);
  }

 protected:
  void Start() override;

 private:
  ButtonBase* ButtonAt(size_t index) const;
  std::function<void(int, Type)> _onClickedCallback;
};

BOOST_DESCRIBE_STRUCT(PopupButtonRoot::ButtonOption, (), (type, messageId))

}  // namespace Velmo::UI
