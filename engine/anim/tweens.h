// The tween factories: fades of a canvas group or a graphic's alpha, moves
// and scales of an object's transform, and value tweens for anything else
// (count-ups, material properties). Each tween is bound to the component or
// object it moves and ends with it; value tweens may name a target too.
//
//   Tweens::Fade(group, 1.0f, 0.2).OnComplete([] { ... });
//   Tweens::Value(0, 500, 1.0, [label](float v) { ... }).SetEase(Ease::Linear);
#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Velmo::Engine {

class Tweens {
 public:
  static TweenHandle Fade(CanvasGroup* group, float to, double duration);
  static TweenHandle Fade(Graphic* graphic, float to, double duration);
  static TweenHandle Move(GameObject* object, Vector3 to, double duration);   // local position
  static TweenHandle Scale(GameObject* object, Vector3 to, double duration);  // local scale
  static TweenHandle Value(float from, float to, double duration, std::function<void(float)> onUpdate,
                           const Object* target = nullptr);

  // Ends every tween bound to `target`; with `complete` each first jumps to
  // its end and runs its callback.
  static int Kill(const Object* target, bool complete = false);
  static size_t ActiveCount();
};

}  // namespace Velmo::Engine
