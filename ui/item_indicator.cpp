/*
 * Lays dots out on a circle and fades them in turn. Start places the dots first, then starts one
 * routine per dot, each delayed by its position in the list. The routines share no state; their
 * start delays alone make the flash travel around the circle.
 */
#include "ui/item_indicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::UI {

namespace {

Engine::Graphic* GraphicOf(Engine::GameObject& dot) { return dot.GetComponent<Engine::Graphic>(); }

}  // namespace

void ItemIndicator::Start() {
  LayoutDots();
  PlayAnimations();
}

void ItemIndicator::LayoutDots() {
  Engine::GameObject* parent = gameObject()->parent();
  auto* rect = parent ? parent->GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect || _dotList.empty()) return;
  const float side = std::min(rect->sizeDelta.x, rect->sizeDelta.y);
  const float radius = side * _radiusRatio;
  const float dotSize = side * _dotSizeRatio;
  // The division is guarded by the empty check above. Eight dots stand 45 degrees apart.
  const float step = CIRCLE / static_cast<float>(_dotList.size());
  for (std::size_t i = 0; i < _dotList.size(); ++i) {
    Engine::GameObject* dot = _dotList[i].get();
    if (!dot) continue;
    // Clockwise from straight up.
    const double radians = step * static_cast<double>(i) * std::numbers::pi / 180.0;
    // Sine gives x and cosine gives y, so angle 0 points up. Dot 2 of 8 is at 90 degrees and lands
    // at (radius, 0), to the right.
    const float x = static_cast<float>(std::sin(radians)) * radius;
    const float y = static_cast<float>(std::cos(radians)) * radius;
    if (auto* dotRect = dot->GetComponent<Engine::RectTransform>()) {
      dotRect->anchoredPosition = {x, y};
      dotRect->SetSize(dotSize, dotSize);
    }
    dot->transform().localPosition = {x, y, 0};
  }
}

void ItemIndicator::PlayAnimations() {
  // Without this, an old and a new routine would both write the same dot's alpha.
  StopAllRoutines();
  if (_dotList.empty()) return;
  // With 0.8 seconds and 8 dots, each starts 0.1 seconds after the one before, so dot 3 waits 0.3
  // plus _waitSec.
  const float perDot = _loopSec / static_cast<float>(_dotList.size());
  for (std::size_t i = 0; i < _dotList.size(); ++i) {
    StartRoutine(AnimateDot(_dotList[i], perDot * static_cast<float>(i) + _waitSec));
  }
}

Engine::Routine ItemIndicator::AnimateDot(Engine::Handle<Engine::GameObject> dot, float delay) {
  // Keeps the dot invisible until its delay is over.
  if (Engine::GameObject* object = dot.get()) {
    if (auto* graphic = GraphicOf(*object)) graphic->SetAlpha(0);
  }
  co_await Engine::WaitForSeconds(delay);
  float t = 0;
  // A cycle of no length would flash every frame; it shows the dot full.
  const float loop = _loopSec;
  while (true) {
    // Looked up again after every wait, because the dot may be destroyed between frames; the
    // routine then ends.
    Engine::GameObject* object = dot.get();
    if (!object) co_return;
    if (auto* graphic = GraphicOf(*object)) {
      graphic->SetAlpha(loop > 0 ? std::clamp(1.0f - t / loop, 0.0f, 1.0f) : 1.0f);
    }
    t += static_cast<float>(Engine::Time::deltaTime());
    if (loop <= 0 || t >= loop) t = 0;
    co_await Engine::NextFrame();
  }
}

}  // namespace Velmo::UI
