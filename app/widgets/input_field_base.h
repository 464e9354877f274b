// The app's text input field: the toolkit's field behind a tap guard. A tap
// that began on the field opens it for editing on release, unless the
// pointer dragged; a second tap within 0.2 s of the first, or a press while
// more than one finger touches the screen, does nothing.
#pragma once

#include <memory>

#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "framework/game/action_controller.h"

namespace Velmo::App {

class InputFieldBase : public Engine::ComponentBase<InputFieldBase, Engine::InputField>,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerClickHandler {
 public:
  static constexpr float kTouchLimitSeconds = 0.2f;

  InputFieldBase() = default;
  // A copy (a layout instantiated) starts with no tap under way.
  InputFieldBase(const InputFieldBase& other) : ComponentBase(other) {}
  InputFieldBase& operator=(const InputFieldBase&) = delete;
  ~InputFieldBase() override;

  static void RegisterLayoutType();

  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  void OnPointerClick(Engine::PointerEventData& data) override;

  bool isTouchStart = false;
  bool isTouchLimit = false;

 private:
  // The toolkit field's own handling of a click: it takes the focus.
  void OpenForEditing();

  std::unique_ptr<Game::ActionController> touchLimitAction_;
};

}  // namespace Velmo::App
