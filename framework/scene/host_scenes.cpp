/*
 * Hands back a shared operation at once and lets an end-of-frame call fill it in, so callers keep
 * the pointer and poll isDone.
 */
#include "framework/scene/host_scenes.h"

#include "engine/core/runtime.h"

namespace Velmo::Game {

std::shared_ptr<SceneOperation> HostScenes::LoadSceneAsync(const std::string& name, bool additive) {
  auto op = std::make_shared<SceneOperation>();
  Engine::Runtime::Current().CallAtEndOfFrame([op, name, additive] {
    // Set before isDone, so the result is final once the operation reads as done; a failed load
    // also ends, with succeeded false.
    op->succeeded = Engine::Runtime::Current().LoadScene(name, additive);
    op->isDone = true;
  });
  return op;
}

std::shared_ptr<SceneOperation> HostScenes::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneOperation>();
  Engine::Runtime::Current().CallAtEndOfFrame([op, name] {
    op->succeeded = Engine::Runtime::Current().UnloadScene(name);
    op->isDone = true;
  });
  return op;
}

std::string HostScenes::ActiveSceneName() { return Engine::Runtime::Current().ActiveScene().name(); }

}  // namespace Velmo::Game
