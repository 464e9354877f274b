#include "pages/gacha/gacha_result/gacha_result_page_types.h"

#include "pages/gacha/gacha_result/gacha_result_scene.h"
#include "pages/gacha/shared/gacha_shared_types.h"

namespace Velmo::App {

void RegisterGachaResultPageTypes() {
  RegisterGachaSharedTypes();
  GachaPage::GachaResultScene::RegisterLayoutType();
}

}  // namespace Velmo::App
