#include "pages/title/top/top_page_types.h"

#include "app/popups/information_popup.h"
#include "pages/title/refund/refund_layout_types.h"
#include "pages/title/shared/policy_popup.h"
#include "pages/title/top/start_up_animation.h"
#include "pages/title/top/top_controller.h"

namespace Velmo::Pages::Title {

void RegisterTopPageTypes() {
  Pages::Title::TopController::RegisterLayoutType();
  Pages::Title::StartUpAnimation::RegisterLayoutType();
  Pages::Title::PolicyPopup::RegisterLayoutType();
  Pages::Title::RegisterRefundLayoutTypes();
  // A news link followed from the title starts the game as the start tap does.
  App::InformationPopup::SetTitleStartTarget([] {
    if (Pages::Title::TopController* title = Pages::Title::TopController::Current()) title->OnClickStart();
  });
}

}  // namespace Velmo::Pages::Title
