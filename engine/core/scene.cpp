/*
 * Destroys a scene's owned roots where their type is complete, and lists them as non-owning
 * pointers in order.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace Velmo::Engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace Velmo::Engine
