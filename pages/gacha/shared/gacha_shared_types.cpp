/*
 * Registers the layout types of the draw button, draw popup, result card and result popups,
 * guarded by a function-local flag.
 */
#include "pages/gacha/shared/gacha_shared_types.h"

#include "pages/gacha/shared/gacha_draw_button.h"
#include "pages/gacha/shared/gacha_draw_popup.h"
#include "pages/gacha/shared/gacha_result_popups.h"

namespace Velmo::Pages::Gacha {

void RegisterGachaSharedTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a nested call would return at once.
  done = true;
  Pages::Gacha::GachaConsumeImage::RegisterLayoutType();
  Pages::Gacha::GachaDrawButton::RegisterLayoutType();
  Pages::Gacha::GachaDrawPopup::RegisterLayoutType();
  Pages::Gacha::GachaResultCard::RegisterLayoutType();
  Pages::Gacha::GachaResultPopup::RegisterLayoutType();
  Pages::Gacha::GachaFriendResultPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Gacha
