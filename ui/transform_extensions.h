// Helpers over the object tree.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Velmo::UI {

struct TransformExtensions {
  // Destroys (at the end of the frame) the object of every T on `root` and
  // its active descendants at any depth; returns how many.
  template <class T>
  static int DestroyChildren(Engine::GameObject* root) {
    if (!root) return 0;
    int n = 0;
    for (T* c : root->GetComponentsInChildren<T>(false)) {
      if (!c->IsAlive() || !c->gameObject()->IsAlive()) continue;
      Engine::Runtime::Current().Destroy(c->gameObject());
      ++n;
    }
    return n;
  }

  // A new empty object under `parent` with a new T on it.
  template <class T>
  static T* AddChild(Engine::GameObject* parent) {
    Engine::GameObject* child = Engine::GameObject::Create("GameObject", parent);
    return child->AddComponent<T>();
  }
};

}  // namespace Velmo::UI
