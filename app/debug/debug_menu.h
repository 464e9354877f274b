// The developer overlay of development builds: the scene singleton that
// makes the menu from its built-in layout "DebugGame/DebugMenu" and takes
// the app's own debug page into its second tab, and the sample starter a
// development scene places to bring it up. No page of the client opens it.
#pragma once

#include "app/debug/debug_build.h"

#if VELMO_DEBUG_MENU

#include <memory>

#include "app/debug/debug_menu_controller.h"
#include "framework/game/action_controller.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Debug {

// The menu's component types and its layout folder (layouts/debug), made
// known once; the menu does this itself before its first load.
void InstallDebugMenu();

class DebugMenu : public Util::SingletonComponent<DebugMenu> {
 public:
  void CreateDebugMenu();
  void AddAppliDebugMenu(const Engine::GameObject& go);
  DebugMenuController* controller() const { return _debugMenuController.get(); }

 private:
  Engine::Handle<DebugMenuController> _debugMenuController;
};

}  // namespace Velmo::Debug

namespace VelmoDebugGameSample {

class DebugMenuSample : public Velmo::Engine::ComponentBase<DebugMenuSample> {
 public:
  // The app's debug page, shown in the menu's second tab.
  Velmo::Engine::Handle<Velmo::Engine::GameObject> appliDebugMenuTemplate;

 protected:
  void Start() override;
  void RemapReferences(const Velmo::Engine::ReferenceMap& map) override { appliDebugMenuTemplate.Remap(map); }

 private:
  std::shared_ptr<Velmo::Game::ActionController> idle_;
};

}  // namespace VelmoDebugGameSample

#endif  // VELMO_DEBUG_MENU
