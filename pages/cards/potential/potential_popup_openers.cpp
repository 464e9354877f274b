// The openers of the potential board's popups.
#include "pages/cards/potential/potential_popup_openers.h"

#include "app/popups/notice_popup_openers.h"
#include "pages/cards/potential/potential_popups.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {

using UI::Action;
using UI::PopupManager;

namespace {

// The notice on paid items that the open-piece popup links to.
constexpr int kShopProductRegulation = 30;

}  // namespace

// Builds the popup, connects its callbacks and only then pushes it. Without a ready popup manager
// or a created popup nothing opens and neither action runs.
void OpenPotentialOpenPiecePopup(const Pages::Cards::PotentialPieceRules& piece, Action onUseCurrency,
                                 Action onClickedPositive) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<Pages::Cards::PotentialOpenPiecePopup>("PotentialOpenPiecePopup",
                                                                                     popupManager.gameObject(), piece);
  if (!popup) return;
  // The positive button leaves the popup open: the board clears the stack.
  popup->SetCallback(popupManager.PopAction(), std::move(onClickedPositive));
  // The button can be tapped long after this call, so the manager is checked again at that moment.
  popup->SetClickedTermCallback([] {
    if (PopupManager::exists()) App::OpenNotationDetailPopup(kShopProductRegulation, nullptr);
  });
  // The piece and the action are captured by value because they must outlast this call. The action
  // is copied at each tap, not moved, so the diamond popup can be closed and opened again from the
  // same button.
  popup->SetClickedUseCurrencyCallback([piece, onUseCurrency = std::move(onUseCurrency)] {
    if (PopupManager::exists()) OpenPotentialUseCurrencyPopup(piece, onUseCurrency);
  });
  popupManager.Push(popup);
}

// Makes no check of the diamonds held: the popup opens on a shortage too, and the given action has
// to deal with it.
void OpenPotentialUseCurrencyPopup(const Pages::Cards::PotentialPieceRules& piece, Action onClickedPositive) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<Pages::Cards::PotentialUseCurrencyPopup>(
      "PotentialUseCurrencyPopup", popupManager.gameObject(), piece);
  if (!popup) return;
  popup->SetCallback(popupManager.PopAction(), std::move(onClickedPositive));
  popupManager.Push(popup);
}

// The play action does not run from this popup. It is kept in the tap callback and handed on to
// the play popup, where the positive button runs it.
void OpenPotentialRewardPopup(const Pages::Cards::PotentialPieceRules& piece, Action onPlay) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<Pages::Cards::PotentialRewardPopup>("PotentialRewardPopup",
                                                                                  popupManager.gameObject(), piece);
  if (!popup) return;
  // At most one of the reward and play popups is open.
  popup->SetClickedCallback([piece, onPlay = std::move(onPlay)] {
    if (!PopupManager::exists()) return;
    PopupManager& popups = PopupManager::instance();
    popups.Clear();
    OpenPotentialPlayRewardPopup(piece, onPlay);
  });
  popupManager.Push(popup);
}

// Reached from the reward popup's tap, but it depends only on its arguments and repeats the check
// for a ready manager.
void OpenPotentialPlayRewardPopup(const Pages::Cards::PotentialPieceRules& piece, Action onPlay) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<Pages::Cards::PotentialPlayRewardPopup>("PotentialPlayRewardPopup",
                                                                                      popupManager.gameObject(), piece);
  if (!popup) return;
  // Only the first callback pops the popup; onPlay is passed on as it came.
  popup->SetCallback(popupManager.PopAction(), std::move(onPlay));
  popupManager.Push(popup);
}

}  // namespace Velmo::Pages::Cards
