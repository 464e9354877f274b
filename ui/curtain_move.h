// The curtain over a story's front picture: when it first runs, the next
// mark slides in (local x to 0 in 0.8 s), a beat later (0.2 s) the curtain
// slides away to the left (local x to -1300 in 0.8 s) and the story goes on
// to its next step as it starts moving; the curtain's object is destroyed
// (deactivated and detached) as soon as it is out. The front picture's tap-for-next mask goes at once.
// The story player's root and front picture answer the two interfaces.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace Velmo::UI {

// The story player's root: the front picture asks for the next step.
class IStoryFrontImageNext {
 public:
  virtual ~IStoryFrontImageNext() = default;
  virtual void OnClickFrontImageNext() = 0;
};

// The story's front picture: hides its tap-for-next mask.
class IStoryFrontImageMask {
 public:
  virtual ~IStoryFrontImageMask() = default;
  virtual void HideToNextMask() = 0;
};

class CurtainMove : public Engine::ComponentBase<CurtainMove> {
 public:
  static constexpr double kSlideSeconds = 0.8;
  static constexpr double kPauseSeconds = 0.2;
  static constexpr float kOutX = -1300;

  Engine::Handle<Engine::Image> nextButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { nextButton.Remap(map); }

 protected:
  void Start() override;

 private:
  Engine::Routine Open();
};

}  // namespace Velmo::UI
