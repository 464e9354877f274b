/*
 * Makes the animation components available to layouts, each under its class name together with the
 * members a layout may set. The strings are the names layouts use, so renaming a member in C++
 * does not require changing them.
 */
#include "ui/animation_types.h"

#include "engine/anim/animator_types.h"
#include "engine/ui/component_registry.h"
#include "ui/animation_controller.h"
#include "ui/animator_helpers.h"
#include "ui/blink_animation.h"
#include "ui/curtain_move.h"
#include "ui/glossy_animation.h"
#include "ui/tap_effect.h"
#include "ui/uv_slide.h"

namespace Velmo::UI {

void RegisterAnimationComponentTypes() {
  using Engine::ComponentRegistry;
  Engine::RegisterAnimatorTypes();
  // The animator is not a field here, as Start looks it up on the component's own object. The flag
  // from the layout holds until the first start, whose isHide argument overwrites it.
  ComponentRegistry::Register<AnimationController>("AnimationController")
      .Field("isHideWhenAnimationEnd", &AnimationController::isHideWhenAnimationEnd);
  // The trigger setter and the badge take their animator as a reference, so it may sit on another
  // object.
  ComponentRegistry::Register<AnimatorTriggerSetter>("AnimatorTriggerSetter")
      .Field("_animator", &AnimatorTriggerSetter::_animator);
  ComponentRegistry::Register<BadgeAnimation>("BadgeAnimation")
      .Field("_animator", &BadgeAnimation::_animator)
      .Field("_autoPlayAnimation", &BadgeAnimation::_autoPlayAnimation);
  ComponentRegistry::Register<BlinkAnimation>("BlinkAnimation")
      .Field("_targetList", &BlinkAnimation::_targetList)
      .Field("_intervalSeconds", &BlinkAnimation::_intervalSeconds)
      .Field("_delaySeconds", &BlinkAnimation::_delaySeconds)
      .Field("_fadingSeconds", &BlinkAnimation::_fadingSeconds)
      .Field("_fadingEase", &BlinkAnimation::_fadingEase);
  ComponentRegistry::Register<GlossyAnimation>("GlossyAnimation")
      .Field("_glossyImage", &GlossyAnimation::_glossyImage)
      .Field("_maskImage", &GlossyAnimation::_maskImage)
      .Field("_durationGlossy", &GlossyAnimation::_durationGlossy)
      .Field("intervalGlossy", &GlossyAnimation::intervalGlossy)
      .Field("_easing", &GlossyAnimation::_easing);
  ComponentRegistry::Register<UVSlide>("UVSlide")
      .Field("slideSpeed", &UVSlide::slideSpeed)
      .Field("slideDirection", &UVSlide::slideDirection);
  // TapEffect and CurtainMove list their fields in their own functions, so a new field of theirs
  // is added there.
  TapEffect::RegisterLayoutType();
  CurtainMove::RegisterLayoutType();
}

}  // namespace Velmo::UI
