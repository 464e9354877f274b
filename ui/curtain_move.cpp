/*
 * Runs the curtain as one routine started from Start, which moves the mark, waits, asks for the
 * story's next step and sends the curtain out.
 */
#include "ui/curtain_move.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::UI {

namespace {

// Only x changes; y and z keep their values from the moment of the call.
Engine::TweenHandle MoveLocalX(Engine::GameObject* object, float x, double seconds) {
  Engine::Vector3 to = object->transform().localPosition;
  to.x = x;
  return Engine::Tweens::Move(object, to, seconds);
}

}  // namespace

void CurtainMove::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CurtainMove>("CurtainMove").Field("nextButton", &CurtainMove::nextButton);
}

void CurtainMove::Start() {
  StartRoutine(Open());
  if (auto* front = gameObject()->GetComponentInParent<IStoryFrontImageMask>()) front->HideToNextMask();
}

Engine::Routine CurtainMove::Open() {
  if (Engine::Image* next = nextButton.get()) MoveLocalX(next->gameObject(), 0, kSlideSeconds);
  // The tween is not awaited, so this wait covers it: 0.8 + 0.2 = 1 s.
  co_await Engine::WaitForSeconds(kSlideSeconds + kPauseSeconds);
  if (auto* root = gameObject()->GetComponentInParent<IStoryFrontImageNext>()) root->OnClickFrontImageNext();
  // A handle, as the object may be gone before the tween completes.
  Engine::Handle<Engine::GameObject> self(gameObject());
  MoveLocalX(gameObject(), kOutX, kSlideSeconds).OnComplete([self] {
    if (Engine::GameObject* curtain = self.get()) Engine::Runtime::Current().Destroy(curtain);
  });
}

}  // namespace Velmo::UI
