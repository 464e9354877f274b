// The openers of the potential board's popups.
#include "pages/cards/potential/potential_popups.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

namespace {

// The notice on paid items that the open-piece popup links to.
constexpr int kShopProductRegulation = 30;

}  // namespace

void PopupManager::OpenPotentialOpenPiecePopup(const Potential::PotentialPieceRules& piece, Action onUseCurrency,
                                               Action onClickedPositive) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<Potential::PotentialOpenPiecePopup>("PotentialOpenPiecePopup", gameObject(), piece);
  if (!popup) return;
  // The positive button leaves the popup open: the board clears the stack.
  popup->SetCallback(PopAction(), std::move(onClickedPositive));
  popup->SetClickedTermCallback([] {
    if (PopupManager::exists()) PopupManager::instance().OpenNotationDetailPopup(kShopProductRegulation, nullptr);
  });
  popup->SetClickedUseCurrencyCallback([piece, onUseCurrency = std::move(onUseCurrency)] {
    if (PopupManager::exists()) PopupManager::instance().OpenPotentialUseCurrencyPopup(piece, onUseCurrency);
  });
  Push(popup);
}

void PopupManager::OpenPotentialUseCurrencyPopup(const Potential::PotentialPieceRules& piece,
                                                 Action onClickedPositive) {
  if (!IsReady()) return;
  auto* popup =
      _factory->Create<Potential::PotentialUseCurrencyPopup>("PotentialUseCurrencyPopup", gameObject(), piece);
  if (!popup) return;
  popup->SetCallback(PopAction(), std::move(onClickedPositive));
  Push(popup);
}

void PopupManager::OpenPotentialRewardPopup(const Potential::PotentialPieceRules& piece, Action onPlay) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<Potential::PotentialRewardPopup>("PotentialRewardPopup", gameObject(), piece);
  if (!popup) return;
  // At most one of the reward and play popups is open.
  popup->SetClickedCallback([piece, onPlay = std::move(onPlay)] {
    if (!PopupManager::exists()) return;
    PopupManager& popups = PopupManager::instance();
    popups.Clear();
    popups.OpenPotentialPlayRewardPopup(piece, onPlay);
  });
  Push(popup);
}

void PopupManager::OpenPotentialPlayRewardPopup(const Potential::PotentialPieceRules& piece, Action onPlay) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<Potential::PotentialPlayRewardPopup>("PotentialPlayRewardPopup", gameObject(), piece);
  if (!popup) return;
  popup->SetCallback(PopAction(), std::move(onPlay));
  Push(popup);
}

}  // namespace Velmo::UI
