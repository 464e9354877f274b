/*
 * Gathers the registrations of the three home popups in one call; a further popup class of this
 * folder needs its line here.
 */
#include "pages/home/popups/home_popup_types.h"
#include "pages/home/popups/my_page_appeal_popup.h"
#include "pages/home/popups/mypage_birthday_popup.h"
#include "pages/home/popups/mypage_promotion_popup.h"

namespace Velmo::Pages::Home {

void RegisterHomePopupTypes() {
  MyPageAppealPopup::RegisterLayoutType();
  MypageBirthdayPopup::RegisterLayoutType();
  MypagePromotionPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Home
