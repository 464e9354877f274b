/*
 * Finds or builds one canvas under this component's object and parents other objects to it. Attach
 * goes through canvas(), which falls back to CreateCanvas, which in turn registers the built-in
 * layout if none is there.
 */
#include "framework/game/global_canvas.h"

#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace Velmo::Game {

void GlobalCanvas::RegisterBuiltInLayout() {
  Engine::Resources::RegisterLayout(kLayoutPath, [] {
    auto root = Engine::GameObject::CreatePrototype("GlobalCanvas");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 1000;  // above every page and popup
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1136, 640};
    return root;
  });
}

// Looks on the own object first, then among its children, and builds a canvas only when both fail.
// A failed build leaves the handle empty, so the next call tries again.
Engine::Canvas* GlobalCanvas::canvas() {
  if (Engine::Canvas* held = _canvas.get()) return held;
  Engine::Canvas* found = gameObject()->GetComponent<Engine::Canvas>();
  if (!found) found = gameObject()->GetComponentInChildren<Engine::Canvas>();
  if (!found) found = CreateCanvas();
  _canvas = found;
  return found;
}

// Each direct call instantiates another canvas and leaves the held one unchanged; canvas() is the
// call that reuses it.
Engine::Canvas* GlobalCanvas::CreateCanvas() {
  if (!Engine::Resources::Contains(kLayoutPath)) RegisterBuiltInLayout();
  Engine::Prototype layout = Engine::Resources::Load(kLayoutPath);
  if (!layout) return nullptr;
  Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*layout, gameObject(), true);
  return made ? made->GetComponentInChildren<Engine::Canvas>(true) : nullptr;
}

void GlobalCanvas::Attach(Engine::GameObject* attachObj) {
  Engine::Canvas* c = canvas();
  if (!c || !attachObj) return;
  attachObj->SetParent(c->gameObject(), false);
}

}  // namespace Velmo::Game
