// The openers of the card popups.
#include "pages/cards/carddetail/card_popup_openers.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_detail_param.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/message_master_accessor.h"
#include "pages/cards/carddetail/card_detail_messages.h"
#include "pages/cards/carddetail/card_detail_rules.h"
#include "pages/cards/carddetail/card_popups.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// The id of the constant to look up, not the limit itself: the limit is whatever ConstantInt
// returns for id 3.
constexpr int kMaxTalent = 3;  // constant: limit breaks a card can take

}  // namespace

void OpenCardEnhancePopup(const Player::Card& card, std::function<void(int points)> onClickedPositive) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // Only a level equal to the cap is turned away: a card at level 40 with a cap of 40 gets the
  // message, one at 39 goes on to the popup.
  if (card.CurrentLevelMax() == card.Level()) {
    popupManager.OpenMessagePopup(MessageMasterAccessor::GetMessage(CardDetailMessages::kLevelUpTitle),
                                  MessageMasterAccessor::GetMessage(CardDetailMessages::kLevelAtCap));
    return;
  }
  // Stands after the cap check, so the message above is requested whether or not the manager is
  // ready.
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<Pages::Cards::CardEnhancePopup>("CardEnhancePopup",
                                                                              popupManager.gameObject(), card);
  if (!popup) return;
  // The callback can run long after this function returns, so it holds a handle and checks it
  // again at the click.
  Engine::Handle<Pages::Cards::CardEnhancePopup> held(popup);
  // The positive button leaves the popup open: the page clears the stack.
  popup->SetCallback(popupManager.PopAction(), [held, onClickedPositive = std::move(onClickedPositive)] {
    Pages::Cards::CardEnhancePopup* p = held.get();
    if (p && onClickedPositive) onClickedPositive(p->UsePoint());
  });
  popupManager.Push(popup);
}

void OpenCardExceedPopup(const Player::Card& card,
                         std::function<void(const std::vector<std::int32_t>& cardIds)> onClickedPositive) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // The limit comes from master data. If the constant is absent it reads as 0, and then a card
  // without limit breaks gets this message too.
  if (card.exceed == MasterData::DateTimeUtil::ConstantInt(kMaxTalent).value_or(0)) {
    popupManager.OpenMessagePopup(MessageMasterAccessor::GetMessage(CardDetailMessages::kLimitBreakLabel),
                                  MessageMasterAccessor::GetMessage(CardDetailMessages::kExceedAtMost));
    return;
  }
  if (!popupManager.IsReady()) return;
  auto* popup =
      popupManager.factory().Create<Pages::Cards::CardExceedPopup>("CardExceedPopup", popupManager.gameObject(), card);
  if (!popup) return;
  Engine::Handle<Pages::Cards::CardExceedPopup> held(popup);
  // The selected ids are asked for at the click, not at opening, so the callback receives the
  // final choice. An empty list is passed on like any other, and the page has to expect it.
  popup->SetCallback(popupManager.PopAction(), [held, onClickedPositive = std::move(onClickedPositive)] {
    Pages::Cards::CardExceedPopup* p = held.get();
    if (p && onClickedPositive) onClickedPositive(p->SelectedCardIds());
  });
  popupManager.Push(popup);
}

// Makes one preview card for each master id, in the same order, so index means the same entry in
// both lists. The overload below then does the opening.
void OpenCardDetailPopup(const std::vector<std::int32_t>& masterCardIds, int index) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // The other overload checks this again; testing it here as well avoids building previews for a
  // popup that cannot open.
  if (!popupManager.IsReady()) return;
  std::vector<Player::Card> previews;
  previews.reserve(masterCardIds.size());
  for (std::int32_t id : masterCardIds) previews.push_back(Pages::Cards::PreviewCard(id));
  OpenCardDetailPopup(std::move(previews), index);
}

void OpenCardDetailPopup(std::vector<Player::Card> cardList, int index) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  // The list and the index travel as one pair, matching the PairPopupBase that the popup derives
  // from.
  auto* popup = popupManager.factory().Create<Pages::Cards::CardDetailPopup>(
      "CardDetailPopup", popupManager.gameObject(), std::make_pair(std::move(cardList), index));
  if (!popup) return;
  Engine::Handle<Pages::Cards::CardDetailPopup> held(popup);
  popup->SetCallback(popupManager.PopAction(), [held] {
    const Pages::Cards::CardDetailPopup* p = held.get();
    // Read at the click, so the page opens for the popup's selection at that moment and not for
    // the index it was opened with. With the popup gone or nothing selected, no page change
    // happens.
    const Player::Card* card = p ? p->SelectionCard() : nullptr;
    if (!card) return;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(App::CardDetailParam::kPageName,
                                                               std::make_shared<App::CardDetailParam>(*card));
  });
  popupManager.Push(popup);
}
}  // namespace Velmo::Pages::Cards
