#include "framework/scene/masks/change_scene_masks.h"

#include <string>
#include <type_traits>

#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace Velmo::Game {

template <class Mask>
void ChangeSceneMaskAnimater<Mask>::Initialize() {
  MaskLayouts::EnsureRegistered(_layoutPath);
  Engine::Prototype layout = Engine::Resources::Load(_layoutPath);
  Engine::GameObject* made = layout ? Engine::Runtime::Current().Instantiate(*layout) : nullptr;
  Mask* found = made ? made->GetComponent<Mask>() : nullptr;
  if (!found) {
    // Without its mask the animater still answers every play at once.
    Engine::Console::Error(std::string("Transition mask layout unusable: ") + _layoutPath);
    if (made) Engine::Runtime::Current().Destroy(made);
    return;
  }
  _mask = found;
}

template <class Mask>
std::function<void()> ChangeSceneMaskAnimater<Mask>::Completion(uint64_t play) {
  std::weak_ptr<TransitionSceneAnimaterBase> self = weak_from_this();
  return [self, play] {
    if (auto animater = self.lock()) static_cast<ChangeSceneMaskAnimater&>(*animater).EndPlay(play);
  };
}

// The out-play covers the old page and the in-play uncovers the new one.
// The card wipe names its fades by where its range goes (FadeOut covers,
// FadeIn uncovers); the other masks cover with FadeIn.
template <class Mask>
constexpr bool kCoversWithFadeOut = std::is_same_v<Mask, CardSceneMask>;

template <class Mask>
void ChangeSceneMaskAnimater<Mask>::PlayOut(std::function<void()> onFinished) {
  const uint64_t play = BeginPlay(std::move(onFinished));
  if (Mask* m = _mask.get()) {
    if constexpr (kCoversWithFadeOut<Mask>) {
      m->FadeOut(Completion(play));
    } else {
      m->FadeIn(Completion(play));
    }
  } else {
    EndPlay(play);
  }
}

template <class Mask>
void ChangeSceneMaskAnimater<Mask>::PlayIn(std::function<void()> onFinished) {
  const uint64_t play = BeginPlay(std::move(onFinished));
  if (Mask* m = _mask.get()) {
    if constexpr (kCoversWithFadeOut<Mask>) {
      m->FadeIn(Completion(play));
    } else {
      m->FadeOut(Completion(play));
    }
  } else {
    EndPlay(play);
  }
}

template <class Mask>
void ChangeSceneMaskAnimater<Mask>::Release() {
  if (Mask* m = _mask.get()) Engine::Runtime::Current().Destroy(m->gameObject());
  _mask.reset();
  // A fade cut short by the release would never call back.
  EndAllPlays();
}

template class ChangeSceneMaskAnimater<BasicMask>;
template class ChangeSceneMaskAnimater<CaptureMask>;
template class ChangeSceneMaskAnimater<CardSceneMask>;

}  // namespace Velmo::Game
