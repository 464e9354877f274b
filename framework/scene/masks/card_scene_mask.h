// The card wipe mask ("card" and "work" page changes): a full-screen fade
// image whose range is moved frame by frame from covered to clear over the
// fade-in seconds, and from clear to covered over the fade-out seconds. It lives on the root
// of the built-in layout "components/mask/CardSceneMask" and survives
// host-scene loads until its animater releases it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "framework/scene/masks/fade_image.h"

namespace Velmo::Game {

class CardSceneMask : public Engine::ComponentBase<CardSceneMask> {
 public:
  Engine::Handle<FadeImage> _fadeImage;
  float _fadeInSeconds = 0.25f;
  float _fadeOutSeconds = 0.25f;
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;

  // Uncovers the new page: range 1 (covered) to 0; the image catches
  // touches from here on. The animater's in-play calls it.
  void FadeIn(std::function<void()> callback);
  // Covers the old page: range 0 to 1; then the image lets touches through.
  // The animater's out-play calls it.
  void FadeOut(std::function<void()> callback);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _fadeImage.Remap(map);
    _canvasGroup.Remap(map);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // A duration of 0 or less sets the end at once and finishes in the same
  // call; otherwise the range reaches its end in the step in which the
  // elapsed time reaches the duration and `finished` runs one step later.
  Engine::Routine Fade(float start, float end, float duration, std::function<void()> finished);
  void SetRange(float value);
};

}  // namespace Velmo::Game
