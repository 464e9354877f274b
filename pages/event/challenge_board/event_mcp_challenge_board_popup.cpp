/*
 * Fills the mission popup from a challenge and opens it with the caller's action on its positive
 * button. The challenge's state alone decides the button's title, whether the button is shown, and
 * whether the attention object appears. Opening goes through creation, callbacks and then the push
 * onto the popup stack, and stops quietly if the popup cannot be created.
 */
#include "pages/event/challenge_board/event_mcp_challenge_board_popup.h"

#include <utility>

#include "app/popups/event_popup_support.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::EventChallengeBoard {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// The claim button's title.
constexpr std::int32_t kReceiveMessage = 855;

}  // namespace

void EventMcpChallengeBoardPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventMcpChallengeBoardPopup>("EventMcpChallengeBoardPopup")
      .Field("_rewardItem", &EventMcpChallengeBoardPopup::_rewardItem)
      .Field("_positiveButtonTitleText", &EventMcpChallengeBoardPopup::_positiveButtonTitleText)
      .Field("_descriptionText", &EventMcpChallengeBoardPopup::_descriptionText)
      .Field("_attentionText", &EventMcpChallengeBoardPopup::_attentionText);
}

void EventMcpChallengeBoardPopup::RemapReferences(const Engine::ReferenceMap& map) {
  // The base class has references of its own, so it is remapped as well. A new handle field needs
  // an entry both here and in the registration above.
  UI::PopupBase<Logic::Challenge>::RemapReferences(map);
  _rewardItem.Remap(map);
  _positiveButtonTitleText.Remap(map);
  _descriptionText.Remap(map);
  _attentionText.Remap(map);
}

void EventMcpChallengeBoardPopup::Initialize(Logic::Challenge challenge) {
  if (UI::ReceiveRewardsResultListItem* reward = _rewardItem.get()) {
    const std::vector<Logic::Reward> rewards = challenge.Rewards();
    // A challenge without rewards still initialises the list item, with a default reward, so that
    // it does not keep the layout's content.
    reward->Initialize(rewards.empty() ? Logic::Reward{} : rewards.front());
  }
  const bool claimable = challenge.CanReceiveReward();
  bool positive = claimable;
  std::int32_t title = kReceiveMessage;
  // Three cases result. Claimable: the receive title, button shown. In progress: the challenge
  // title, button shown only if there is a link. Received: the button is hidden, and the title it
  // keeps is not seen.
  if (!claimable && !challenge.IsReceivedReward()) {
    title = MessageDefine::challenge_button;
    // The link is tested for presence before it is read; an empty one counts as none.
    positive = challenge.transition && !challenge.transition->empty();
  }
  if (Engine::Text* text = _positiveButtonTitleText.get()) text->text = MessageMasterAccessor::GetMessage(title);
  if (UI::ButtonBase* button = GetPositiveButton()) button->gameObject()->SetActive(positive);
  if (Engine::Text* text = _descriptionText.get()) text->text = challenge.Description();
  if (Engine::GameObject* attention = _attentionText.get()) attention->SetActive(claimable);
}

void OpenEventMcpChallengeBoardPopup(const Logic::Challenge& challenge, UI::Action onClickedPositive) {
  if (!App::EventPopups::Ready()) return;
  auto* popup = App::EventPopups::TryCreate<EventMcpChallengeBoardPopup>("EventMcpChallengeBoardPopup", challenge);
  if (!popup) return;
  // The callbacks are set before the push, so the popup never shows with buttons that have no
  // action. The positive action has to close the popup itself where that is wanted.
  popup->SetCallback([] { App::EventPopups::Pop(); }, std::move(onClickedPositive));
  UI::PopupManager::instance().Push(popup);
}

}  // namespace Velmo::Pages::EventChallengeBoard
