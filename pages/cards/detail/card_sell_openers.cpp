// The openers of the sale popups.
#include "pages/cards/detail/card_sell_popups.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

// Sells in one or two steps: without rare cards the positive button runs sellAction directly,
// while one rare card is enough to bring up a confirm popup that carries sellAction instead.
void PopupManager::OpenCardSellPopup(const std::vector<Player::Card>& cards, Action sellAction) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<CardDetail::CardSellPopup>("CardSellPopup", gameObject(), cards);
  if (!popup) return;
  Engine::Handle<CardDetail::CardSellPopup> held(popup);
  Engine::Handle<PopupManager> self(this);
  // The cards are captured by value, because the caller's list may be gone when the button is
  // pressed.
  popup->SetCallback(PopAction(), [self, held, cards, sellAction = std::move(sellAction)] {
    const CardDetail::CardSellPopup* sale = held.get();
    PopupManager* manager = self.get();
    if (!sale || !manager) return;
    if (sale->RareCardList().empty()) {
      if (sellAction) sellAction();
      return;
    }
    // Every chosen card is listed once more, not only the rare ones.
    auto* confirm = manager->factory().Create<CardDetail::CardSellConfirmPopup>("CardSellConfirmPopup",
                                                                                 manager->gameObject(), cards);
    if (!confirm) return;
    confirm->SetCallback(manager->PopAction(), sellAction);
    // The confirm popup gets its callbacks before it goes in through Swap.
    manager->Swap(confirm);
  });
  Push(popup);
}

void PopupManager::OpenCardSellCompletedPopup(const std::vector<Logic::Reward>& rewards, Action onClicked) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<CardDetail::CardSellCompletedPopup>("CardSellCompletedPopup", gameObject(), rewards);
  if (!popup) return;
  // Only the caller's action is handed over; no PopAction goes with it, unlike in the sale popup.
  popup->SetCallback(onClicked);
  Push(popup);
}

}  // namespace Velmo::UI
