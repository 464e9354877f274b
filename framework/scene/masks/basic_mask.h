// The colour mask of page transitions: a full-screen image under a canvas
// group whose alpha is tweened in (the screen gets covered) and out again.
// It lives on the root of the built-in layouts "components/mask/BasicMask"
// and "components/mask/TransparentMask" and survives host-scene loads until
// its animater releases it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Velmo::Game {

class BasicMask : public Engine::ComponentBase<BasicMask> {
 public:
  static constexpr double kFadeSeconds = 0.2;

  // Parts of the layout.
  Engine::Handle<Engine::GameObject> _maskObject;    // shown while masking
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;  // its alpha is faded
  Engine::Handle<Engine::Image> _image;              // carries the colour

  void FadeIn(std::function<void()> callback);
  void FadeOut(std::function<void()> callback);
  // Takes red, green and blue from `color`; the image keeps its alpha.
  void SetColor(const Engine::Color& color);
  void SetOutAlpha();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _maskObject.Remap(map);
    _canvasGroup.Remap(map);
    _image.Remap(map);
  }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Velmo::Game
