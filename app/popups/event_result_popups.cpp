/*
 * Fills and drives three popups of a point event: one reward icon, four numbers that count up, and
 * a list with a row per ticket. An opener checks that popups can be shown, builds the popup from
 * its parameter, gives it the closing callback and only then pushes it on the stack. Handles to
 * layout objects may be empty, so a missing icon or text is skipped while the rest still shows.
 * Registration ties layout field names to members and runs once.
 */
#include "app/popups/event_result_popups.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/popups/event_encore_popup.h"
#include "app/popups/event_popup_support.h"
#include "app/popups/event_special_bonus_popup.h"
#include "app/popups/event_story_ticket_popup.h"
#include "app/shell/icon.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// The reward kind an event ticket shows as.
constexpr int kItemRewardType = 4;

using EventPopups::PopThen;
using EventPopups::Ready;
using EventPopups::TryCreate;

}  // namespace

// Get-ticket ---------------------------------------------------------------------

void EventPvrGetTicketPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrGetTicketPopup>("EventPvrGetTicketPopup")
      .Field("_icon", &EventPvrGetTicketPopup::_icon)
      .Field("_screenButton", &EventPvrGetTicketPopup::_screenButton);
}

void EventPvrGetTicketPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<Param>::RemapReferences(map);
  _icon.Remap(map);
  _screenButton.Remap(map);
}

void EventPvrGetTicketPopup::Initialize(Param param) {
  if (Icon* icon = _icon.get()) icon->Create(kItemRewardType, param.itemId, param.quantity);
  _isAutoClose = param.isAutoClose;
  // The closure keeps a handle instead of this, so the popup is looked up at the moment of use and
  // not held as a raw pointer.
  const Engine::Handle<EventPvrGetTicketPopup> self(this);
  ConnectScreen(_screenButton.get(), [self]() -> ScreenTapPopup* { return self.get(); });
}

void EventPvrGetTicketPopup::Update() {
  UI::ButtonBase* button = _screenButton.get();
  // Waits, frame by frame, until the button is active together with its parents, so the automatic
  // close does not come before the popup could be tapped by hand.
  if (!_isAutoClose || !button || !button->gameObject()->activeInHierarchy()) return;
  // Cleared before the click is sent, so later frames, or an Update reached from within the click,
  // cannot send a second one.
  _isAutoClose = false;
  OnClickedScreen();
}

// Point result -------------------------------------------------------------------

void EventPvrPointResultPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrPointResultPopup>("EventPvrPointResultPopup")
      .Field("_acquiredText", &EventPvrPointResultPopup::_acquiredText)
      .Field("_specialText", &EventPvrPointResultPopup::_specialText)
      .Field("_totalAcquiredText", &EventPvrPointResultPopup::_totalAcquiredText)
      .Field("_totalText", &EventPvrPointResultPopup::_totalText)
      .Field("_screenButton", &EventPvrPointResultPopup::_screenButton)
      .Field("_countUpDuration", &EventPvrPointResultPopup::_countUpDuration);
}

void EventPvrPointResultPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<Param>::RemapReferences(map);
  _acquiredText.Remap(map);
  _specialText.Remap(map);
  _totalAcquiredText.Remap(map);
  _totalText.Remap(map);
  _screenButton.Remap(map);
  // The counters hold their own copies of the text handles, so remapping the four fields above
  // does not reach them.
  for (CountUp& count : _counts) count.text.Remap(map);
}

std::string EventPvrPointResultPopup::PointText(std::int64_t value) {
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {value});
}

void EventPvrPointResultPopup::Initialize(Param param) {
  // The slots follow the numeric values of PointType, since Of uses the enum as an index. Each
  // assignment leaves elapsed at its default of -1, so no value moves before OnOpen starts it.
  _counts[0] = {_acquiredText, param.acquiredPoint};
  _counts[1] = {_specialText, param.specialPoint};
  _counts[2] = {_totalAcquiredText, param.totalAcquiredPoint};
  _counts[3] = {_totalText, param.totalPoint};
  const Engine::Handle<EventPvrPointResultPopup> self(this);
  ConnectScreen(_screenButton.get(), [self]() -> ScreenTapPopup* { return self.get(); });
}

EventPvrPointResultPopup::CountUp* EventPvrPointResultPopup::Of(PointType type) {
  const auto index = static_cast<int>(type);
  return index >= 0 && index < 4 ? &_counts[index] : nullptr;
}

void EventPvrPointResultPopup::PlayCountUpAnimation(PointType type) {
  CountUp* count = Of(type);
  if (!count) return;
  // Zero marks the counter as running for Update. The text is set to zero points at once, so the
  // layout's own text does not stay until the next frame; a call during a count starts it again
  // from zero.
  count->elapsed = 0;
  if (Engine::Text* text = count->text.get()) text->text = PointText(0);
}

void EventPvrPointResultPopup::OnOpen() {
  for (PointType type : {PointType::Acquired, PointType::Special, PointType::TotalAcquired, PointType::Total}) {
    PlayCountUpAnimation(type);
  }
}

// Traced for a target of 1000 and a duration of 1 second: at 0.5 seconds t is 0.5, eased is 1 -
// 0.125 = 0.875 and the text shows 875; at 1 second it shows 1000 and the counter stops.
void EventPvrPointResultPopup::Update() {
  const float frame = static_cast<float>(Engine::Time::deltaTime());
  for (CountUp& count : _counts) {
    if (count.elapsed < 0) continue;
    count.elapsed += frame;
    // A duration of zero or less goes straight to the final value and avoids a division by zero.
    const float t = _countUpDuration > 0 ? std::min(1.0F, count.elapsed / _countUpDuration) : 1.0F;
    const double eased = 1.0 - std::pow(1.0 - static_cast<double>(t), 3.0);
    // The last step shows the server's value itself, never a rounded one;
    // a step that rounds to it or past it shows it too.
    const double step = static_cast<double>(count.target) * eased;
    // Comparing absolute values lets a negative target count down in the same way. The cast drops
    // the fraction toward zero, so 874.9 shows as 874. A target near the 64-bit limit can round up
    // to 2^63 as a double, which no longer fits the cast; the comparison then picks the target.
    const auto value = t >= 1.0F || std::abs(step) >= std::abs(static_cast<double>(count.target))
                           ? count.target
                           : static_cast<std::int64_t>(step);
    if (Engine::Text* text = count.text.get()) text->text = PointText(value);
    if (t >= 1.0F) count.elapsed = -1;
  }
}

// Ticket result ------------------------------------------------------------------

void EventPvrTicketResultPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrTicketResultPopupItem>("EventPvrTicketResultPopupItem")
      .Field("_icon", &EventPvrTicketResultPopupItem::_icon)
      .Field("_possessionText", &EventPvrTicketResultPopupItem::_possessionText);
}

void EventPvrTicketResultPopupItem::RemapReferences(const Engine::ReferenceMap& map) {
  _icon.Remap(map);
  _possessionText.Remap(map);
}

void EventPvrTicketResultPopupItem::Initialize(const Logic::Reward& reward, std::int32_t possession) {
  if (Icon* icon = _icon.get()) icon->Create(kItemRewardType, reward.masterId, reward.number);
  if (Engine::Text* text = _possessionText.get()) text->text = std::to_string(possession);
}

void EventPvrTicketResultPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrTicketResultPopup>("EventPvrTicketResultPopup")
      .Field("_itemTemplate", &EventPvrTicketResultPopup::_itemTemplate);
}

void EventPvrTicketResultPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PairPopupBase<std::int32_t, std::vector<Logic::Reward>>::RemapReferences(map);
  _itemTemplate.Remap(map);
}

// Walks the event's ticket table and looks up a reward for each entry, so the table sets the
// order: tickets 5, 6, 7 with rewards for 7 and 5 give the rows 5 and 7.
void EventPvrTicketResultPopup::Initialize(std::int32_t eventId, std::vector<Logic::Reward> rewards) {
  EventPvrTicketResultPopupItem* templateRow = _itemTemplate.get();
  if (!templateRow) return;
  // The template stays among the rows as their sibling, so it is hidden to keep it from showing as
  // an extra row.
  templateRow->gameObject()->SetActive(false);
  for (const auto& ticket : Game::MasterDataAccessor::eventManager().GetEventTicketList(eventId)) {
    auto reward =
        std::find_if(rewards.begin(), rewards.end(), [&](const Logic::Reward& r) { return r.masterId == ticket.id; });
    if (reward == rewards.end()) continue;
    Engine::GameObject* copy =
        Engine::Runtime::Current().Instantiate(*templateRow->gameObject(), templateRow->gameObject()->parent());
    auto* row = copy ? copy->GetComponent<EventPvrTicketResultPopupItem>() : nullptr;
    if (!row) continue;
    copy->SetActive(true);
    // The reward's relation is its event; an item not held counts 0.
    const std::int32_t owner = reward->relationId > 0 ? reward->relationId : eventId;
    // A reward with relation 12 is looked up under event 12, one with relation 0 under the eventId
    // passed in.
    row->Initialize(*reward, Player::UserData::Event().GetItem(owner, reward->masterId).number);
    ++_rowCount;
  }
}

// Openers ------------------------------------------------------------------------

void OpenEventPvrGetTicketPopup(std::int32_t itemId, std::int32_t quantity, bool isAutoClose) {
  if (!Ready()) return;
  auto* popup = TryCreate<EventPvrGetTicketPopup>("EventPvrGetTicketPopup",
                                                  EventPvrGetTicketPopupParam{itemId, quantity, isAutoClose});
  if (!popup) return;
  popup->SetClickedCallback([] { PopThen(nullptr); });
  UI::PopupManager::instance().Push(popup);
}

bool OpenEventPvrPointResultPopup(std::int64_t acquiredPoint, std::int64_t specialPoint,
                                  std::int64_t totalAcquiredPoint, std::int64_t totalPoint, UI::Action onFinished) {
  // On false the callback is dropped without running, so a caller that waits for it has to go on
  // by itself.
  if (!Ready()) return false;
  auto* popup = TryCreate<EventPvrPointResultPopup>(
      "EventPvrPointResultPopup",
      EventPvrPointResultPopupParam{acquiredPoint, specialPoint, totalAcquiredPoint, totalPoint});
  if (!popup) return false;
  // onFinished is moved only once the popup exists, and lives in the callback until the tap.
  popup->SetClickedCallback([onFinished = std::move(onFinished)] { PopThen(onFinished); });
  UI::PopupManager::instance().Push(popup);
  return true;
}

void OpenEventPvrTicketResultPopup(std::int32_t eventId, std::vector<Logic::Reward> rewardList) {
  if (!Ready()) return;
  auto* popup = TryCreate<EventPvrTicketResultPopup>(
      "EventPvrTicketResultPopup", std::pair<std::int32_t, std::vector<Logic::Reward>>(eventId, std::move(rewardList)));
  if (!popup) return;
  popup->SetCallback([] { PopThen(nullptr); });
  UI::PopupManager::instance().Push(popup);
}

void RegisterEventResultPopupTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  EventPvrGetTicketPopup::RegisterLayoutType();
  EventPvrPointResultPopup::RegisterLayoutType();
  EventPvrTicketResultPopupItem::RegisterLayoutType();
  EventPvrTicketResultPopup::RegisterLayoutType();
  // The encore, story ticket and special bonus popups share this guard, so one call covers the
  // whole group.
  RegisterEventEncorePopupType();
  RegisterEventStoryTicketPopupType();
  RegisterEventSpecialBonusPopupTypes();
}

}  // namespace Velmo::App
