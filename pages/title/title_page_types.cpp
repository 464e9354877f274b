/*
 * Registers the title's layout classes, its transfer, refund and offline parts through one call
 * each, and gives the news popup a callback that acts as a tap on the start button.
 */
#include "pages/title/title_page_types.h"
#include "app/popups/information_popup.h"
#include "pages/title/offline/offline_album_popups.h"
#include "pages/title/policy_popup.h"
#include "pages/title/refund/refund_layout_types.h"
#include "pages/title/start_up_animation.h"
#include "pages/title/top_controller.h"
#include "pages/title/transfer/transfer_layout_types.h"
#include "pages/title/user_register_confirmation_popup.h"
#include "pages/title/user_register_controller.h"
#include "pages/title/user_register_popup.h"

namespace Velmo::App {

void RegisterTitlePageTypes() {
  Title::TopController::RegisterLayoutType();
  Title::StartUpAnimation::RegisterLayoutType();
  Title::PolicyPopup::RegisterLayoutType();
  Title::UserRegisterController::RegisterLayoutType();
  Title::UserRegisterPopup::RegisterLayoutType();
  Title::UserRegisterConfirmationPopup::RegisterLayoutType();
  Title::RegisterTransferLayoutTypes();
  Title::RegisterRefundLayoutTypes();
  Title::RegisterOfflineAlbumLayoutTypes();
  // A news link followed from the title starts the game as the start tap does.
  InformationPopup::SetTitleStartTarget([] {
    // The title is looked up when the link is followed, since Current() changes with every title
    // made. With no title shown the link does nothing, and OnClickStart still refuses while a flow
    // runs.
    if (Title::TopController* title = Title::TopController::Current()) title->OnClickStart();
  });
}

}  // namespace Velmo::App
