#include "app/boot/page_types.h"
#include "pages/home/popups/my_page_appeal_popup.h"
#include "pages/home/popups/mypage_birthday_popup.h"
#include "pages/home/popups/mypage_promotion_popup.h"

namespace Velmo::App {

void RegisterHomePopupTypes() {
  Home::MyPageAppealPopup::RegisterLayoutType();
  Home::MypageBirthdayPopup::RegisterLayoutType();
  Home::MypagePromotionPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
