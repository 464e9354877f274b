/*
 * Registers the layout types the results page needs: the shared gacha types, then the page root.
 */
#include "pages/gacha/gacha_result/gacha_result_page_types.h"

#include "pages/gacha/gacha_result/gacha_result_scene.h"
#include "pages/gacha/shared/gacha_shared_types.h"

namespace Velmo::Pages::Gacha {

void RegisterGachaResultPageTypes() {
  RegisterGachaSharedTypes();
  Pages::Gacha::GachaResultScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Gacha
