#include "pages/gacha/shared/gacha_shared_types.h"

#include "pages/gacha/shared/gacha_draw_button.h"
#include "pages/gacha/shared/gacha_draw_popup.h"
#include "pages/gacha/shared/gacha_result_popups.h"

namespace Velmo::App {

void RegisterGachaSharedTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  GachaPage::GachaConsumeImage::RegisterLayoutType();
  GachaPage::GachaDrawButton::RegisterLayoutType();
  GachaPage::GachaDrawPopup::RegisterLayoutType();
  GachaPage::GachaResultCard::RegisterLayoutType();
  GachaPage::GachaResultPopup::RegisterLayoutType();
  GachaPage::GachaFriendResultPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
