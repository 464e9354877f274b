// The canvas above every page on which objects that must outlive page
// changes are shown (the fade mask of page transitions, for one).
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Game {

class GlobalCanvas : public Util::SingletonComponent<GlobalCanvas> {
 public:
  static constexpr const char* kLayoutPath = "Game/GlobalCanvas";

  Engine::Canvas* canvas();
  Engine::Canvas* CreateCanvas();
  void Attach(Engine::GameObject* attachObj);

  // The layout the app carries for the canvas; registered on first use
  // unless the app registered its own.
  static void RegisterBuiltInLayout();

 private:
  Engine::Handle<Engine::Canvas> _canvas;
};

}  // namespace Velmo::Game
