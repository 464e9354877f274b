/*
 * Builds each mask as a prototype tree in code and registers the builder under its layout path on
 * demand. The builders share a root with an overlay canvas and oversized children, then add the
 * mask component to the root and point its handles at the parts. Those handles refer to the
 * prototype's own parts, which is why the mask components remap them in RemapReferences. A mask
 * animater calls EnsureRegistered before it loads its layout.
 */
#include "framework/scene/masks/mask_layouts.h"

#include <memory>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layers.h"
#include "framework/scene/masks/basic_mask.h"
#include "framework/scene/masks/capture_mask.h"
#include "framework/scene/masks/card_scene_mask.h"
#include "framework/scene/masks/fade_image.h"

namespace Velmo::Game {

namespace {

using Engine::GameObject;

// Masks draw above every page and popup, just under the global canvas.
constexpr int kMaskSortingOrder = 900;

std::unique_ptr<GameObject> MaskRoot(const char* name) {
  auto root = GameObject::CreatePrototype(name);
  root->SetLayer(Engine::UILayers::UI);
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->renderMode = Engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kMaskSortingOrder;
  auto* scaler = root->AddComponent<Engine::CanvasScaler>();
  scaler->referenceResolution = {1136, 640};
  return root;
}

// 3000 units a side is about 2.6 times the reference width of 1136 and 4.7 times the height of
// 640, which leaves room for screens of other proportions.
GameObject* FullScreenChild(GameObject* parent, const char* name) {
  GameObject* child = GameObject::Create(name, parent);
  child->SetLayer(Engine::UILayers::UI);
  child->AddComponent<Engine::RectTransform>()->SetSize(3000, 3000);
  return child;
}

std::unique_ptr<GameObject> BuildBasic(const char* name, Engine::Color color) {
  auto root = MaskRoot(name);
  GameObject* mask = FullScreenChild(root.get(), "Mask");
  auto* group = mask->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0;
  GameObject* imageObject = FullScreenChild(mask, "Image");
  auto* image = imageObject->AddComponent<Engine::Image>();
  image->color = color;
  image->raycastTarget = true;  // no taps reach the pages while masked
  // Only the child is switched off; BasicMask sits on the root, which stays active, and its FadeIn
  // turns the child on.
  mask->SetActive(false);
  auto* basic = root->AddComponent<BasicMask>();
  basic->_maskObject = mask;
  basic->_canvasGroup = group;
  basic->_image = image;
  return root;
}

std::unique_ptr<GameObject> BuildCapture() {
  auto root = MaskRoot("CaptureMask");
  // CaptureMask looks this child up by the name "Canvas" to raise its alpha; under another name
  // the picture would stay invisible.
  GameObject* canvas = FullScreenChild(root.get(), "Canvas");
  auto* group = canvas->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0;  // shown once the screenshot is in
  GameObject* picture = FullScreenChild(canvas, "Capture");
  auto* raw = picture->AddComponent<Engine::RawImage>();
  raw->raycastTarget = true;
  auto* capture = root->AddComponent<CaptureMask>();
  capture->_maskImage = raw;
  return root;
}

std::unique_ptr<GameObject> BuildCard() {
  auto root = MaskRoot("CardSceneMask");
  auto* group = root->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0;
  GameObject* imageObject = FullScreenChild(root.get(), "FadeImage");
  auto* image = imageObject->AddComponent<Engine::Image>();
  image->sprite = "mask_card_wipe";
  image->color = Engine::Color::Black();
  image->raycastTarget = false;
  auto* fade = imageObject->AddComponent<FadeImage>();
  // The Image has to be on this same object by now: SetRange looks it up there to pass the value
  // to the material, and without it only the stored number would change.
  fade->SetRange(1);
  auto* card = root->AddComponent<CardSceneMask>();
  card->_fadeImage = fade;
  card->_canvasGroup = group;
  card->_fadeInSeconds = 0.25f;
  card->_fadeOutSeconds = 0.25f;
  return root;
}

}  // namespace

// An existing registration wins, so an app's own layout has to be in place before the first call
// for that path. Paths are compared by their text, not by pointer, and an unknown one registers
// nothing.
void MaskLayouts::EnsureRegistered(const char* path) {
  if (Engine::Resources::Contains(path)) return;
  const std::string_view p(path);
  if (p == kBasicMask) {
    Engine::Resources::RegisterLayout(kBasicMask, [] { return BuildBasic("BasicMask", Engine::Color::Black()); });
  } else if (p == kTransparentMask) {
    Engine::Resources::RegisterLayout(kTransparentMask,
                                      [] { return BuildBasic("TransparentMask", Engine::Color::Clear()); });
  } else if (p == kCaptureMask) {
    Engine::Resources::RegisterLayout(kCaptureMask, [] { return BuildCapture(); });
  } else if (p == kCardSceneMask) {
    Engine::Resources::RegisterLayout(kCardSceneMask, [] { return BuildCard(); });
  }
}

// Can be called repeatedly, since paths already registered are skipped.
void MaskLayouts::RegisterBuiltInLayouts() {
  for (const char* path : {kBasicMask, kTransparentMask, kCaptureMask, kCardSceneMask}) EnsureRegistered(path);
}

}  // namespace Velmo::Game
