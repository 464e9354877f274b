/*
 * Registers the component classes of the gacha top page with the layout system in one call, the
 * shared gacha types first and then the page's own, by running the RegisterLayoutType of each
 * class.
 */
#include "pages/gacha/gacha_top/gacha_top_page_types.h"

#include "pages/gacha/gacha_top/gacha_background.h"
#include "pages/gacha/gacha_top/gacha_detail_popup.h"
#include "pages/gacha/gacha_top/gacha_group_selection_view.h"
#include "pages/gacha/gacha_top/gacha_select_scroller.h"
#include "pages/gacha/gacha_top/gacha_top_scene.h"
#include "pages/gacha/shared/gacha_shared_types.h"

namespace Velmo::Pages::Gacha {

void RegisterGachaTopPageTypes() {
  RegisterGachaSharedTypes();
  Pages::Gacha::GachaSelectCellView::RegisterLayoutType();
  Pages::Gacha::GachaSelectScroller::RegisterLayoutType();
  Pages::Gacha::GachaSelectSnapController::RegisterLayoutType();
  Pages::Gacha::GachaGroupSelectionViewItem::RegisterLayoutType();
  Pages::Gacha::GachaGroupSelectionView::RegisterLayoutType();
  // Background layouts are read while the page is open, and the reader knows only types registered
  // by then.
  Pages::Gacha::GachaBackground::RegisterLayoutType();
  Pages::Gacha::GachaTopScene::RegisterLayoutType();
  Pages::Gacha::GachaDetailPopup::RegisterLayoutType();
  Pages::Gacha::GachaTicketPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Gacha
