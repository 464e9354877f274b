// Footer: the bottom bar with its back button, one for the whole run. Its
// back press runs the extra callback (the menu page's, the offline
// album's), then the current page's own back action when it set one, and
// otherwise goes back in the page history the way the device back key
// does. The app's start-up creates it hidden from its built-in layout and
// lets the navigator drop the page's own action after every page change,
// so a page's back action never outlives the page.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "framework/util/singleton_component.h"

namespace Velmo::UI {

class ButtonBase;

// Made from a layout, so it copies as a template component does.
class Footer : public Engine::ComponentBase<Footer, Util::SingletonComponent<Footer>> {
 public:
  using BackButtonAction = std::function<void()>;

  // The built-in layout the start-up creates the footer from.
  static constexpr const char* kLayout = "components/footer/Footer";

  BackButtonAction backButtonAction;
  std::function<void()> backButtonCallBack;

  Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
  void SetVisible(bool isVisible);
  // The back button's action.
  void BackScene();

  // Where history back goes: the navigator's own back path.
  static void SetHistoryBackHandler(std::function<void()> handler) { HistoryBack() = std::move(handler); }
  static bool HasHistoryBackHandler() { return static_cast<bool>(HistoryBack()); }
  // Forgets the current page's own back action (nothing without a footer).
  static void ClearBackButtonAction();

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnSingletonCreated() override;

 private:
  static std::function<void()>& HistoryBack();

  Engine::Handle<Engine::CanvasGroup> _canvasGroup;
  Engine::Handle<ButtonBase> _backButton;
};

}  // namespace Velmo::UI
