// Registers the animation components of the kit (and the animator they
// drive) with the layout registry.
#pragma once

namespace Velmo::UI {

void RegisterAnimationComponentTypes();

}  // namespace Velmo::UI
