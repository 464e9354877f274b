// The openers of the shared popups whose classes live with the app shell,
// and the registration of those classes.
#include "app/popups/shared_popups.h"
#include "app/popups/change_costume_popup.h"
#include "app/popups/deck_skill_popup.h"
#include "app/popups/event_ranking_popups.h"
#include "app/popups/event_result_popups.h"
#include "app/popups/event_work_list_popup.h"
#include "app/popups/point_recovery_openers.h"
#include "app/popups/point_recovery_popup.h"
#include "app/popups/point_recovery_use_item_popup.h"
#include "app/popups/present_box_popup.h"
#include "app/popups/present_history_popup.h"
#include "app/popups/result_popups.h"
#include "app/popups/view_card_pop.h"
#include "app/social/twitter_retweet_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

// Besides registering classes, this call installs the opener that the popup manager uses for point
// recovery, so it must have run before a point gauge is tapped. The flag keeps a repeated call
// from registering or installing anything again.
void RegisterSharedPopupTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  DeckSkillPopupItem::RegisterLayoutType();
  DeckSkillPopup::RegisterLayoutType();
  ChangeCostumePopupIcon::RegisterLayoutType();
  ChangeCostumePopupContents::RegisterLayoutType();
  ChangeCostumePopup::RegisterLayoutType();
  ViewCardPop::RegisterLayoutType();
  PresentBoxListItem::RegisterLayoutType();
  PresentBoxPopup::RegisterLayoutType();
  PresentHistoryListItem::RegisterLayoutType();
  PresentHistoryPopup::RegisterLayoutType();
  PointRecoveryPopupItem::RegisterLayoutType();
  PointRecoveryPopup::RegisterLayoutType();
  PointRecoveryUseItemPopup::RegisterLayoutType();
  // The header's point gauges open the recovery popup through the popup
  // manager.
  UI::PopupManager::SetPointRecoveryPopupOpener(&OpenPointRecoveryPopup);
  TwitterRetweetPopup::RegisterLayoutType();
  // This function has a flag of its own, so it may also be called directly without registering its
  // classes twice.
  RegisterResultPopupTypes();
  RegisterEventResultPopupTypes();
  RegisterEventWorkListPopupTypes();
  RegisterEventRankingPopupTypes();
}

namespace {

// Works through the manager's public interface, so the popup manager needs no knowledge of the
// costume class. The costume id travels inside a Param, and the manager's own object is passed to
// Create along with it.
void OpenCostumePopup(const char* name, int costumeId, UI::Action onClosed) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // Tested before the factory is used. When this test or the creation fails, onClosed is discarded
  // without being run.
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<App::ChangeCostumePopup>(name, popupManager.gameObject(),
                                                                       App::ChangeCostumePopup::Param{costumeId});
  if (!popup) return;
  // onClosed is moved into the closing action, which the popup holds from before it is pushed.
  popup->SetCallback(popupManager.PopThen(std::move(onClosed)));
  popupManager.Push(popup);
}

}  // namespace

// The deck is passed on by address, without a copy made here. Unlike the costume openers this one
// takes no callback: closing only pops the popup.
void OpenDeckSkillPopup(const Player::Deck& deck) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<App::DeckSkillPopup>("DeckSkillPopup", popupManager.gameObject(), &deck);
  if (!popup) return;
  popup->SetCallback(popupManager.PopAction());
  popupManager.Push(popup);
}

// The two costume popups share the class; their layouts differ.
void OpenChangeCostumePopup(int costumeId, UI::Action onClosed) {
  OpenCostumePopup("ChangeCostumePopup", costumeId, std::move(onClosed));
}

// Shares all its steps with OpenChangeCostumePopup; only the layout name differs.
void OpenCurrentCostumePopup(int costumeId, UI::Action onClosed) {
  OpenCostumePopup("CurrentCostumePopup", costumeId, std::move(onClosed));
}

}  // namespace Velmo::App
