// Registers the animator with the layout registry: a layout names its
// controller by built-in resource path ("controller") and its speed.
#pragma once

namespace Velmo::Engine {

void RegisterAnimatorTypes();

}  // namespace Velmo::Engine
