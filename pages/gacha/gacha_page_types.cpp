/*
 * Registers the layout types of the gacha pages in one call: the widgets of the top page, the draw
 * popup, the animation, the results and the remaining popups. It holds no state of its own and
 * only calls each type's registration in turn.
 */
#include "pages/gacha/gacha_page_types.h"
#include "pages/gacha/gacha_animation.h"
#include "pages/gacha/gacha_animation_scene.h"
#include "pages/gacha/gacha_background.h"
#include "pages/gacha/gacha_detail_popup.h"
#include "pages/gacha/gacha_draw_button.h"
#include "pages/gacha/gacha_draw_popup.h"
#include "pages/gacha/gacha_group_selection_view.h"
#include "pages/gacha/gacha_result_popups.h"
#include "pages/gacha/gacha_select_scroller.h"
#include "pages/gacha/gacha_top_scene.h"

namespace Velmo::App {

// A layout can bind a component only after its type is registered, so this has to run before
// layouts that use these types are read. A new component for these pages needs its own line here.
void RegisterGachaPageTypes() {
  GachaPage::GachaConsumeImage::RegisterLayoutType();
  GachaPage::GachaDrawButton::RegisterLayoutType();
  GachaPage::GachaSelectCellView::RegisterLayoutType();
  GachaPage::GachaSelectScroller::RegisterLayoutType();
  GachaPage::GachaSelectSnapController::RegisterLayoutType();
  GachaPage::GachaGroupSelectionViewItem::RegisterLayoutType();
  GachaPage::GachaGroupSelectionView::RegisterLayoutType();
  GachaPage::GachaBackground::RegisterLayoutType();
  GachaPage::GachaTopScene::RegisterLayoutType();
  GachaPage::GachaDrawPopup::RegisterLayoutType();
  GachaPage::GachaAnimation::RegisterLayoutType();
  GachaPage::GachaAnimationScene::RegisterLayoutType();
  GachaPage::GachaResultScene::RegisterLayoutType();
  GachaPage::GachaResultCard::RegisterLayoutType();
  GachaPage::GachaResultPopup::RegisterLayoutType();
  GachaPage::GachaFriendResultPopup::RegisterLayoutType();
  GachaPage::GachaDetailPopup::RegisterLayoutType();
  GachaPage::GachaTicketPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
