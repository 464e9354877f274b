// A cross-fade that cycles through several pictures: after `_delaySeconds`
// the shown picture hands over to the next active one (in list order,
// wrapping round) every `_intervalSeconds`, both fades running at once.
// The cycle restarts when the component first runs, on every enable and on
// the frame after SetDirty.
#pragma once

#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"

namespace Velmo::UI {

class BlinkAnimation : public Engine::ComponentBase<BlinkAnimation> {
 public:
  std::vector<Engine::Handle<Engine::CanvasGroup>> _targetList;
  float _intervalSeconds = 3;
  float _delaySeconds = 3;
  float _fadingSeconds = 0.5f;
  Engine::Ease _fadingEase = Engine::Ease::Linear;

  // Restarts the cycle.
  void Play();
  // One cross-fade step.
  void Play(float fadingSeconds);
  void SetDirty() { _dirty = true; }
  int GetActiveTargetCount() const;
  int currentIndex() const { return _currentIndex; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Routine Cycle();
  bool IsActive(size_t index) const;

  int _currentIndex = 0;
  bool _dirty = false;
  Engine::RoutineHandle cycle_;
};

}  // namespace Velmo::UI
