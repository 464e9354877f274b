// Shows or hides the object a handle names: the object itself for an object
// handle, a component's object otherwise. An empty handle (or a component
// already detached from its object) changes nothing.
#pragma once

#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Velmo::Engine {

inline void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const Handle<T>& handle, bool shown) {
  T* target = handle.get();
  if (!target) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    target->SetActive(shown);
  } else {
    SetShown(target->gameObject(), shown);
  }
}

}  // namespace Velmo::Engine
