/*
 * Builds tweens from closures that read a start value and write a blended one, then hands them to
 * the current runner to be stepped. Make wires that pair for the property tweens, while Value
 * blends between two fixed ends and needs no start read. The property closures hold a Handle and
 * test it at each use, because they run after the factory has returned.
 */
#include "engine/anim/tweens.h"

#include <memory>

#include "engine/anim/tween_runner.h"

namespace Velmo::Engine {

namespace {

// The progress isn't clamped, so an easing result above 1 overshoots: from 2 to 6 at 1.1 gives
// 6.4.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

TweenHandle Launch(std::shared_ptr<Tween> tween) {
  // Passed as a copy, so the runner shares ownership and the tween keeps running when the caller
  // drops the handle.
  TweenRunner::Current().Add(tween);
  return TweenHandle(std::move(tween));
}

// A tween asked for a target that is already gone: handed back ended, so
// callers can still chain on it and see that it is not running.
TweenHandle Ended() {
  auto t = std::make_shared<Tween>(0, nullptr, nullptr, ObjectId{});
  // This tween never reaches the runner, and a completion callback chained on it later won't run.
  t->Kill(false);
  return TweenHandle(std::move(t));
}

// The start value lives with the tween, read when the tween starts.
template <class V, class Get, class Set>
TweenHandle Make(const Object* target, V to, double duration, Get get, Set set) {
  // On the heap so that both closures share one start value: Start fills it before the first blend
  // reads it.
  auto from = std::make_shared<V>();
  auto t = std::make_shared<Tween>(
      duration, [from, get] { *from = get(); }, [from, to, set](float e) { set(Lerp(*from, to, e)); },
      target ? target->Id() : ObjectId{});
  return Launch(std::move(t));
}

}  // namespace

TweenHandle Tweens::Fade(CanvasGroup* group, float to, double duration) {
  if (!group || !group->IsAlive()) return Ended();
  Handle<CanvasGroup> h(group);
  return Make<float>(
      group, to, duration, [h] { return h ? h->alpha : 0.0f; },
      [h](float v) {
        if (h) h->alpha = v;
      });
}

TweenHandle Tweens::Fade(Graphic* graphic, float to, double duration) {
  if (!graphic || !graphic->IsAlive()) return Ended();
  Handle<Graphic> h(graphic);
  return Make<float>(
      graphic, to, duration, [h] { return h ? h->color.a : 0.0f; },
      [h](float v) {
        if (h) h->color.a = v;
      });
}

TweenHandle Tweens::Move(GameObject* object, Vector3 to, double duration) {
  if (!object || !object->IsAlive()) return Ended();
  Handle<GameObject> h(object);
  return Make<Vector3>(
      object, to, duration, [h] { return h ? h->transform().localPosition : Vector3{}; },
      [h](Vector3 v) {
        if (h) h->transform().localPosition = v;
      });
}

TweenHandle Tweens::Scale(GameObject* object, Vector3 to, double duration) {
  if (!object || !object->IsAlive()) return Ended();
  Handle<GameObject> h(object);
  return Make<Vector3>(
      object, to, duration,
      [h] {
        return h ? h->transform().localScale : Vector3{1, 1, 1};
      },
      [h](Vector3 v) {
        if (h) h->transform().localScale = v;
      });
}

TweenHandle Tweens::Value(float from, float to, double duration, std::function<void(float)> onUpdate,
                          const Object* target) {
  // A null target is allowed and leaves the tween unbound, so Kill by target can't reach it.
  if (target && !target->IsAlive()) return Ended();
  auto t = std::make_shared<Tween>(
      duration, nullptr,
      [from, to, onUpdate = std::move(onUpdate)](float e) {
        if (onUpdate) onUpdate(Lerp(from, to, e));
      },
      target ? target->Id() : ObjectId{});
  return Launch(std::move(t));
}

int Tweens::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return TweenRunner::Current().KillTweensOf(target->Id(), complete);
}

size_t Tweens::ActiveCount() { return TweenRunner::Current().activeCount(); }

}  // namespace Velmo::Engine
