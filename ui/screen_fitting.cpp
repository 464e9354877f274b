#include "ui/screen_fitting.h"

#include <string>

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_group.h"

namespace Velmo::UI {

void NotchAnchor::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<NotchAnchor>("NotchAnchor")
      .Field("anchorType", &NotchAnchor::anchorType)
      .Field("extendObject", &NotchAnchor::extendObject)
      .Field("_baseResolution", &NotchAnchor::_baseResolution);
}

float NotchAnchor::Inset() const {
  const float width = static_cast<float>(Engine::Device::screenWidth());
  const Engine::ScreenRect safe = Engine::SafeArea::Get();
  // A screen without pixels has no strip to leave out (and nothing to
  // divide by).
  if (!(width > 0) || safe.width == width) return 0;
  const float k = _baseResolution.x / width;
  switch (anchorType) {
    case NotchAnchorType::Right: return k * (width - (safe.x + safe.width));
    case NotchAnchorType::Left: return k * safe.x;
  }
  return 0;
}

void NotchAnchor::Awake() {
  const float inset = Inset();
  if (inset == 0) return;
  gameObject()->transform().localPosition.x += anchorType == NotchAnchorType::Right ? -inset : inset;
  if (Engine::RectTransform* extend = extendObject.get()) extend->sizeDelta.x += inset;
}

void AutoCanvasScalerMatchSetter::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AutoCanvasScalerMatchSetter>("AutoCanvasScalerMatchSetter");
}

float AutoCanvasScalerMatchSetter::MatchFor(Engine::Vector2 reference) {
  // The two aspect ratios compared as cross products, so a side of zero
  // divides nothing and still compares as its ratio would (a screen without
  // height counts as endlessly wide).
  const double screenWidth = Engine::Device::screenWidth(), screenHeight = Engine::Device::screenHeight();
  const double lhs = static_cast<double>(reference.x) * screenHeight;
  const double rhs = screenWidth * static_cast<double>(reference.y);
  return lhs <= rhs ? kMatchHeight : kMatchWidth;
}

void AutoCanvasScalerMatchSetter::Start() {
  Engine::CanvasScaler* scaler = gameObject()->GetComponent<Engine::CanvasScaler>();
  if (!scaler) return;
  scaler->matchWidthOrHeight = MatchFor(scaler->referenceResolution);
}

}  // namespace Velmo::UI
