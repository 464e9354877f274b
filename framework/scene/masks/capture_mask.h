// The "capture" mask: a screenshot taken at the end of the frame in which
// the mask started, shown over everything until the new page is there. It
// lives on the root of the built-in layout "components/mask/CaptureMask",
// whose child "Canvas" carries the canvas group that makes the picture
// visible.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/texture.h"

namespace Velmo::Game {

class CaptureMask : public Engine::ComponentBase<CaptureMask> {
 public:
  Engine::Handle<Engine::RawImage> _maskImage;  // shows the captured texture

  // Covering is done already: the screenshot is up.
  void FadeIn(const std::function<void()>& callback);
  // Calls back, then removes the mask's object at once.
  void FadeOut(const std::function<void()>& callback);

  const std::shared_ptr<Engine::Texture2D>& capturedTexture() const { return _texture; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _maskImage.Remap(map); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Capture();
  std::shared_ptr<Engine::Texture2D> _texture;
};

}  // namespace Velmo::Game
