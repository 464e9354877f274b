#include "pages/home/mypage/home_page_types.h"
#include "app/popups/information_popup.h"
#include "pages/home/mypage/mypage_controller.h"
#include "pages/home/navigation/home_event_button_link.h"

namespace Velmo::App {

void RegisterHomePageTypes() {
  Home::MypageController::RegisterLayoutType();
  // A news link to the event, followed from the home page, taps its event
  // button while it is shown.
  InformationPopup::SetHomeEventButtonTarget([] {
    if (Home::IHomeEventButton* button = Home::FindShownEventButton()) button->OnClickedEventButton();
  });
}

}  // namespace Velmo::App
