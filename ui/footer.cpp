/*
 * Wires the back button to BackScene, which runs the extra callback and then either the page's own
 * action or the shared history handler.
 */
#include "ui/footer.h"

#include "engine/ui/component_registry.h"
#include "ui/button_base.h"

namespace Velmo::UI {

void Footer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<Footer>("Footer")
      .Field("_canvasGroup", &Footer::_canvasGroup)
      .Field("_backButton", &Footer::_backButton);
}

void Footer::RemapReferences(const Engine::ReferenceMap& map) {
  _canvasGroup.Remap(map);
  _backButton.Remap(map);
}

// A function-local static is built on first use, so the handler can be set before a footer exists.
std::function<void()>& Footer::HistoryBack() {
  static std::function<void()> handler;
  return handler;
}

void Footer::OnSingletonCreated() {
  ButtonBase* button = _backButton.get();
  if (!button) return;
  Engine::Handle<Footer> self(this);
  button->onClick.AddListener([self] {
    if (Footer* footer = self.get()) footer->BackScene();
  });
}

void Footer::SetVisible(bool isVisible) {
  if (Engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = isVisible ? 1.0f : 0.0f;
  gameObject()->SetActive(isVisible);
}

void Footer::BackScene() {
  // Copied: either callback may replace the footer's callbacks (a page
  // change that clears them).
  const std::function<void()> extra = backButtonCallBack;
  if (extra) extra();
  // Read only after the extra callback has run, so an action it sets or clears counts for this
  // same press.
  const BackButtonAction own = backButtonAction;
  if (own) {
    own();
    return;
  }
  const std::function<void()> back = HistoryBack();
  if (back) back();
}

void Footer::ClearBackButtonAction() {
  // Checked first, so clearing without a footer does nothing.
  if (exists()) instance().backButtonAction = nullptr;
}

}  // namespace Velmo::UI
