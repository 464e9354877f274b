/*
 * Play() resets the alphas and restarts Cycle, which calls Play(float) for each hand-over;
 * `_currentIndex` carries the shown picture from one step to the next.
 */
#include "ui/blink_animation.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"

namespace Velmo::UI {

void BlinkAnimation::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& target : _targetList) target.Remap(map);
}

bool BlinkAnimation::IsActive(size_t index) const {
  Engine::CanvasGroup* g = _targetList[index].get();
  // Looks at the object's own switch, so an inactive parent does not take a picture out of the
  // cycle.
  return g && g->gameObject() && g->gameObject()->activeSelf();
}

int BlinkAnimation::GetActiveTargetCount() const {
  int n = 0;
  for (size_t i = 0; i < _targetList.size(); ++i) n += IsActive(i) ? 1 : 0;
  return n;
}

void BlinkAnimation::OnEnable() { Play(); }
void BlinkAnimation::Start() { Play(); }

void BlinkAnimation::Update() {
  // SetDirty only raises a flag, so several calls before one Update cause a single restart.
  if (!_dirty) return;
  _dirty = false;
  Play();
}

void BlinkAnimation::Play() {
  size_t first = 0;
  while (first < _targetList.size() && !IsActive(first)) ++first;
  if (first == _targetList.size()) return;
  _targetList[first]->alpha = 1;
  for (size_t i = first + 1; i < _targetList.size(); ++i)
    if (Engine::CanvasGroup* g = _targetList[i].get()) g->alpha = 0;
  _currentIndex = static_cast<int>(first);
  StopRoutine(cycle_);
  // While disabled only the alphas are reset; OnEnable starts the cycle later.
  if (isActiveAndEnabled()) cycle_ = StartRoutine(Cycle());
}

Engine::Routine BlinkAnimation::Cycle() {
  co_await Engine::WaitForSeconds(_delaySeconds);
  for (;;) {
    Play(_fadingSeconds);
    co_await Engine::WaitForSeconds(_intervalSeconds);
  }
}

void BlinkAnimation::Play(float fadingSeconds) {
  const int count = static_cast<int>(_targetList.size());
  // A single active picture has nothing to hand over to and stays visible.
  if (_currentIndex < 0 || _currentIndex >= count || GetActiveTargetCount() < 2) return;
  if (Engine::CanvasGroup* current = _targetList[static_cast<size_t>(_currentIndex)].get())
    Engine::Tweens::Fade(current, 0, fadingSeconds).SetEase(_fadingEase);
  for (int i = 1; i <= count; ++i) {
    int candidate = _currentIndex + i;
    // With three pictures, index 2 and picture 0 inactive, 3 wraps to 0 and is skipped, then 4
    // wraps to 1, which is taken.
    if (candidate >= count) candidate -= count;
    if (!IsActive(static_cast<size_t>(candidate))) continue;
    Engine::Tweens::Fade(_targetList[static_cast<size_t>(candidate)].get(), 1, _fadingSeconds).SetEase(_fadingEase);
    _currentIndex = candidate;
    break;
  }
}

}  // namespace Velmo::UI
