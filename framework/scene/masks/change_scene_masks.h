// The page animaters the app navigator installs, one per mask: each
// instantiates its built-in mask layout when it is initialised, covers the
// screen with the mask's FadeIn, uncovers it with its FadeOut, and destroys
// the mask object when it is released. A release while a fade is still
// playing ends that fade's wait, so no transition waits for a mask that is
// gone.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "framework/scene/masks/basic_mask.h"
#include "framework/scene/masks/capture_mask.h"
#include "framework/scene/masks/card_scene_mask.h"
#include "framework/scene/masks/mask_layouts.h"
#include "framework/scene/transition_animater.h"

namespace Velmo::Game {

template <class Mask>
class ChangeSceneMaskAnimater : public TransitionSceneAnimaterBase {
 public:
  void Initialize() override;
  void PlayOut(std::function<void()> onFinished) override;
  void PlayIn(std::function<void()> onFinished) override;
  void Release() override;

  Mask* mask() const { return _mask.get(); }

 protected:
  explicit ChangeSceneMaskAnimater(const char* layoutPath) : _layoutPath(layoutPath) {}

 private:
  std::function<void()> Completion(uint64_t play);

  const char* _layoutPath;
  Engine::Handle<Mask> _mask;
};

class ChangeSceneBasicMask : public ChangeSceneMaskAnimater<BasicMask> {
 public:
  ChangeSceneBasicMask() : ChangeSceneMaskAnimater(MaskLayouts::kBasicMask) {}
  void SetColor(const Engine::Color& color) {
    if (BasicMask* m = mask()) m->SetColor(color);
  }
  void SetOutAlpha() {
    if (BasicMask* m = mask()) m->SetOutAlpha();
  }
};

// The "none" mask: the same fades over a transparent image that only keeps
// taps off the pages.
class ChangeSceneTransparentMask : public ChangeSceneMaskAnimater<BasicMask> {
 public:
  ChangeSceneTransparentMask() : ChangeSceneMaskAnimater(MaskLayouts::kTransparentMask) {}
};

class ChangeSceneCaptureMask : public ChangeSceneMaskAnimater<CaptureMask> {
 public:
  ChangeSceneCaptureMask() : ChangeSceneMaskAnimater(MaskLayouts::kCaptureMask) {}
};

class ChangeSceneCardMask : public ChangeSceneMaskAnimater<CardSceneMask> {
 public:
  ChangeSceneCardMask() : ChangeSceneMaskAnimater(MaskLayouts::kCardSceneMask) {}
};

extern template class ChangeSceneMaskAnimater<BasicMask>;
extern template class ChangeSceneMaskAnimater<CaptureMask>;
extern template class ChangeSceneMaskAnimater<CardSceneMask>;

}  // namespace Velmo::Game
