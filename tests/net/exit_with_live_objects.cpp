// Ends the process with scene objects still alive, as an app can: the API
// manager made the first scene object (its queue registers with the frame
// host) and was never dropped, or a runtime held in a static outlives main.
// Whatever order the statics then go in, the exit must be clean; ctest runs
// one case per argument, which the sanitizer build checks.
#include <cstdio>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/game/main_thread_delegator.h"
#include "net/game/api_manager.h"

namespace {

using namespace Velmo;

class Counter : public Engine::ComponentBase<Counter> {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view how = argc > 1 ? argv[1] : "";
  static Engine::Runtime runtime;
  if (how == "api-manager-first") {
    Game::APIManager::instance();
  } else if (how == "static-runtime") {
    Engine::GameObject::Create("left alive")->AddComponent<Counter>();
    Game::MainThreadDelegator::instance().AddUpdateEvent([] {});
  } else {
    std::fprintf(stderr, "usage: %s api-manager-first|static-runtime\n", argv[0]);
    return 2;
  }
  runtime.Step();
  runtime.Step();
  return 0;
}
