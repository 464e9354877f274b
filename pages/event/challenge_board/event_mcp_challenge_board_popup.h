// The mission popup of a board's panel or centre: its first reward, its
// description, and a button that claims it (while it can be claimed) or
// follows the mission's link (when it has one); a received mission offers
// no button. A bundle popup
// ("initial/popup/event/mcp/eventmcpchallengeboardpopup"). The negative
// button closes it; the positive one runs the caller's action and leaves it
// open.
#pragma once

#include "engine/ui/text.h"
#include "player/logic/challenge_rules.h"
#include "ui/popup_base.h"
#include "ui/receive_rewards_result_list_item.h"

namespace Velmo::Pages::EventChallengeBoard {

class EventMcpChallengeBoardPopup
    : public Engine::ComponentBase<EventMcpChallengeBoardPopup, UI::PopupBase<Logic::Challenge>> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(Logic::Challenge challenge) override;

 private:
  Engine::Handle<UI::ReceiveRewardsResultListItem> _rewardItem;
  Engine::Handle<Engine::Text> _positiveButtonTitleText;
  Engine::Handle<Engine::Text> _descriptionText;
  Engine::Handle<Engine::GameObject> _attentionText;
};

// Returns at once while the bundle popups are not ready.
void OpenEventMcpChallengeBoardPopup(const Logic::Challenge& challenge, UI::Action onClickedPositive);

}  // namespace Velmo::Pages::EventChallengeBoard
