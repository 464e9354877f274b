// The openers of the shared popups whose classes live with the app shell,
// and the registration of those classes.
#include "app/popups/change_costume_popup.h"
#include "app/popups/deck_skill_popup.h"
#include "app/popups/event_result_popups.h"
#include "app/popups/point_recovery_popup.h"
#include "app/popups/point_recovery_use_item_popup.h"
#include "app/popups/present_box_popup.h"
#include "app/popups/present_history_popup.h"
#include "app/popups/result_popups.h"
#include "app/popups/shared_popups.h"
#include "app/popups/view_card_pop.h"
#include "app/social/twitter_retweet_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

// The flag is a function-local static, so it holds for the life of the process, and it is set
// before the first registration. A new popup class must be added to this list before a layout that
// names it is built.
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
  TwitterRetweetPopup::RegisterLayoutType();
  RegisterResultPopupTypes();
  RegisterEventResultPopupTypes();
}

}  // namespace Velmo::App

namespace Velmo::UI {

// Only the deck's address goes to Create; no copy is made here.
void PopupManager::OpenDeckSkillPopup(const Player::Deck& deck) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<App::DeckSkillPopup>("DeckSkillPopup", gameObject(), &deck);
  // Without a popup nothing is pushed, so the stack stays as it was.
  if (!popup) return;
  // The closing action is set before the push, so a popup on the stack has its way to close.
  popup->SetCallback(PopAction());
  Push(popup);
}

// The two costume popups share the class; their layouts differ.
void PopupManager::OpenChangeCostumePopup(int costumeId, Action onClosed) {
  OpenCostumePopup("ChangeCostumePopup", costumeId, std::move(onClosed));
}

// The layout name is the only difference from OpenChangeCostumePopup.
void PopupManager::OpenCurrentCostumePopup(int costumeId, Action onClosed) {
  OpenCostumePopup("CurrentCostumePopup", costumeId, std::move(onClosed));
}

// The name picks the layout, while the template argument fixes the class, so a layout passed here
// must carry a ChangeCostumePopup. On either early return onClosed is dropped without running, so
// a caller must not rely on it to continue.
void PopupManager::OpenCostumePopup(const char* name, int costumeId, Action onClosed) {
  if (!IsReady()) return;
  auto* popup =
      _factory->Create<App::ChangeCostumePopup>(name, gameObject(), App::ChangeCostumePopup::Param{costumeId});
  if (!popup) return;
  popup->SetCallback(PopThen(std::move(onClosed)));
  Push(popup);
}

}  // namespace Velmo::UI
