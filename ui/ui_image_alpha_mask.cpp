/*
 * Clips pictures by feeding one shared material a texture and a world-to-texture matrix each
 * frame. Update first resolves the parts, then makes the material and hands it to the images
 * below, and only then looks at the camera. CalculateMatrix depends on CalcurateViewportRect for
 * the bounds of its orthographic projection, and either may yield nothing, in which case the
 * material keeps the matrix it had.
 */
#include "ui/ui_image_alpha_mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"

namespace Velmo::UI {

void UIImageAlphaMask::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UIImageAlphaMask>("UIImageAlphaMask");
}

void UIImageAlphaMask::TakeParts() {
  if (taken_) return;
  // Set before the lookups, so they run once even if they find nothing; an image or canvas added
  // later is not noticed.
  taken_ = true;
  m_MaskImage = gameObject()->GetComponent<Engine::Image>();
  m_RectTransform = gameObject()->GetComponent<Engine::RectTransform>();
  // The root canvas: the outermost one above.
  for (Engine::GameObject* o = gameObject(); o; o = o->parent())
    if (Engine::Canvas* canvas = o->GetComponent<Engine::Canvas>()) m_Canvas = canvas;
}

void UIImageAlphaMask::Update() {
  TakeParts();
  Engine::Canvas* canvas = m_Canvas.get();
  Engine::Image* mask = m_MaskImage.get();
  if (!canvas || canvas->renderMode == Engine::RenderMode::ScreenSpaceOverlay || !mask || mask->sprite.empty()) return;
  if (!m_Material) m_Material = std::make_shared<Engine::Material>(kShader);
  // An empty list means nothing was collected yet, so without child images the search repeats each
  // frame. Once filled, it is never refreshed.
  if (m_TargetImageList.empty()) {
    for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
      if (image == mask) continue;
      image->material = m_Material;
      m_TargetImageList.emplace_back(image);
    }
  }
  Engine::Camera* camera = canvas->worldCamera.get();
  Engine::RectTransform* rect = m_RectTransform.get();
  if (!camera || !rect) return;
  m_Material->SetTexture(kMaskTexture, mask->sprite);
  if (auto matrix = CalculateMatrix(*camera, *rect)) m_Material->SetMatrix(kMaskMatrix, *matrix);
}

std::optional<MaskViewportRect> UIImageAlphaMask::CalcurateViewportRect(const Engine::Camera& camera,
                                                                        const Engine::RectTransform& rect) {
  const float w = static_cast<float>(Engine::Camera::pixelWidth());
  const float h = static_cast<float>(Engine::Camera::pixelHeight());
  const float s = camera.orthographicSize;
  // Written as negated comparisons so that NaN is refused along with zero and negatives.
  if (!(w > 0) || !(h > 0) || !(s > 0)) return std::nullopt;
  const float sWide = s * w / h;
  const auto corners = rect.GetWorldCorners();
  const Engine::Vector3 topLeft = camera.WorldToScreenPoint(corners[1]);
  const Engine::Vector3 bottomRight = camera.WorldToScreenPoint(corners[3]);
  const float halfW = w / 2, halfH = h / 2;
  // Pixels become offsets from the screen centre. With w = 1920, h = 1080 and s = 5, sWide is
  // about 8.89, so a left edge at pixel 480 gives (480 - 960) / 960 * 8.89, about -4.44.
  return MaskViewportRect{(topLeft.x - halfW) / halfW * sWide, (bottomRight.y - halfH) / halfH * s,
                          (bottomRight.x - topLeft.x) / halfW * sWide, (topLeft.y - bottomRight.y) / halfH * s};
}

std::optional<Engine::Matrix4x4> UIImageAlphaMask::CalculateMatrix(const Engine::Camera& camera,
                                                                   const Engine::RectTransform& rect) {
  const auto view = CalcurateViewportRect(camera, rect);
  if (!view || !(view->width > 0) || !(view->height > 0) || !(camera.farClipPlane > camera.nearClipPlane))
    return std::nullopt;
  // Our renderer speaks the clip space of Ortho itself, so the projection
  // needs no conversion for the device.
  const Engine::Matrix4x4 projection = Engine::Matrix4x4::Ortho(
      view->x, view->x + view->width, view->y, view->y + view->height, camera.nearClipPlane, camera.farClipPlane);
  // Takes clip space from -1..1 to 0..1: scaling comes first, then the shift, so -1 becomes 0 and
  // 1 becomes 1.
  const Engine::Matrix4x4 toTexture =
      Engine::Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Engine::Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
  return toTexture * projection * camera.worldToCameraMatrix();
}

}  // namespace Velmo::UI
