/*
 * Runs the top content of a producer event: it shows the centre member, the points held and given
 * and the lottery items, and lets the player choose a centre, give points, start a rehearsal or
 * open the result. Initialize connects the buttons, lets the base class set itself up and then
 * fills the page from the player's data. The gift panel works out an amount and hands it to the
 * content, which asks for confirmation, sends it and shows the rewards after the picture's
 * animation. Callbacks hold handles and check them, because the content may be gone when they run.
 */
#include "pages/event/shared/event_prd_top_container.h"

#include <algorithm>
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/campaign_page_params.h"
#include "app/navigation/event_prd_rehearsal_param.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/event/shared/event_prd_popups.h"
#include "pages/event/shared/event_prd_rules.h"
#include "player/logic/running_status.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// The font colours of a chosen and of an unchosen toggle.
constexpr std::uint32_t kColorOn = 16723578;
constexpr std::uint32_t kColorOff = 5791870;

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

// An empty handle is skipped, here and in SetShown, so callers need not check whether the layout
// set the field.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}
std::string PointText(std::int64_t value) {
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {value});
}

// The points already given to one member in this event, which is a different amount from the
// points held. A member without a gift entry has been given 0.
std::int64_t GivenTo(std::int32_t eventId, std::int32_t charaId) {
  const Logic::EventModule module = Player::UserData::Event().GetModule(eventId);
  for (const auto& gift : module.User.Chara.Gift) {
    if (gift.charaId == charaId) return gift.point;
  }
  return 0;
}

// The member's row holds a message key rather than the name itself, so the name takes a second
// lookup in the message table.
std::string CharaName(std::int32_t charaId) {
  return MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::chara().Find(charaId).name);
}

}  // namespace

// The centre's picture --------------------------------------------------------

void EventPrdTopChara::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdTopChara>("EventPrdTopChara")
      .Field("_charaImage", &EventPrdTopChara::_charaImage)
      .Field("_animator", &EventPrdTopChara::_animator);
}

void EventPrdTopChara::RemapReferences(const Engine::ReferenceMap& map) {
  _charaImage.Remap(map);
  _animator.Remap(map);
}

// The member shown so far moves to _prevCharaId before the new one is stored, since SetCharaImage
// compares the two to decide whether to load. Going from member 3 to 5 with the same expression
// leaves 3 and 5, so the picture loads; a repeat with 5 leaves 5 and 5 and loads nothing. A
// charaId of 0 or less hides the image.
void EventPrdTopChara::Initialize(std::int32_t charaId, std::int32_t imageId, const std::string& expressionId) {
  _prevCharaId = _charaId;
  _charaId = charaId;
  _imageId = imageId;
  if (Engine::Image* image = _charaImage.get()) image->gameObject()->SetActive(charaId > 0);
  SetCharaImage(expressionId);
}

void EventPrdTopChara::SetCharaImage(const std::string& expression) {
  if (_charaId <= 0) return;
  if (expression == _expression && _prevCharaId == _charaId) return;
  _expression = expression;
  // Marks the current member as loaded. Without this, later calls with the same expression would
  // still see two different members and load the picture again.
  _prevCharaId = _charaId;
  _loadedPicture = App::PathUtils::GetMemberStoryImageName(_charaId, _imageId, expression);
  if (Engine::Image* image = _charaImage.get())
    App::SpriteUtils::SetMemberSprite(_charaId, _loadedPicture, image, nullptr);
}

// The callback is stored before anything starts, because without an animator OnFinishedAnimation
// runs within this very call and must find it. With an animator it waits until OnFinishedAnimation
// is called; a second start before that replaces the waiting callback.
void EventPrdTopChara::StartAnimation(std::function<void()> callback) {
  _onFinishedAnimationCallback = std::move(callback);
  if (Engine::Animator* animator = _animator.get()) animator->SetTrigger(ANIMATION_TRIGGER);
  // The picture has no animation of its own to report the end: it ends now.
  if (!_animator.get()) OnFinishedAnimation();
}

void EventPrdTopChara::OnFinishedAnimation() {
  // The member is emptied before the callback runs. A second report of the end therefore does
  // nothing, and a callback that starts another animation can store its own without losing it
  // here.
  if (auto callback = std::exchange(_onFinishedAnimationCallback, nullptr)) callback();
}

// The gift panel -------------------------------------------------------------

void EventPrdTopGiftToggleButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdTopGiftToggleButton>("EventPrdTopGiftToggleButton")
      .Field("_button", &EventPrdTopGiftToggleButton::_button)
      .Field("_frameImage", &EventPrdTopGiftToggleButton::_frameImage)
      .Field("_point", &EventPrdTopGiftToggleButton::_point);
}

// _point is a plain amount, not a reference, so it needs no remapping.
void EventPrdTopGiftToggleButton::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  _frameImage.Remap(map);
}

// The frame's active flag is the toggle's only record of being chosen; there is no separate field
// to keep in step. A toggle without a frame reads as off, even after SetOn(true).
bool EventPrdTopGiftToggleButton::IsOn() const {
  const Engine::GameObject* frame = _frameImage.get();
  return frame && frame->activeSelf();
}

void EventPrdTopGiftToggleButton::SetOn(bool on) {
  SetShown(_frameImage, on);
  if (UI::ButtonBase* button = _button.get()) button->SetFontColor(on ? kColorOn : kColorOff);
}

void EventPrdTopGiftContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdTopGiftContainer>("EventPrdTopGiftContainer")
      .Field("_toggleButtonList", &EventPrdTopGiftContainer::_toggleButtonList)
      .Field("_beforePoint", &EventPrdTopGiftContainer::_beforePoint)
      .Field("_afterPoint", &EventPrdTopGiftContainer::_afterPoint)
      .Field("_giftButton", &EventPrdTopGiftContainer::_giftButton);
}

void EventPrdTopGiftContainer::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& toggle : _toggleButtonList) toggle.Remap(map);
  _beforePoint.Remap(map);
  _afterPoint.Remap(map);
  _giftButton.Remap(map);
}

// Runs again whenever the held points are refreshed, so it resets the whole panel: both amounts
// show what is held, no toggle is chosen and the gift button is off. With 300 held, a toggle of
// 100 is enabled and one of 500 is not; one of 0, which offers everything, needs at least 1 point
// and is enabled too.
void EventPrdTopGiftContainer::Initialize(std::int64_t held) {
  _point = held;
  SetText(_beforePoint, std::to_string(held));
  SetText(_afterPoint, std::to_string(held));
  const Engine::Handle<EventPrdTopGiftContainer> self(this);
  for (std::size_t i = 0; i < _toggleButtonList.size(); ++i) {
    EventPrdTopGiftToggleButton* toggle = _toggleButtonList[i].get();
    if (!toggle) continue;
    if (UI::ButtonBase* button = toggle->_button.get()) {
      button->SetEnable(PrdRules::IsGiftToggleEnabled(toggle->Point(), held));
      // Listeners are added on the first run only. Another one per refresh would make a single
      // press run its handler several times, and the gift button would then ask for confirmation
      // more than once.
      if (!_connected) {
        button->onClick.AddListener([self, i] {
          if (EventPrdTopGiftContainer* panel = self.get()) panel->OnClickedToggleButton(i);
        });
      }
    }
    toggle->SetOn(false);
  }
  if (UI::ButtonBase* gift = _giftButton.get()) {
    // Nothing is chosen after a reset, so there is no amount to give; OnClickedToggleButton
    // enables the button again.
    gift->SetEnable(false);
    if (!_connected) {
      gift->onClick.AddListener([self] {
        if (EventPrdTopGiftContainer* panel = self.get()) panel->OnClickedGiftButton();
      });
    }
  }
  // Set only after the loop and the gift button, since both test it; setting it earlier would
  // leave the gift button without its listener.
  _connected = true;
}

// Reads the choice back from the toggles. OnClickedToggleButton leaves at most one of them on, so
// the sum is that toggle's amount: with 300 held, the toggle of 100 gives 100 and the toggle of 0
// gives 300. With none on it is 0.
std::int64_t EventPrdTopGiftContainer::Point() const {
  std::vector<PrdRules::GiftToggle> toggles;
  for (const auto& handle : _toggleButtonList) {
    if (const EventPrdTopGiftToggleButton* toggle = handle.get()) toggles.push_back({toggle->Point(), toggle->IsOn()});
  }
  return PrdRules::GiftAmount(toggles, _point);
}

// Makes the toggles exclusive: the pressed one goes on and the others off. Pressing the chosen
// toggle again keeps it on, so once enabled the gift button stays usable until the next reset.
void EventPrdTopGiftContainer::OnClickedToggleButton(std::size_t index) {
  if (index >= _toggleButtonList.size()) return;
  for (std::size_t i = 0; i < _toggleButtonList.size(); ++i) {
    if (EventPrdTopGiftToggleButton* toggle = _toggleButtonList[i].get()) toggle->SetOn(i == index);
  }
  if (UI::ButtonBase* gift = _giftButton.get()) gift->SetEnable(true);
  // Shows what would be left; nothing is spent yet. With 300 held, the toggle of 100 shows 200 and
  // the toggle of 0 shows 0.
  if (const EventPrdTopGiftToggleButton* chosen = _toggleButtonList[index].get())
    SetText(_afterPoint, std::to_string(PrdRules::GiftRemaining(chosen->Point(), _point)));
}

void EventPrdTopGiftContainer::OnClickedGiftButton() {
  if (_onClickedGift) _onClickedGift(Point());
}

// The content ----------------------------------------------------------------

void EventPrdTopContainer::RegisterLayoutType() {
  // The inherited fields go into the same registration as the content's own, so a layout can set
  // both on one component.
  auto registration = Engine::ComponentRegistry::Register<EventPrdTopContainer>("EventPrdTopContainer");
  RegisterPvrFields(registration)
      .Field("_chara", &EventPrdTopContainer::_chara)
      .Field("_imageIdBeforeCenterPick", &EventPrdTopContainer::_imageIdBeforeCenterPick)
      .Field("_imageIdAfterCenterPick", &EventPrdTopContainer::_imageIdAfterCenterPick)
      .Field("_expressionIdBeforeCenterPick", &EventPrdTopContainer::_expressionIdBeforeCenterPick)
      .Field("_expressionIdAfterCenterPick", &EventPrdTopContainer::_expressionIdAfterCenterPick)
      .Field("_animator", &EventPrdTopContainer::_animator)
      .Field("_changeCharaButton", &EventPrdTopContainer::_changeCharaButton)
      .Field("_charaNameSpriteList", &EventPrdTopContainer::_charaNameSpriteList)
      .Field("_charaNameImage", &EventPrdTopContainer::_charaNameImage)
      .Field("_giftContainer", &EventPrdTopContainer::_giftContainer)
      .Field("_resultButton", &EventPrdTopContainer::_resultButton)
      .Field("_rehearsalButton", &EventPrdTopContainer::_rehearsalButton)
      .Field("_showGiftButton", &EventPrdTopContainer::_showGiftButton)
      .Field("_giftTipsButton", &EventPrdTopContainer::_giftTipsButton)
      .Field("_possessionPointText", &EventPrdTopContainer::_possessionPointText)
      .Field("_showGiftButtonExpired", &EventPrdTopContainer::_showGiftButtonExpired)
      .Field("_totalCenterPointText", &EventPrdTopContainer::_totalCenterPointText)
      .Field("_lotteryItem1Image", &EventPrdTopContainer::_lotteryItem1Image)
      .Field("_lotteryItem2Image", &EventPrdTopContainer::_lotteryItem2Image)
      .Field("_lotteryItem1PossessionText", &EventPrdTopContainer::_lotteryItem1PossessionText)
      .Field("_lotteryItem2PossessionText", &EventPrdTopContainer::_lotteryItem2PossessionText);
  // The content's parts and the event's popups are registered along with it, so one call covers
  // them all.
  EventPrdTopChara::RegisterLayoutType();
  EventPrdTopGiftToggleButton::RegisterLayoutType();
  EventPrdTopGiftContainer::RegisterLayoutType();
  RegisterEventPrdPopupTypes();
}

void EventPrdTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  // The base class remaps the handles it declares; the lines below cover only those added here.
  // The image ids, expression ids and name sprites are plain values and stay as they are. A new
  // handle field needs a line here as well as one in RegisterLayoutType.
  EventPvrTopContainer::RemapReferences(map);
  _chara.Remap(map);
  _animator.Remap(map);
  _changeCharaButton.Remap(map);
  _charaNameImage.Remap(map);
  _giftContainer.Remap(map);
  _resultButton.Remap(map);
  _rehearsalButton.Remap(map);
  _showGiftButton.Remap(map);
  _giftTipsButton.Remap(map);
  _possessionPointText.Remap(map);
  _showGiftButtonExpired.Remap(map);
  _totalCenterPointText.Remap(map);
  _lotteryItem1Image.Remap(map);
  _lotteryItem2Image.Remap(map);
  _lotteryItem1PossessionText.Remap(map);
  _lotteryItem2PossessionText.Remap(map);
}

// The updates wait for the base class's callback because they all read _eventData.id. If the
// content is gone by then, nothing is updated and `done` is not called either.
void EventPrdTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  Connect(this, _rehearsalButton, &EventPrdTopContainer::OnClickedRehearsal);
  Connect(this, _showGiftButton, &EventPrdTopContainer::OnClickedShowGift);
  Connect(this, _changeCharaButton, &EventPrdTopContainer::OnClickedChangeChara);
  Connect(this, _giftTipsButton, &EventPrdTopContainer::OnClickedGiftTips);
  Connect(this, _resultButton, &EventPrdTopContainer::OnClickedResult);
  const Engine::Handle<EventPrdTopContainer> self(this);
  EventPvrTopContainer::Initialize(eventId, [self, done] {
    EventPrdTopContainer* content = self.get();
    if (!content) return;
    // The home banners are the home page's; this content shows none.
    content->UpdateCharaDetails();
    content->UpdateCenterPoint();
    content->UpdateResultButton();
    content->UpdateLotteryItem();
    if (done) done();
  });
}

// The point rewards depend on the centre member. Before one is chosen, the event's member with the
// lowest id stands in: for members 7, 4 and 9, metaId goes 7, 4, 4.
std::vector<::DTO::DTOEventPvrPointReward> EventPrdTopContainer::PointRewards() const {
  const std::int32_t id = _eventData.id;
  std::int32_t metaId = Player::UserData::Event().GetCenterChara(id).charaId;
  if (metaId < 1) {
    metaId = 0;
    for (const auto& row : Game::MasterDataAccessor::eventPrdChara().All(id))
      metaId = metaId == 0 ? row.charaId : std::min(metaId, row.charaId);
  }
  return Events().PointRewardAll(id, metaId);
}

// An event without an end time for the choice counts as open for good, so its page keeps the
// picture and expression meant for the time before the pick.
bool EventPrdTopContainer::IsCenterChoiceOpen() const {
  const std::string& end = _eventData.centerChoiceAt;
  return end.empty() || App::DateTimeUtil::IsInTerm("", end);
}

// Uses the same test as GetCharaExpressionId, so the image id and the expression change over
// together when the choice closes.
std::int32_t EventPrdTopContainer::GetCharaImageId() const {
  return IsCenterChoiceOpen() ? _imageIdBeforeCenterPick : _imageIdAfterCenterPick;
}

const std::string& EventPrdTopContainer::GetCharaExpressionId() const {
  return IsCenterChoiceOpen() ? _expressionIdBeforeCenterPick : _expressionIdAfterCenterPick;
}

// Without a centre c is 0, and the page falls back to member 1 for both the picture and the name
// plate.
void EventPrdTopContainer::UpdateCharaDetails() {
  const std::int32_t id = _eventData.id;
  const std::int32_t c = Player::UserData::Event().GetCenterChara(id).charaId;
  if (EventPrdTopChara* chara = _chara.get())
    chara->Initialize(std::max(1, c), GetCharaImageId(), GetCharaExpressionId());
  if (UI::ButtonBase* change = _changeCharaButton.get()) change->SetEnable(Events().CanReselectAnyCharas(id));
  if (Engine::Image* plate = _charaNameImage.get()) {
    // Name sprites are stored from index 0 and members count from 1, so member 5 uses index 4. A
    // member beyond the list gets an empty sprite name instead of a read past the end.
    const auto index = static_cast<std::size_t>(std::max(0, c - 1));
    plate->sprite = index < _charaNameSpriteList.size() ? _charaNameSpriteList[index] : std::string();
  }
}

// Shows two different amounts: the points the player still holds, and the total already given to
// the present centre. The second depends on the member, so this must run after a change of centre
// as well as after a gift.
void EventPrdTopContainer::UpdateCenterPoint() {
  const std::int32_t id = _eventData.id;
  const std::int64_t held = Player::UserData::Event().GetCenterPoint(id);
  if (EventPrdTopGiftContainer* panel = _giftContainer.get()) {
    // Also drops the panel's current choice and disables the amounts that the new total no longer
    // covers.
    panel->Initialize(held);
    const Engine::Handle<EventPrdTopContainer> self(this);
    panel->SetClickedGiftCallback([self](std::int64_t amount) {
      if (EventPrdTopContainer* content = self.get()) content->OnClickedGift(amount);
    });
  }
  SetText(_possessionPointText, PointText(held));
  SetShown(_showGiftButtonExpired, !Events().CanPlay(id));
  SetText(_totalCenterPointText, PointText(GivenTo(id, Player::UserData::Event().GetCenterChara(id).charaId)));
}

// The result opens only when the event can no longer be played and none of its processes is still
// running; either condition alone is not enough.
void EventPrdTopContainer::UpdateResultButton() {
  const std::int32_t id = _eventData.id;
  if (UI::ButtonBase* result = _resultButton.get())
    result->SetEnable(!Events().CanPlay(id) && !Events().IsProgressingAnyProcess(id));
}

// Finds the item of each of the two types and shows its picture and count. The first match of a
// type wins: with items 11 Lottery, 12 Preferential and 13 Lottery, the page shows 11 and 12.
void EventPrdTopContainer::UpdateLotteryItem() {
  const std::int32_t id = _eventData.id;
  std::int32_t first = 0;
  std::int32_t second = 0;
  for (const auto& item : Events().ItemAll(id)) {
    if (first == 0 && item.type == "Lottery") first = item.id;
    if (second == 0 && item.type == "Preferential") second = item.id;
  }
  const auto show = [id](std::int32_t itemId, const Engine::Handle<Engine::Image>& image,
                         const Engine::Handle<Engine::Text>& count) {
    if (Engine::Image* picture = image.get())
      App::SpriteUtils::SetSprite(App::SpriteUtils::SpriteType::Item, std::to_string(itemId), picture, nullptr);
    // An id of 0 means the event has no item of that type; the count is then 0 without a lookup in
    // the player's data.
    SetText(count, std::to_string(itemId == 0 ? 0 : Player::UserData::Event().GetItem(id, itemId).number));
  };
  show(first, _lotteryItem1Image, _lotteryItem1PossessionText);
  show(second, _lotteryItem2Image, _lotteryItem2PossessionText);
}

// Opens the selection if the player still has to choose a centre, then holds the routine until no
// popup is open. That includes the restriction message OnClickedChangeChara may show instead. A
// popup manager that does not exist counts as having none open, so the wait cannot hang on it.
Engine::Routine EventPrdTopContainer::ShowPopups() {
  if (Player::UserData::Event().HasToSelectAnyCharas(_eventData.id)) OnClickedChangeChara();
  co_await Engine::WaitUntil(
      [] { return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == 0; });
}

// The device's back button and the footer's back button get the same action. Both therefore go
// through OnClickedBack, which closes an open gift panel before it leaves the page.
void EventPrdTopContainer::OnInAnimationBegin() {
  const Engine::Handle<EventPrdTopContainer> self(this);
  const auto back = [self] {
    if (EventPrdTopContainer* content = self.get()) content->OnClickedBack();
  };
  Game::AppliSceneManager::instance().SetOnNativeBackButton(back);
  if (UI::Footer::exists()) UI::Footer::instance().backButtonAction = back;
}

void EventPrdTopContainer::OnClickedChangeChara() {
  const std::int32_t id = _eventData.id;
  // A valid work status under either value of the flag blocks the change: the player gets the
  // restriction message and the selection does not open.
  if (Logic::IsValidWorkStatus(id, true, 0) || Logic::IsValidWorkStatus(id, false, 0)) {
    UI::PopupManager::instance().OpenMessagePopup(
        "", MessageMasterAccessor::GetMessage(MessageDefine::event_producer_member_change_restriction));
    return;
  }
  const Engine::Handle<EventPrdTopContainer> self(this);
  OpenEventPrdCharaSelectionPopup(id, [self](std::int32_t charaId) {
    if (EventPrdTopContainer* content = self.get()) content->SendCenterChoice(charaId);
  });
}

// Sends the chosen member and refreshes the page on success. If no request can be created, nothing
// is sent and the popups stay as they are.
void EventPrdTopContainer::SendCenterChoice(std::int32_t charaId) {
  const std::int32_t id = _eventData.id;
  auto request = API::EventAPIFactory::CreateRequest<API::EventCenterChoiceRequest>(id);
  if (!request) return;
  API::EventCenterChoicePost post;
  post.eventId = id;
  post.charaId = charaId;
  request->SetData(post);
  const Engine::Handle<EventPrdTopContainer> self(this);
  request->Send(
      [self](const auto&) {
        EventPrdTopContainer* content = self.get();
        if (!content) return;
        // The rewards and the total of points given both belong to the centre member, so they are
        // refreshed along with the picture and the name.
        content->UpdateRewards();
        content->UpdatePoint();
        content->UpdateCenterPoint();
        content->UpdateCharaDetails();
        // The popups close last, so the page behind them already shows the new centre when it
        // comes into view.
        UI::PopupManager::instance().Clear();
      },
      nullptr);
}

// Asks before anything is spent. The amount is fixed at the press and passed on to SendGift. The
// centre is looked up only for its name in the question, since the gift request itself carries
// just the event and the points.
void EventPrdTopContainer::OnClickedGift(std::int64_t amount) {
  const std::int32_t center = Player::UserData::Event().GetCenterChara(_eventData.id).charaId;
  const Engine::Handle<EventPrdTopContainer> self(this);
  UI::PopupManager::instance().OpenMessagePopup(
      MessageMasterAccessor::GetMessage(MessageDefine::event_producer_center_point_gift_title),
      MessageMasterAccessor::GetFormatMessage(MessageDefine::event_producer_center_point_gift_confirmation,
                                              {amount, CharaName(center)}),
      [] { UI::PopupManager::instance().Pop(); },
      [self, amount] {
        // The confirmation has to be closed before the gift is sent: the reply may open the reward
        // popup, and a later Clear could take that one away too.
        UI::PopupManager::instance().Clear();
        if (EventPrdTopContainer* content = self.get()) content->SendGift(amount);
      });
}

// Sends the gift; on success the page is refreshed first, then the animations play, and the
// rewards come last. There is no handler for a failure here, so in that case none of these steps
// runs.
void EventPrdTopContainer::SendGift(std::int64_t amount) {
  const std::int32_t id = _eventData.id;
  auto request = API::EventAPIFactory::CreateRequest<API::EventGiftAppendRequest>(id);
  if (!request) return;
  API::EventGiftAppendPost post;
  post.eventId = id;
  post.point = amount;
  request->SetData(post);
  const Engine::Handle<EventPrdTopContainer> self(this);
  request->Send(
      [self](const std::shared_ptr<API::EventGiftAppendResponse>& response) {
        EventPrdTopContainer* content = self.get();
        if (!content) return;
        content->UpdatePoint();
        content->UpdateRewards();
        content->UpdateCenterPoint();
        content->UpdateLotteryItem();
        if (Engine::Animator* animator = content->_animator.get()) animator->Play(ANIMATION_GIFT);
        // A reply may come without rewards, which gives an empty list and no popup. The list is
        // copied because `shown` may run only when the animation ends, after this handler has
        // returned.
        std::vector<Logic::Reward> rewards =
            response && response->Reward ? *response->Reward : std::vector<Logic::Reward>{};
        const auto shown = [rewards] {
          if (rewards.empty()) return;
          UI::ReceiveRewardsResultPopup::Param param;
          param.rewardList = rewards;
          param.title = MessageMasterAccessor::GetMessage(MessageDefine::reward);
          param.description = MessageMasterAccessor::GetMessage(MessageDefine::challenge_reward_status_receive);
          param.alert = MessageMasterAccessor::GetMessage(MessageDefine::card_sell_item_full_alert);
          UI::PopupManager::instance().OpenReceiveRewardsResultPopup(param);
        };
        // With a picture, the reward popup waits for its animation to end; StartAnimation calls
        // back at once if there is no animator. Without a picture the popup opens directly, so the
        // rewards are shown in each case.
        if (EventPrdTopChara* chara = content->_chara.get())
          chara->StartAnimation(shown);
        else
          shown();
      },
      nullptr);
}

// The flag tells OnClickedBack that the panel is open; without it the next press of back would
// leave the page instead of closing the panel.
void EventPrdTopContainer::OnClickedShowGift() {
  _isGiftMode = true;
  if (EventPrdTopGiftContainer* panel = _giftContainer.get()) panel->gameObject()->SetActive(true);
  if (Engine::Animator* animator = _animator.get()) animator->Play(ANIMATION_SHOW_GIFT);
}

// Back has two stages: from the gift panel the first press returns to the top view, and the next
// one goes back to the previous scene. Clearing the flag is what lets that second press through.
void EventPrdTopContainer::OnClickedBack() {
  if (_isGiftMode) {
    _isGiftMode = false;
    if (EventPrdTopGiftContainer* panel = _giftContainer.get()) panel->gameObject()->SetActive(false);
    if (Engine::Animator* animator = _animator.get()) animator->Play(ANIMATION_SHOW_TOP);
    return;
  }
  Game::AppliSceneManager::instance().HistoryPopBackScene();
}

// Opens the rehearsal page with the deck last used in a rehearsal, read from the save data, and
// asks for boost 1.
void EventPrdTopContainer::OnClickedRehearsal() {
  auto param = std::make_shared<App::EventPrdRehearsalDetailParam>();
  param->eventId = _eventData.id;
  param->deckNo = App::AppliSaveData::lastUsedDeckNoInRehearsal();
  param->boost = 1;
  param->rehearsalId = 0;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kRehearsalDetailPage, param);
}

void EventPrdTopContainer::OnClickedGiftTips() {
  UI::PopupManager::instance().OpenTipsPopup(_eventData.id, "EventGift");
}

// Looks up the lottery that belongs to this event and opens its page. If several rows name the
// event, the first one is used.
void EventPrdTopContainer::OnClickedResult() {
  auto param = std::make_shared<App::LotteryAnimationSceneParam>();
  for (const auto& row : Game::MasterDataAccessor::lottery().All()) {
    if (row.eventManagerId == _eventData.id) {
      param->lotteryId = row.id;
      break;
    }
  }
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kLotteryPage, param);
}

}  // namespace Velmo::Pages::Event
