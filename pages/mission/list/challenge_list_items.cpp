/*
 * Fills the mission cell, the label cell and the time balloon from values handed to them.
 * Initialize can run many times on one cell because the list recycles them, so the mission cell
 * attaches its listeners once and replaces only its data. It keeps a copy of its mission and
 * passes that copy to the callbacks its owner sets, leaving the link and the claim to the owner.
 * The balloon's entry points all end in its SetText, which splits a time span into a number and a
 * unit.
 */
#include "pages/mission/list/challenge_list_items.h"

#include <boost/json/value.hpp>

#include "app/shell/date_time_util.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/mission/list/mission_list_rows.h"
#include "pages/mission/shared/mission_links.h"

namespace Velmo::Pages::Mission {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// Takes handles to game objects and to components alike. The if constexpr drops the branch that
// does not fit, so a component needs no SetActive and a game object needs no gameObject().
template <class Handle>
void SetActive(const Handle& handle, bool active) {
  if (auto* target = handle.get()) {
    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(target)>, Engine::GameObject>)
      target->SetActive(active);
    else
      target->gameObject()->SetActive(active);
  }
}

}  // namespace

void ChallengeListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChallengeListItem>("ChallengeListItem")
      .Field("_categoryLabelImage", &ChallengeListItem::_categoryLabelImage)
      .Field("_categoryLabelText", &ChallengeListItem::_categoryLabelText)
      .Field("_descriptionText", &ChallengeListItem::_descriptionText)
      .Field("_progressText", &ChallengeListItem::_progressText)
      .Field("_progressSlider", &ChallengeListItem::_progressSlider)
      .Field("_challengeButton", &ChallengeListItem::_challengeButton)
      .Field("_receiveButton", &ChallengeListItem::_receiveButton)
      .Field("_receivedView", &ChallengeListItem::_receivedView)
      .Field("_iconList", &ChallengeListItem::_iconList);
}

void ChallengeListItem::Initialize(const Logic::Challenge& challenge) {
  _challenge = challenge;
  // Guards against adding listeners again when the cell is reused for another row. The listeners
  // read _challenge and the callbacks at the time of the tap, so a new row needs no reconnecting.
  if (!_connected) {
    _connected = true;
    const Engine::Handle<ChallengeListItem> self(this);
    // The outer lambda may borrow self because it runs only inside this block. The listener
    // outlives the block and therefore holds its own copy.
    const auto connect = [&self](UI::ButtonBase* button, void (ChallengeListItem::*action)()) {
      if (!button) return;
      button->onClick.AddListener([self, action] {
        if (ChallengeListItem* item = self.get()) (item->*action)();
      });
    };
    connect(_challengeButton.get(), &ChallengeListItem::OnClickedTransition);
    connect(_receiveButton.get(), &ChallengeListItem::OnClickedReceive);
  }
  // A colour that does not read leaves the layout's tint.
  if (Engine::Image* label = _categoryLabelImage.get()) {
    Engine::Color tint;
    std::string error;
    // The decoder takes a JSON value, so the colour string is wrapped in one. It writes to a
    // local, and the label is touched only on success; the error text is dropped.
    if (Engine::LayoutDetail::DecodeColor(boost::json::value(challenge.categoryColor.str()), tint, error))
      label->color = tint;
  }
  SetText(_categoryLabelText,
          challenge.categoryText ? MessageMasterAccessor::GetMessage(challenge.categoryText->str()) : "");
  SetText(_descriptionText, challenge.Description());
  const bool claimable = challenge.CanReceiveReward();
  // Marker and buttons are set to shown or hidden on each run, so a recycled cell does not keep
  // those of its previous row.
  SetActive(_receivedView, challenge.IsReceivedReward());
  SetActive(_receiveButton, claimable);
  SetActive(_challengeButton, !claimable && challenge.transition && !challenge.transition->empty());
  ShowProgress(challenge, _progressSlider.get(), _progressText);
  ShowRewardIcons(challenge, _iconList);
}

void ChallengeListItem::OnClickedTransition() {
  // Calling an empty std::function throws, so a cell without a callback ignores the tap.
  if (_onClickedTransitionCallback) _onClickedTransitionCallback(_challenge);
}

void ChallengeListItem::OnClickedReceive() {
  if (_onClickedReceiveCallback) _onClickedReceiveCallback(_challenge);
}

void ChallengeListLabelItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChallengeListLabelItem>("ChallengeListLabelItem")
      .Field("_labelText", &ChallengeListLabelItem::_labelText)
      .Field("_remainingTimeArea", &ChallengeListLabelItem::_remainingTimeArea)
      .Field("_remainingTimeText", &ChallengeListLabelItem::_remainingTimeText);
}

void ChallengeListLabelItem::Initialize(const std::string& title, const std::optional<std::string>& endAt) {
  SetText(_labelText, title);
  // The area is set both ways because label cells are reused too: one that showed an event's time
  // must hide it for a title without an end date.
  SetActive(_remainingTimeArea, endAt.has_value());
  if (endAt) SetText(_remainingTimeText, App::DateTimeUtil::GetRemainingTimeStringNonePrefix(*endAt));
}

void ChallengeRemainingTimeBalloon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChallengeRemainingTimeBalloon>("ChallengeRemainingTimeBalloon")
      .Field("_remainingTimeValueText", &ChallengeRemainingTimeBalloon::_remainingTimeValueText)
      .Field("_remainingTimeUnitText", &ChallengeRemainingTimeBalloon::_remainingTimeUnitText);
}

void ChallengeRemainingTimeBalloon::Initialize() { SetText(TimeUntilDailyReset()); }

// Replaces the daily reset with the event's end as the moment counted down to.
void ChallengeRemainingTimeBalloon::InitEventLastDay(const std::string& eventEndTime) {
  SetText(App::DateTimeUtil::GetRemainingTime(eventEndTime));
}

void ChallengeRemainingTimeBalloon::SetText(Engine::TimeSpan remaining) {
  const BalloonText text = BalloonTextOf(remaining);
  // The qualified name is needed because the member SetText hides the free function of the same
  // name inside this class.
  Pages::Mission::SetText(_remainingTimeValueText, std::to_string(text.value));
  Pages::Mission::SetText(_remainingTimeUnitText, MessageMasterAccessor::GetMessage(text.unitMessageId));
}

}  // namespace Velmo::Pages::Mission
