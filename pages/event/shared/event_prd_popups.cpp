/*
 * Lets the player choose a character, spin the reward roulette, and see stamps and points, each in
 * its own popup. The Open functions create a popup, attach its callbacks and push it, and they
 * give up quietly when popups are not ready or creation fails. Choosing takes two popups, with the
 * confirmation pushed over the selection. The roulette moves in one direction: a press sends the
 * draw, the answer starts the roll, the end of the roll turns the button on again, and the next
 * press shows the rewards. Delayed callbacks hold handles, so a popup that has gone is skipped.
 */
#include "pages/event/shared/event_prd_popups.h"

#include <algorithm>
#include <utility>

#include "app/popups/event_popup_support.h"
#include "app/popups/event_result_popups.h"
#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/event/shared/event_prd_rules.h"
#include "player/store/user_data.h"
#include "ui/icon_maker.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;
namespace EventPopups = App::EventPopups;

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}
std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

// Looks through the player's gift entries for the points given to one character. A character
// without an entry has been given nothing, so the result is 0.
std::int64_t GivenTo(std::int32_t eventId, std::int32_t charaId) {
  const Logic::EventModule module = Player::UserData::Event().GetModule(eventId);
  for (const auto& gift : module.User.Chara.Gift) {
    if (gift.charaId == charaId) return gift.point;
  }
  return 0;
}

// Asks for the manager's existence first, so that calling this with no indicator around does
// nothing.
void HideConnecting() {
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().HideConnecting();
}

}  // namespace

// Selection -------------------------------------------------------------------

void EventPrdCharaSelectionPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdCharaSelectionPopup>("EventPrdCharaSelectionPopup")
      .Field("_buttonList", &EventPrdCharaSelectionPopup::_buttonList)
      .Field("_titleText", &EventPrdCharaSelectionPopup::_titleText)
      .Field("_attentionText", &EventPrdCharaSelectionPopup::_attentionText);
}

void EventPrdCharaSelectionPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<std::int32_t>::RemapReferences(map);
  for (auto& button : _buttonList) button.Remap(map);
  _titleText.Remap(map);
  _attentionText.Remap(map);
}

void EventPrdCharaSelectionPopup::Initialize(std::int32_t eventId) {
  // All buttons are hidden first and only those with a valid row are shown again, so a second
  // Initialize leaves no button over from the event before.
  for (auto& handle : _buttonList) {
    if (UI::ButtonBase* button = handle.get()) button->gameObject()->SetActive(false);
  }
  const auto count = static_cast<std::int32_t>(_buttonList.size());
  const Engine::Handle<EventPrdCharaSelectionPopup> self(this);
  for (const auto& row : Game::MasterDataAccessor::eventPrdChara().All(eventId)) {
    // Buttons are placed by character id, not by table order: character 3 uses `_buttonList[2]`.
    // With five buttons, a row for character 0 or 6 is skipped here, before the index is worked
    // out; a row whose own id is above five is skipped too.
    if (row.id > count || row.charaId > count || row.charaId < 1) continue;
    UI::ButtonBase* button = _buttonList[static_cast<std::size_t>(row.charaId - 1)].get();
    if (!button) continue;
    // Clears the listener of an earlier Initialize, since two of them would report one press
    // twice. Listeners added to these buttons elsewhere are dropped as well.
    button->onClick.RemoveAllListeners();
    // Copied by value because `row` belongs to the loop and is gone when the button is pressed.
    const std::int32_t charaId = row.charaId;
    button->onClick.AddListener([self, charaId] {
      if (EventPrdCharaSelectionPopup* popup = self.get()) popup->OnClickedButton(charaId);
    });
    button->gameObject()->SetActive(true);
  }
  // One test decides between the wording for a change and that for a first pick. The confirmation
  // popup asks the same question, so the two titles agree.
  const bool change = Events().CanReselectAnyCharas(eventId);
  SetText(_titleText,
          Message(change ? MessageDefine::event_producer_member_change : MessageDefine::event_producer_center_pick));
  // The time goes into the notice just as the table writes it, with no formatting on the way.
  SetText(_attentionText,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::event_producer_member_change_notice,
                                                  {std::string(Events().Find(eventId).centerChoiceAt)}));
  // A forced choice cannot be put off.
  if (UI::ButtonBase* negative = GetNegativeButton())
    negative->gameObject()->SetActive(!Player::UserData::Event().HasToSelectAnyCharas(eventId));
}

void EventPrdCharaSelectionPopup::OnClickedButton(std::int32_t charaId) {
  // The popup only reports the press; it neither closes itself nor records the choice. Without a
  // callback a press has no effect.
  if (_onClickedCallback) _onClickedCallback(charaId);
}

void EventPrdCharaSelectionConfirmPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdCharaSelectionConfirmPopup>("EventPrdCharaSelectionConfirmPopup")
      .Field("_charaNameText", &EventPrdCharaSelectionConfirmPopup::_charaNameText)
      .Field("_pointText", &EventPrdCharaSelectionConfirmPopup::_pointText)
      .Field("_titleText", &EventPrdCharaSelectionConfirmPopup::_titleText)
      .Field("_attentionText", &EventPrdCharaSelectionConfirmPopup::_attentionText);
}

void EventPrdCharaSelectionConfirmPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PairPopupBase<std::int32_t, std::int32_t>::RemapReferences(map);
  _charaNameText.Remap(map);
  _pointText.Remap(map);
  _titleText.Remap(map);
  _attentionText.Remap(map);
}

void EventPrdCharaSelectionConfirmPopup::Initialize(std::int32_t eventId, std::int32_t charaId) {
  SetText(_charaNameText, MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::chara().Find(charaId).name));
  // Shows what the player has given this character so far, 0 included, so the choice can be
  // weighed before it is confirmed.
  SetText(_pointText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {GivenTo(eventId, charaId)}));
  const bool change = Events().CanReselectAnyCharas(eventId);
  SetText(_titleText,
          Message(change ? MessageDefine::event_producer_member_change : MessageDefine::event_producer_center_pick));
  SetText(_attentionText, Message(change ? MessageDefine::event_producer_member_change_alert
                                         : MessageDefine::event_producer_center_pick_alert));
}

// The selection popup stays on the stack beneath the confirmation. The confirmation's first
// callback pops it and so returns to the selection. Its second callback reports the character and
// pops nothing, which leaves closing both popups to `onClickedChara`.
void OpenEventPrdCharaSelectionPopup(std::int32_t eventId, std::function<void(std::int32_t)> onClickedChara) {
  if (!EventPopups::Ready()) return;
  auto* popup = EventPopups::TryCreate<EventPrdCharaSelectionPopup>("EventPrdCharaSelectionPopup", eventId);
  if (!popup) return;
  popup->SetCallback([] { EventPopups::Pop(); });
  popup->SetClickedCallback([eventId, onClickedChara = std::move(onClickedChara)](std::int32_t charaId) {
    auto* confirm = EventPopups::TryCreate<EventPrdCharaSelectionConfirmPopup>(
        "EventPrdCharaSelectionConfirmPopup", std::pair<std::int32_t, std::int32_t>(eventId, charaId));
    if (!confirm) return;
    // `onClickedChara` is copied into the confirmation and not moved, because the player can go
    // back and press another character, which builds a new confirmation from the same callback.
    confirm->SetCallback([] { EventPopups::Pop(); },
                         [onClickedChara, charaId] {
                           if (onClickedChara) onClickedChara(charaId);
                         });
    UI::PopupManager::instance().Push(confirm);
  });
  UI::PopupManager::instance().Push(popup);
}

// Roulette --------------------------------------------------------------------

void EventPrdRoulettePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRoulettePopup>("EventPrdRoulettePopup")
      .Field("_rewardNameTextList", &EventPrdRoulettePopup::_rewardNameTextList)
      .Field("_rouletteImage", &EventPrdRoulettePopup::_rouletteImage)
      .Field("_rollDuration", &EventPrdRoulettePopup::_rollDuration)
      .Field("_rollCount", &EventPrdRoulettePopup::_rollCount)
      .Field("_highRareEffect", &EventPrdRoulettePopup::_highRareEffect);
}

void EventPrdRoulettePopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<EventPrdRouletteParam>::RemapReferences(map);
  for (auto& text : _rewardNameTextList) text.Remap(map);
  _rouletteImage.Remap(map);
  _highRareEffect.Remap(map);
}

void EventPrdRoulettePopup::Initialize(EventPrdRouletteParam param) {
  _eventId = param.eventId;
  _rehearsalId = param.rehearsalId;
  const auto rows = Events().RouletteOddsAll(_eventId, _rehearsalId);
  // Labels and rows are paired by position. With 6 labels and 4 rows the last two labels are
  // hidden; with more rows than labels the extra rows get no label.
  for (std::size_t i = 0; i < _rewardNameTextList.size(); ++i) {
    Engine::Text* text = _rewardNameTextList[i].get();
    if (!text) continue;
    text->gameObject()->SetActive(i < rows.size());
    if (i < rows.size()) {
      const auto& row = rows[i];
      // The number in front is the row's id, the same id by which the draw's answer names the
      // result, so label and result can be matched.
      text->text =
          std::to_string(row.id) + " " +
          UI::IconMaker::GetItemName(static_cast<::EnumList::RewardType>(row.rewardType), row.itemId, _eventId);
    }
  }
  // The effect stays off until the result is known; OnFinishedAnimation decides whether it shows.
  if (Engine::GameObject* effect = _highRareEffect.get()) effect->SetActive(false);
  if (UI::ButtonBase* positive = GetPositiveButton())
    positive->SetText(Message(MessageDefine::event_producer_rehearsal_roulette_play));
  // The wheel has no character of its own to build: it is ready now.
  if (param.onLoaded) param.onLoaded();
}

void EventPrdRoulettePopup::ExecuteRoulette() {
  // One draw per popup: a second press while the first is out sends nothing.
  if (_sent) return;
  // Set before the request goes out, not when the answer arrives, so that presses in between are
  // turned away. The failure callback clears it and turns the button back on together, since a
  // retry needs both.
  _sent = true;
  if (UI::ButtonBase* positive = GetPositiveButton()) positive->SetEnable(false);
  auto request = API::EventAPIFactory::CreateRequest<API::EventRouletteExecuteRequest>(_eventId);
  if (!request) return;
  API::EventRouletteExecutePost post;
  post.eventId = _eventId;
  post.rehearsalId = _rehearsalId;
  request->SetData(post);
  const Engine::Handle<EventPrdRoulettePopup> self(this);
  request->Send(
      [self](const std::shared_ptr<API::EventRewardResponse>& response) {
        EventPrdRoulettePopup* popup = self.get();
        if (!popup || !response) return;
        // The result has to be stored before the roll starts: StartRollAnimation reads the odds id
        // to find the stopping place and may finish within the same call. A missing reward becomes
        // an empty list, and missing extra data becomes odds id 0.
        popup->_rewardList = response->Reward ? *response->Reward : std::vector<Logic::Reward>{};
        popup->_resultOddsId = response->Extra ? response->Extra->OddsId : 0;
        popup->StartRollAnimation();
      },
      [self](auto&&...) {
        // The error policy has spoken; the popup stays before the draw.
        if (EventPrdRoulettePopup* popup = self.get()) popup->_sent = false;
        if (EventPrdRoulettePopup* popup = self.get()) {
          if (UI::ButtonBase* positive = popup->GetPositiveButton()) positive->SetEnable(true);
        }
      });
}

void EventPrdRoulettePopup::StartRollAnimation() {
  const auto rows = Events().RouletteOddsAll(_eventId, _rehearsalId);
  // The answer names the drawn row by id, while the place on the wheel comes from that row's
  // `order`. The two may differ, so the rows are searched; without a match the order stays 0.
  std::int32_t order = 0;
  for (const auto& row : rows) {
    if (row.id == _resultOddsId) order = row.order;
  }
  _rolledAngle = PrdRules::RouletteAngle(static_cast<int>(rows.size()), order, _rollCount);
  Engine::GameObject* wheel = _rouletteImage.get();
  auto* rect = wheel ? wheel->GetComponent<Engine::RectTransform>() : nullptr;
  // Without a wheel, or with a duration of 0 or less, there is nothing to animate. A wheel that
  // exists jumps to its final angle, and the finish is run by hand, because no tween will report
  // completion and the button would stay off.
  if (!rect || _rollDuration <= 0) {
    if (rect) rect->localEulerAngles.z += _rolledAngle;
    OnFinishedAnimation();
    return;
  }
  // The roll is relative to where the wheel stands now: from 30 degrees with a rolled angle of 750
  // it ends at 780. The jump above adds the same amount, so both ways stop at the same place.
  const float from = rect->localEulerAngles.z;
  const Engine::Handle<EventPrdRoulettePopup> self(this);
  const Engine::Handle<Engine::GameObject> turning(wheel);
  Engine::Tweens::Value(
      from, from + _rolledAngle, _rollDuration,
      [turning](float z) {
        // The transform is fetched again through the handle at each step, as the wheel may be
        // destroyed while it is still turning.
        if (Engine::GameObject* object = turning.get()) {
          if (auto* r = object->GetComponent<Engine::RectTransform>()) r->localEulerAngles.z = z;
        }
      },
      wheel)
      .SetEase(Engine::Ease::OutCubic)
      .OnComplete([self] {
        if (EventPrdRoulettePopup* popup = self.get()) popup->OnFinishedAnimation();
      });
}

// Runs once the wheel has stopped and gives back the button that ExecuteRoulette switched off. Its
// label changes to OK because the next press no longer draws but goes on to the rewards.
void EventPrdRoulettePopup::OnFinishedAnimation() {
  if (UI::ButtonBase* positive = GetPositiveButton()) {
    positive->SetEnable(true);
    positive->SetText(Message(MessageDefine::message_ok));
  }
  // The row is found by the drawn id as in StartRollAnimation, this time for its type. The effect
  // is set either way, so any result other than a high rare one keeps it off.
  std::int32_t type = 0;
  for (const auto& row : Events().RouletteOddsAll(_eventId, _rehearsalId)) {
    if (row.id == _resultOddsId) type = row.type;
  }
  if (Engine::GameObject* effect = _highRareEffect.get())
    effect->SetActive(type == static_cast<std::int32_t>(RarityType::HighRare));
}

void OpenEventPrdRoulettePopup(std::int32_t eventId, std::int32_t rehearsalId, const UI::Action& onFinished) {
  if (!EventPopups::Ready()) return;
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().ShowConnecting();
  // The popup is pushed once it is ready; `pending` hands it to `onLoaded`,
  // which may run inside the creation itself.
  auto pending = std::make_shared<EventPrdRoulettePopup*>(nullptr);
  // Remembers a report that comes during creation. At that moment `*pending` is still null, so the
  // callback only sets this flag and the push is left to the end of this function. A report that
  // comes later finds `*pending` filled in and pushes the popup itself. Each case therefore pushes
  // once.
  auto loaded = std::make_shared<bool>(false);
  EventPrdRouletteParam param{eventId, rehearsalId, [pending, loaded] {
                                *loaded = true;
                                HideConnecting();
                                if (*pending) UI::PopupManager::instance().Push(*pending);
                              }};
  auto* popup = EventPopups::TryCreate<EventPrdRoulettePopup>("EventPrdRoulettePopup", std::move(param));
  if (!popup) {
    // No template: nothing will report loaded, so the indicator goes now.
    HideConnecting();
    return;
  }
  const Engine::Handle<EventPrdRoulettePopup> self(popup);
  popup->SetCallback([self, onFinished] {
    EventPrdRoulettePopup* roulette = self.get();
    if (!roulette) return;
    // The same button serves two steps. Before the draw a press starts it and returns; after it a
    // press falls through to the reward popup built below.
    if (!roulette->HasExecuted()) return roulette->ExecuteRoulette();
    UI::ReceiveRewardsResultPopup::Param shown;
    shown.title = Message(MessageDefine::reason_message_type46);
    shown.rewardList = roulette->RewardList();
    shown.description = Message(MessageDefine::challenge_reward_status_receive);
    shown.alert = Message(MessageDefine::over_capacity_sent_to_presentbox);
    // When the reward popup is closed, the whole popup stack is cleared, the wheel included,
    // before `onFinished` runs. Whatever the caller opens from there starts on an empty stack and
    // is not cleared with it.
    UI::PopupManager::instance().OpenReceiveRewardsResultPopup(shown, [onFinished] {
      UI::PopupManager::instance().Clear();
      if (onFinished) onFinished();
    });
  });
  // Placed after SetCallback so that the button already has its action when the popup appears.
  if (*loaded)
    UI::PopupManager::instance().Push(popup);
  else
    *pending = popup;
}

// Stamps ----------------------------------------------------------------------

void EventPrdRouletteCounterPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRouletteCounterPopup>("EventPrdRouletteCounterPopup")
      .Field("_itemList", &EventPrdRouletteCounterPopup::_itemList);
}

void EventPrdRouletteCounterPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<std::int32_t>::RemapReferences(map);
  for (auto& item : _itemList) item.Remap(map);
}

void EventPrdRouletteCounterPopup::Initialize(std::int32_t counter) {
  for (std::size_t i = 0; i < _itemList.size(); ++i) {
    // Stamps are lit from the front: a counter of 3 lights entries 0, 1 and 2 and turns the rest
    // off. A counter of 0 or less lights none, and one beyond the list lights them all.
    if (Engine::GameObject* stamp = _itemList[i].get()) stamp->SetActive(static_cast<std::int32_t>(i) < counter);
  }
}

// Counts the stamp objects that are switched on and does not repeat the counter given to
// Initialize. The result is thus never more than the stamps the layout really has: a counter of 7
// on five stamps reads as 5.
std::int32_t EventPrdRouletteCounterPopup::LitCount() const {
  std::int32_t lit = 0;
  for (const auto& item : _itemList) {
    if (const Engine::GameObject* stamp = item.get(); stamp && stamp->activeSelf()) ++lit;
  }
  return lit;
}

void OpenEventPrdRouletteCounterPopup(std::int32_t counter) {
  EventPopups::OpenClosedByItsButton<EventPrdRouletteCounterPopup>("EventPrdRouletteCounterPopup", counter);
}

// The return value tells whether the popup was pushed. On false `onFinished` has not been called
// and will not be, so the caller has to carry on by itself; on true it is handed to PopThen when
// the popup is clicked.
bool OpenEventPrdPointResultPopup(std::int64_t acquiredPoint, std::int64_t specialPoint,
                                  std::int64_t totalAcquiredPoint, std::int64_t totalPoint, UI::Action onFinished) {
  if (!EventPopups::Ready()) return false;
  // Uses the existing point result class with a template of its own name, which is why the
  // registration below has no type for it.
  auto* popup = EventPopups::TryCreate<App::EventPvrPointResultPopup>(
      "EventPrdPointResultPopup",
      App::EventPvrPointResultPopupParam{acquiredPoint, specialPoint, totalAcquiredPoint, totalPoint});
  if (!popup) return false;
  popup->SetClickedCallback([onFinished = std::move(onFinished)] { EventPopups::PopThen(onFinished); });
  UI::PopupManager::instance().Push(popup);
  return true;
}

// The one place that registers the four popup classes defined above. A new popup class with layout
// fields needs its call here, before its template is first created.
void RegisterEventPrdPopupTypes() {
  EventPrdCharaSelectionPopup::RegisterLayoutType();
  EventPrdCharaSelectionConfirmPopup::RegisterLayoutType();
  EventPrdRoulettePopup::RegisterLayoutType();
  EventPrdRouletteCounterPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Event
