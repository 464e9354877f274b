#include "pages/home/mypage/home_page_types.h"
#include "app/popups/information_popup.h"
#include "pages/home/mypage/mypage_controller.h"
#include "pages/home/navigation/home_event_button_link.h"

namespace Velmo::Pages::Home {

void RegisterHomePageTypes() {
  Pages::Home::MypageController::RegisterLayoutType();
  // A news link to the event, followed from the home page, taps its event
  // button while it is shown.
  App::InformationPopup::SetHomeEventButtonTarget([] {
    if (Pages::Home::IHomeEventButton* button = Pages::Home::FindShownEventButton()) button->OnClickedEventButton();
  });
}

}  // namespace Velmo::Pages::Home
