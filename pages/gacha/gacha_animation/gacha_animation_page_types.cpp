/*
 * Registers the layout types of the draw animation page: the shared gacha types first, then the
 * animation component and the page root that refers to it.
 */
#include "pages/gacha/gacha_animation/gacha_animation_page_types.h"

#include "pages/gacha/gacha_animation/gacha_animation.h"
#include "pages/gacha/gacha_animation/gacha_animation_scene.h"
#include "pages/gacha/shared/gacha_shared_types.h"

namespace Velmo::Pages::Gacha {

void RegisterGachaAnimationPageTypes() {
  RegisterGachaSharedTypes();
  Pages::Gacha::GachaAnimation::RegisterLayoutType();
  Pages::Gacha::GachaAnimationScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Gacha
