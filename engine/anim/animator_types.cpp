/*
 * Ties the layout key "controller" to the member `controllerPath`, whose name differs, and "speed"
 * to `speed`.
 */
#include "engine/anim/animator_types.h"

#include "engine/anim/animator.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Engine {

void RegisterAnimatorTypes() {
  ComponentRegistry::Register<Animator>("Animator")
      .Field("controller", &Animator::controllerPath)
      .Field("speed", &Animator::speed);
}

}  // namespace Velmo::Engine
