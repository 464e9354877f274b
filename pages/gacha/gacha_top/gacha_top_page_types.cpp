#include "pages/gacha/gacha_top/gacha_top_page_types.h"

#include "pages/gacha/gacha_top/gacha_background.h"
#include "pages/gacha/gacha_top/gacha_detail_popup.h"
#include "pages/gacha/gacha_top/gacha_group_selection_view.h"
#include "pages/gacha/gacha_top/gacha_select_scroller.h"
#include "pages/gacha/gacha_top/gacha_top_scene.h"
#include "pages/gacha/shared/gacha_shared_types.h"

namespace Velmo::App {

void RegisterGachaTopPageTypes() {
  RegisterGachaSharedTypes();
  GachaPage::GachaSelectCellView::RegisterLayoutType();
  GachaPage::GachaSelectScroller::RegisterLayoutType();
  GachaPage::GachaSelectSnapController::RegisterLayoutType();
  GachaPage::GachaGroupSelectionViewItem::RegisterLayoutType();
  GachaPage::GachaGroupSelectionView::RegisterLayoutType();
  GachaPage::GachaBackground::RegisterLayoutType();
  GachaPage::GachaTopScene::RegisterLayoutType();
  GachaPage::GachaDetailPopup::RegisterLayoutType();
  GachaPage::GachaTicketPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
