/*
 * Registers the home page's widget types so that layouts can name them. Only the first call does
 * the work; the plain static flag has no synchronisation, so the calls belong on one thread.
 */
#include "pages/home/widgets/home_widget_types.h"

#include "pages/home/widgets/event_banner_cell.h"
#include "pages/home/widgets/event_banner_slider.h"
#include "pages/home/widgets/mypage_character_concierge_view.h"
#include "pages/home/widgets/mypage_event_button.h"
#include "pages/home/widgets/mypage_main_buttons.h"

namespace Velmo::Pages::Home {

void RegisterHomeWidgetTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  MypageCharacterConciergeView::RegisterLayoutType();
  MypageEventButton::RegisterLayoutType();
  MyPageCampaignBalloon::RegisterLayoutType();
  MypageMainButtons::RegisterLayoutType();
  EventBannerCell::RegisterLayoutType();
  EventBannerSlider::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Home
