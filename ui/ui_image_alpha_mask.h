// A mask that clips pictures by the alpha of another: on the mask's own
// image, it gives every image below it (collected once, inactive ones
// included) a shared material with the shader "Hidden/UI/AlphaMask", and
// each frame hands that material the mask's texture ("_MaskTex") and the
// matrix that maps a world position to the mask texture's coordinates
// ("_MaskMatrix"). It acts only under a canvas drawn through a camera and
// while the mask image has a sprite.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/matrix4x4.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::UI {

// The mask's rectangle in the camera's view units, centred on the screen.
struct MaskViewportRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class UIImageAlphaMask : public Engine::ComponentBase<UIImageAlphaMask> {
 public:
  static constexpr const char* kShader = "Hidden/UI/AlphaMask";
  static constexpr const char* kMaskTexture = "_MaskTex";
  static constexpr const char* kMaskMatrix = "_MaskMatrix";

  // None while the screen has no pixels or the camera no size.
  static std::optional<MaskViewportRect> CalcurateViewportRect(const Engine::Camera& camera,
                                                               const Engine::RectTransform& rect);
  // None when the rectangle is empty (nothing to map onto).
  static std::optional<Engine::Matrix4x4> CalculateMatrix(const Engine::Camera& camera,
                                                          const Engine::RectTransform& rect);

  const std::shared_ptr<Engine::Material>& material() const { return m_Material; }
  size_t targetCount() const { return m_TargetImageList.size(); }

  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  void TakeParts();

  Engine::Handle<Engine::Image> m_MaskImage;
  Engine::Handle<Engine::Canvas> m_Canvas;
  Engine::Handle<Engine::RectTransform> m_RectTransform;
  std::vector<Engine::Handle<Engine::Image>> m_TargetImageList;
  std::shared_ptr<Engine::Material> m_Material;
  bool taken_ = false;
};

}  // namespace Velmo::UI
