/*
 * Brings up the overlay in development builds; with VELMO_DEBUG_MENU at 0 the code below is not
 * compiled. The sample starter's Start asks the DebugMenu singleton to create the menu and then
 * hands it the app's page. Types and the layout folder are registered before the first load.
 */
#include "app/debug/debug_menu.h"

#if VELMO_DEBUG_MENU

#include <mutex>

#include "app/debug/fps_measure.h"
#include "app/debug/log_text.h"
#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"
#include "ui/ui_kit.h"

namespace Velmo::Debug {

namespace {
constexpr const char* kMenuLayout = "DebugGame/DebugMenu";
}  // namespace

void InstallDebugMenu() {
  static std::once_flag once;
  std::call_once(once, [] {
    UI::RegisterUIComponentTypes();
    DebugMenuController::RegisterLayoutType();
    LogText::RegisterLayoutType();
    FpsMeasure::RegisterLayoutType();
    Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "debug");
  });
}

void DebugMenu::CreateDebugMenu() {
  // A failed load leaves the handle empty, so the next call tries again; once a controller exists,
  // further calls do nothing.
  if (_debugMenuController) return;
  InstallDebugMenu();
  Engine::Prototype layout = Engine::Resources::Load(kMenuLayout);
  if (!layout) {
    Engine::Console::Error(std::string("debug menu: no layout ") + kMenuLayout);
    return;
  }
  Engine::GameObject* menu = Engine::Runtime::Current().Instantiate(*layout, gameObject());
  _debugMenuController = menu->GetComponent<DebugMenuController>();
}

void DebugMenu::AddAppliDebugMenu(const Engine::GameObject& go) {
  CreateDebugMenu();
  // The controller is still null when the layout failed to load or carries no DebugMenuController;
  // the page is then dropped.
  if (DebugMenuController* menu = _debugMenuController.get()) menu->AddAppliDebugMenu(go);
}

}  // namespace Velmo::Debug

namespace VelmoDebugGameSample {

void DebugMenuSample::Start() {
  using Velmo::Debug::DebugMenu;
  DebugMenu::instance().CreateDebugMenu();
  if (const Velmo::Engine::GameObject* page = appliDebugMenuTemplate.get()) {
    DebugMenu::instance().AddAppliDebugMenu(*page);
  }
  idle_ = std::make_shared<Velmo::Game::ActionController>([] {}, 1.0f);
}

}  // namespace VelmoDebugGameSample

#endif  // VELMO_DEBUG_MENU
