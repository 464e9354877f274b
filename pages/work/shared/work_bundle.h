// The work pages' picture loads. A page that waits for a bundle before it
// builds itself goes on when the load fails too (the pictures then stay as
// the layout has them), so no page waits for ever on a missing bundle. A
// bundle the catalog does not list counts as failed without a request.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"

namespace Velmo::Pages::Work {

// Runs `then` once the bundle has arrived or failed to load; `then` hears
// whether it arrived.
void LoadWorkBundle(const std::string& bundle, std::function<void(bool loaded)> then);
// Shows the sprite `name` of the bundle in `image` once it has arrived; a
// load error leaves the image alone.
void ShowWorkSprite(const std::string& bundle, const std::string& name, const Engine::Handle<Engine::Image>& image);

}  // namespace Velmo::Pages::Work
