// The openers of the card popups.
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_detail_param.h"
#include "masterdata/lookups/date_time_util.h"
#include "masterdata/message_master_accessor.h"
#include "pages/cards/detail/card_detail_messages.h"
#include "pages/cards/detail/card_detail_rules.h"
#include "pages/cards/detail/card_popups.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;
namespace Messages = CardDetail::Messages;

namespace {

// The 3 is the key given to ConstantInt, not the cap itself; the cap is whatever value that lookup
// returns.
constexpr int kMaxTalent = 3;  // constant: limit breaks a card can take

}  // namespace

// A card at its level cap gets a message and no enhance popup. Otherwise the popup is built for
// the card, and onClickedPositive receives the points it holds when the button is pressed.
void PopupManager::OpenCardEnhancePopup(const Player::Card& card, std::function<void(int points)> onClickedPositive) {
  if (card.CurrentLevelMax() == card.Level()) {
    OpenMessagePopup(MessageMasterAccessor::GetMessage(Messages::kLevelUpTitle),
                     MessageMasterAccessor::GetMessage(Messages::kLevelAtCap));
    return;
  }
  if (!IsReady()) return;
  // The card is handed over at creation, and a null result ends the call with nothing pushed.
  auto* popup = _factory->Create<CardDetail::CardEnhancePopup>("CardEnhancePopup", gameObject(), card);
  if (!popup) return;
  Engine::Handle<CardDetail::CardEnhancePopup> held(popup);
  // The positive button leaves the popup open: the page clears the stack.
  popup->SetCallback(PopAction(), [held, onClickedPositive = std::move(onClickedPositive)] {
    // Looked up through the handle at press time, because the callback may outlive the popup.
    CardDetail::CardEnhancePopup* p = held.get();
    if (p && onClickedPositive) onClickedPositive(p->UsePoint());
  });
  Push(popup);
}

// Follows the same path as the enhance popup, but the caller's action receives the ids of the
// cards selected in the popup.
void PopupManager::OpenCardExceedPopup(const Player::Card& card, CardIdsAction onClickedPositive) {
  // With no such constant the cap counts as 0, so a card with exceed 0 gets the message.
  if (card.exceed == MasterData::DateTimeUtil::ConstantInt(kMaxTalent).value_or(0)) {
    OpenMessagePopup(MessageMasterAccessor::GetMessage(Messages::kLimitBreakLabel),
                     MessageMasterAccessor::GetMessage(Messages::kExceedAtMost));
    return;
  }
  if (!IsReady()) return;
  auto* popup = _factory->Create<CardDetail::CardExceedPopup>("CardExceedPopup", gameObject(), card);
  if (!popup) return;
  Engine::Handle<CardDetail::CardExceedPopup> held(popup);
  popup->SetCallback(PopAction(), [held, onClickedPositive = std::move(onClickedPositive)] {
    CardDetail::CardExceedPopup* p = held.get();
    if (p && onClickedPositive) onClickedPositive(p->SelectedCardIds());
  });
  Push(popup);
}

// The one id becomes a list of one, so index 0 is its only valid position.
void PopupManager::OpenCardDetailPopup(int masterId) { OpenCardDetailPopup(std::vector<std::int32_t>{masterId}, 0); }

// Turns each master id into a preview card in the same order, so index names the same entry in
// both lists. Checking IsReady here avoids building previews that could not be shown.
void PopupManager::OpenCardDetailPopup(const std::vector<std::int32_t>& masterCardIds, int index) {
  if (!IsReady()) return;
  std::vector<Player::Card> previews;
  previews.reserve(masterCardIds.size());
  for (std::int32_t id : masterCardIds) previews.push_back(CardDetail::PreviewCard(id));
  OpenCardDetailPopup(std::move(previews), index);
}

void PopupManager::OpenCardDetailPopup(std::vector<Player::Card> cardList, int index) {
  if (!IsReady()) return;
  // The list and the start index travel as one pair, since the popup is created from a single
  // argument; cardList is moved out and must not be read below.
  auto* popup = _factory->Create<CardDetail::CardDetailPopup>("CardDetailPopup", gameObject(),
                                                              std::make_pair(std::move(cardList), index));
  if (!popup) return;
  Engine::Handle<CardDetail::CardDetailPopup> held(popup);
  popup->SetCallback(PopAction(), [held] {
    const CardDetail::CardDetailPopup* p = held.get();
    // A popup that is gone and one without a selected card end the same way: the page does not
    // change.
    const Player::Card* card = p ? p->SelectionCard() : nullptr;
    if (!card) return;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(App::CardDetailParam::kPageName,
                                                               std::make_shared<App::CardDetailParam>(*card));
  });
  Push(popup);
}

// Wraps the card in a list of one, so the popup has a single way in.
void PopupManager::OpenCardDetailPopup(const Player::Card& card) {
  OpenCardDetailPopup(std::vector<Player::Card>{card}, 0);
}

}  // namespace Velmo::UI
