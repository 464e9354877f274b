// The openers of the sale popups.
#include "pages/cards/shared/card_sell_popup_openers.h"

#include "pages/cards/shared/card_sell_popups.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {

using UI::Action;
using UI::PopupManager;

void OpenCardSellPopup(const std::vector<Player::Card>& cards, Action sellAction) {
  PopupManager& popupManager = PopupManager::instance();
  // When the manager is not ready nothing opens and sellAction is dropped without running.
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<CardSellPopup>("CardSellPopup", popupManager.gameObject(), cards);
  if (!popup) return;
  // The callback belongs to the popup and runs at some later click, so it keeps a handle it can
  // test and not the bare pointer. Cards and action are copied into it because the caller's
  // references end with this call.
  Engine::Handle<CardSellPopup> held(popup);
  popup->SetCallback(popupManager.PopAction(), [held, cards, sellAction = std::move(sellAction)] {
    const CardSellPopup* sale = held.get();
    if (!sale || !PopupManager::exists()) return;
    // The list was filled by CardSellPopup::Initialize. When it is empty, sellAction runs
    // directly, with no pop before it.
    if (sale->RareCardList().empty()) {
      if (sellAction) sellAction();
      return;
    }
    // Every chosen card is listed once more, not only the rare ones.
    PopupManager& popups = PopupManager::instance();
    auto* confirm = popups.factory().Create<CardSellConfirmPopup>("CardSellConfirmPopup", popups.gameObject(), cards);
    if (!confirm) return;
    // The action is copied, not moved: the lambda is not mutable, so its captures are const and
    // stay intact for another click.
    confirm->SetCallback(popups.PopAction(), sellAction);
    popups.Swap(confirm);
  });
  popupManager.Push(popup);
}

void OpenCardSellCompletedPopup(const std::vector<Logic::Reward>& rewards, Action onClicked) {
  PopupManager& popupManager = PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<CardSellCompletedPopup>("CardSellCompletedPopup",
                                                                      popupManager.gameObject(), rewards);
  if (!popup) return;
  // One action is passed here, where the sale popup gets a negative and a positive one.
  popup->SetCallback(std::move(onClicked));
  popupManager.Push(popup);
}

}  // namespace Velmo::Pages::Cards
