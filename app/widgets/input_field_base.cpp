#include "app/widgets/input_field_base.h"

#include "engine/ui/component_registry.h"

namespace Velmo::App {

InputFieldBase::~InputFieldBase() = default;

void InputFieldBase::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<InputFieldBase>("InputFieldBase")
      .Field("characterLimit", &InputFieldBase::characterLimit)
      .Field("contentType", &InputFieldBase::contentType)
      .Field("textComponent", &InputFieldBase::textComponent)
      .Field("placeholder", &InputFieldBase::placeholder);
}

void InputFieldBase::OnPointerDown(Engine::PointerEventData& /*data*/) {
  if (isTouchLimit || Engine::EventSystem::touchCount() > 1) return;
  isTouchStart = true;
  isTouchLimit = true;
  Engine::Handle<InputFieldBase> self(this);
  touchLimitAction_ = std::make_unique<Game::ActionController>(
      [self] {
        if (InputFieldBase* field = self.get()) field->isTouchLimit = false;
      },
      kTouchLimitSeconds);
  // A focused field would move its caret here; the headless field keeps
  // no caret, so the press needs nothing more.
}

void InputFieldBase::OnPointerUp(Engine::PointerEventData& data) {
  if (isTouchStart && !data.dragging) OpenForEditing();
}

void InputFieldBase::OnPointerClick(Engine::PointerEventData& data) {
  if (!isTouchStart || data.dragging) return;
  isTouchStart = false;
  OpenForEditing();
}

// Release and click both ask for it; a field already open stays as it is.
void InputFieldBase::OpenForEditing() {
  if (!isActiveAndEnabled() || !IsInteractable() || isFocused()) return;
  Select();
}

}  // namespace Velmo::App
