// Shows or hides the object of a deck widget's handle (the object itself
// for an object handle); an empty handle changes nothing.
#pragma once

#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Velmo::App::DeckWidgets {

template <class H>
void SetShown(const H& handle, bool shown) {
  if (auto* c = handle.get()) {
    if constexpr (std::is_same_v<H, Engine::Handle<Engine::GameObject>>) {
      c->SetActive(shown);
    } else if (c->gameObject()) {
      c->gameObject()->SetActive(shown);
    }
  }
}

}  // namespace Velmo::App::DeckWidgets
