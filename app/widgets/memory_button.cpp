/*
 * Switches a tab button between two looks by showing or hiding one image and recolouring its
 * label, passing over whichever of the two is not bound.
 */
#include "app/widgets/memory_button.h"

#include "app/shell/config.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

namespace {
void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}
// The enum's numeric value is itself what the text receives as its colour.
void Colour(const Engine::Handle<UI::TextBase>& text, Config::ColorType type) {
  if (UI::TextBase* t = text.get()) t->SetFontColor(static_cast<std::uint32_t>(type));
}
}  // namespace

void MemoryButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MemoryButton>("MemoryButton")
      .Field("_activeImage", &MemoryButton::_activeImage)
      .Field("_textBase", &MemoryButton::_textBase);
}

// Hides the image only; the label keeps its colour until the first Active or Deactive.
void MemoryButton::Initialize() { Show(_activeImage, false); }

void MemoryButton::Active() {
  Show(_activeImage, true);
  Colour(_textBase, Config::ColorType::D);
}

void MemoryButton::Deactive() {
  Show(_activeImage, false);
  Colour(_textBase, Config::ColorType::C);
}

}  // namespace Velmo::App
