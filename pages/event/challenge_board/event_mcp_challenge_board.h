// One board of the challenge board page and its parts: the panels (one
// common mission step each) and the centre (the reward for achieving every
// panel). A panel or centre shows its state by two markers: cleared while
// it can be claimed, acquired once received. A tap opens the mission popup,
// whose button claims what can be claimed or follows the mission's link;
// after a claim the popups close and the item turns to received once none
// is open any more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/icon.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/logic/challenge_rules.h"
#include "ui/button_base.h"

namespace Velmo::Pages::EventChallengeBoard {

// What the panel and the centre share: the markers, the reward icon, the
// button and the claim's ending.
class EventMcpChallengeBoardItemBase : public Engine::Component {
 public:
  // How long the acquired marker waits for the popups to close, in seconds
  // of game time; then it shows anyway.
  static constexpr double kAcquireWaitSeconds = 30.0;

  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::GameObject> _clearedObject;
  Engine::Handle<Engine::GameObject> _aquiredObject;
  Engine::Handle<App::Icon> _rewardIcon;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  const Logic::Challenge& challenge() const { return _challenge; }
  void OnClickedButton();
  // Waits while a popup is open (at most kAcquireWaitSeconds), then shows
  // the item received.
  Engine::Routine PlayAquiringAnimation();

  template <class Registration>
  static Registration& RegisterBaseFields(Registration& registration);

 protected:
  void ShowState();
  virtual void SendClaim() = 0;
  void OnClaimed();
  void Connect();

  std::int32_t _eventId = 0;
  std::int32_t _boardId = 0;
  Logic::Challenge _challenge;

 private:
  bool _connected = false;
};

template <class Registration>
Registration& EventMcpChallengeBoardItemBase::RegisterBaseFields(Registration& registration) {
  return registration.Field("_button", &EventMcpChallengeBoardItemBase::_button)
      .Field("_clearedObject", &EventMcpChallengeBoardItemBase::_clearedObject)
      .Field("_aquiredObject", &EventMcpChallengeBoardItemBase::_aquiredObject)
      .Field("_rewardIcon", &EventMcpChallengeBoardItemBase::_rewardIcon);
}

class EventMcpChallengeBoardItem
    : public Engine::ComponentBase<EventMcpChallengeBoardItem, EventMcpChallengeBoardItemBase> {
 public:
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Text> _progressText;
  Engine::Handle<Engine::Text> _progressMaxText;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, std::int32_t boardId, std::int32_t panelId);
  // Achieved (received or not).
  bool IsCleared() const { return _challenge.value >= _challenge.maxValue; }

 protected:
  void SendClaim() override;
};

class EventMcpChallengeBoardCenterItem
    : public Engine::ComponentBase<EventMcpChallengeBoardCenterItem, EventMcpChallengeBoardItemBase> {
 public:
  std::string _conditionMessageKey;

  static void RegisterLayoutType();
  void Initialize(std::int32_t eventId, std::int32_t boardId, std::int32_t clearedCount);

 protected:
  void SendClaim() override;
};

class EventMcpChallengeBoard : public Engine::ComponentBase<EventMcpChallengeBoard> {
 public:
  static constexpr const char* BG_IMAGE_FORMAT = "event_panel_img_{0:D2}";
  static constexpr const char* kTipsPageKey = "EventChallengeBoard";

  // Set by the layout.
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Image> _bgImage;
  Engine::Handle<EventMcpChallengeBoardCenterItem> _centerItem;
  std::vector<Engine::Handle<EventMcpChallengeBoardItem>> _itemList;
  Engine::Handle<UI::ButtonBase> _tipsButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, std::int32_t id);
  std::int32_t boardId() const { return _boardId; }
  void OnClickedTips();

 private:
  void LoadBackground();

  std::int32_t _eventId = 0;
  std::int32_t _boardId = 0;
  bool _connected = false;
};

}  // namespace Velmo::Pages::EventChallengeBoard
