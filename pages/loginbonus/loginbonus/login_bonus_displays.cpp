/*
 * Runs the login bonus displays from first layout to last tap. SetUp fills the scene objects where
 * a display has something to prepare, and StartAnimation then plays as a coroutine over the shared
 * `Bonus` object. Steps hand over through the `_stop` flag: a step raises it, starts a tween, a
 * message or an item animation whose callback lowers it, and waits on it before the next step
 * starts. Each sequence ends by showing the tap image and setting `IsLastTap`. The small helpers
 * at the top accept unset handles, so a layout may leave such objects out.
 */
#include "pages/loginbonus/loginbonus/login_bonus_displays.h"

#include <cmath>
#include <memory>

#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward.h"

namespace Velmo::Pages::LoginBonus {

namespace {

using Engine::Ease;
using Engine::Handle;
using Engine::WaitForSeconds;

// Items with index 0 to 3 go to the upper row and the rest to the lower, so seven rewards split
// into four above and three below.
constexpr int kUpperRowItems = 4;

// Setting() returns a default row when no row matches the day; its voice name is then empty and
// nothing is played.
void PlayVoiceOf(Logic::LoginBonus& bonus) {
  const std::string voice = bonus.Setting().voice;
  if (!voice.empty()) App::AppliSoundManager::instance().PlayVoice(voice);
}

void SetAlpha(const Handle<Engine::CanvasGroup>& group, float alpha) {
  if (group) group->alpha = alpha;
}

void Show(const Handle<Engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

// A missing component or rect counts as width 0, so the spacing sum in
// LimitedLoginBonus::ShowBonusReward still gets a usable number.
float WidthOf(const Engine::Component* component) {
  const auto* rect = component ? component->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.x : 0.0f;
}

// "yyyy/M/d HH:mm" of a server date text; the text itself when unreadable.
std::string ShortDate(const std::string& text) {
  const auto date = Engine::DateTime::Parse(text);
  if (!date) return text;
  char out[32];
  // Hour and minute are padded to two digits, month and day are not: month 3, day 5, 7:04 ends in
  // "/3/5 07:04". With a four-digit year the text takes at most 16 characters plus the terminator,
  // well inside the 32 bytes.
  std::snprintf(out, sizeof out, "%d/%d/%d %02d:%02d", date->Year(), date->Month(), date->Day(), date->Hour(),
                date->Minute());
  return out;
}

}  // namespace

// Daily.

void DailyLoginBonus::RegisterLayoutType() {
  // The quoted names are the keys under which the fields are registered, so renaming one also
  // affects the layouts that use it. RegisterShared adds the fields common to the displays before
  // the ones listed here.
  auto builder = Engine::ComponentRegistry::Register<DailyLoginBonus>("DailyLoginBonus");
  RegisterShared(builder)
      .Field("_memberObj", &DailyLoginBonus::_memberObj)
      .Field("_messageBox", &DailyLoginBonus::_messageBox)
      .Field("_itemListObjUpper", &DailyLoginBonus::_itemListObjUpper)
      .Field("_itemListObjLower", &DailyLoginBonus::_itemListObjLower)
      .Field("_maskObj", &DailyLoginBonus::_maskObj)
      .Field("_messageText", &DailyLoginBonus::_messageText)
      .Field("_memberImage", &DailyLoginBonus::_memberImage);
}

// A handle added to this class needs a line here as well as in RegisterLayoutType; the base call
// takes care of the inherited handles.
void DailyLoginBonus::RemapReferences(const Engine::ReferenceMap& map) {
  LoginBonusDisplayBase::RemapReferences(map);
  _memberObj.Remap(map);
  _messageBox.Remap(map);
  _itemListObjUpper.Remap(map);
  _itemListObjLower.Remap(map);
  _maskObj.Remap(map);
  _messageText.Remap(map);
  _memberImage.Remap(map);
}

// RenderItems creates the items, and this display then moves them into its two rows by index. A
// row missing from the layout leaves its items under the parent they already had.
void DailyLoginBonus::SetUp() {
  if (_messageText) _messageText->text.clear();
  const std::vector<LoginBonusItem*> items = RenderItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Engine::GameObject* row = static_cast<int>(i) < kUpperRowItems ? _itemListObjUpper.get() : _itemListObjLower.get();
    if (row) items[i]->gameObject()->SetParent(row, false);
  }
  ApplyThemes();
  // The last argument follows the message numbers of StartAnimation, so the picture for message 1
  // is in place before the member slides in.
  SetBonusMemberImage(_memberImage.get(), 0, 1);
}

// Three talk steps follow the entrance, each with its own message and followed by an INTERVAL
// pause.
Engine::Routine DailyLoginBonus::StartAnimation() {
  _stop = true;
  SetAlpha(_messageBox, 0);
  if (_messageBox) Engine::Tweens::Fade(_messageBox.get(), 1.0f, 1.2);
  PlayTweenBasicAnimByDirection(_memberObj.get(), DIRECTION_LEFT, Ease::OutQuad, 0, {});
  PlayTweenBasicAnimByDirection(_itemListObj.get(), DIRECTION_RIGHT, Ease::OutQuad, 0, {});
  // Of the four entrance tweens only the logo's lowers the flag. The box, the member and the item
  // list move alongside it and are not waited for.
  PlayTweenBasicAnimByDirection(_logoObj.get(), DIRECTION_TOP, Ease::InOutBack, 1.2, [this] { _stop = false; });
  co_await WaitForFlag();

  // The flag goes up before ShowMessage is called; raised afterwards, it could overwrite a
  // callback that had already fired and leave the coroutine waiting.
  _stop = true;
  ShowMessage([this] { _stop = false; }, _messageText.get(), Bonus->GetMessage(1));
  PlayVoiceOf(*Bonus);
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);

  _stop = true;
  ShowMessage([this] { _stop = false; }, _messageText.get(), Bonus->GetMessage(2));
  SetBonusMemberImage(_memberImage.get(), 0, 2);
  // The mask animation gets no callback here, so the length of this step is set by the message
  // alone.
  RewardMaskAnimation(_maskObj.get());
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);

  _stop = true;
  SetBonusMemberImage(_memberImage.get(), 0, 3);
  ShowMessage([this] { _stop = false; }, _messageText.get(), Bonus->GetMessage(3));
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);

  // Reached only after the third message and its pause, so this sequence does not raise
  // `IsLastTap` while a line is still running.
  ShowTapImage();
  IsLastTap = true;
}

// Beginner.

void BeginnerLoginBonus::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<BeginnerLoginBonus>("BeginnerLoginBonus");
  RegisterShared(builder)
      .Field("_messageBoxLeft", &BeginnerLoginBonus::_messageBoxLeft)
      .Field("_messageBoxRight", &BeginnerLoginBonus::_messageBoxRight)
      .Field("_maskObj", &BeginnerLoginBonus::_maskObj)
      .Field("_memberLeft", &BeginnerLoginBonus::_memberLeft)
      .Field("_memberLeftImage", &BeginnerLoginBonus::_memberLeftImage)
      .Field("_memberRight", &BeginnerLoginBonus::_memberRight)
      .Field("_memberRightImage", &BeginnerLoginBonus::_memberRightImage)
      .Field("_memberRightDuo", &BeginnerLoginBonus::_memberRightDuo)
      .Field("_memberRightDuoLeftImage", &BeginnerLoginBonus::_memberRightDuoLeftImage)
      .Field("_memberRightDuoRightImage", &BeginnerLoginBonus::_memberRightDuoRightImage)
      .Field("_leftMessageText", &BeginnerLoginBonus::_leftMessageText)
      .Field("_rightMessageText", &BeginnerLoginBonus::_rightMessageText)
      .Field("_leftMessBoxCanvasGrp", &BeginnerLoginBonus::_leftMessBoxCanvasGrp)
      .Field("_rightMessBoxCanvasGrp", &BeginnerLoginBonus::_rightMessBoxCanvasGrp);
}

// Only the handles this class adds are listed; the base call must stay so that the inherited ones
// are remapped too.
void BeginnerLoginBonus::RemapReferences(const Engine::ReferenceMap& map) {
  LoginBonusDisplayBase::RemapReferences(map);
  _messageBoxLeft.Remap(map);
  _messageBoxRight.Remap(map);
  _maskObj.Remap(map);
  _memberLeft.Remap(map);
  _memberLeftImage.Remap(map);
  _memberRight.Remap(map);
  _memberRightImage.Remap(map);
  _memberRightDuo.Remap(map);
  _memberRightDuoLeftImage.Remap(map);
  _memberRightDuoRightImage.Remap(map);
  _leftMessageText.Remap(map);
  _rightMessageText.Remap(map);
  _leftMessBoxCanvasGrp.Remap(map);
  _rightMessBoxCanvasGrp.Remap(map);
}

// The base takes over `bonus` by move, so later code has to read `Bonus` instead of the parameter.
// Afterwards the right-hand members are hidden and both boxes are fully transparent, which gives
// the later fades a start value of 0.
void BeginnerLoginBonus::Initialize(std::shared_ptr<Logic::LoginBonus> bonus, const std::function<void()>& callback) {
  LoginBonusDisplayBase::Initialize(std::move(bonus), callback);
  Show(_memberRight, false);
  Show(_memberRightDuo, false);
  SetAlpha(_leftMessBoxCanvasGrp, 0);
  SetAlpha(_rightMessBoxCanvasGrp, 0);
}

// Unlike the daily display there are no rows to fill, so the items RenderItems returns stay where
// it put them.
void BeginnerLoginBonus::SetUp() {
  if (_leftMessageText) _leftMessageText->text.clear();
  if (_rightMessageText) _rightMessageText->text.clear();
  RenderItems();
  ApplyThemes();
}

// Hides every member, requests the pictures for the line and shows the members when the last
// request has reported. The number of paths picks the arrangement: one uses the left member, two
// add the single right member, three use the left member and the right-hand duo.
void BeginnerLoginBonus::SetMemberImage(std::function<void()> callback, int messageNum) {
  const std::vector<std::string> paths = Bonus->GetMemberImageList(messageNum);
  Show(_memberLeft, false);
  Show(_memberRight, false);
  Show(_memberRightDuo, false);
  std::vector<Engine::Image*> images;
  // The order of `images` must match the order of `paths`, because the loop below pairs them by
  // index. With no paths the list stays empty.
  if (paths.size() == 1) images = {_memberLeftImage.get()};
  if (paths.size() == 2) images = {_memberLeftImage.get(), _memberRightImage.get()};
  if (paths.size() == 3)
    images = {_memberLeftImage.get(), _memberRightDuoLeftImage.get(), _memberRightDuoRightImage.get()};
  // All pictures first, then the members show together.
  auto left = std::make_shared<std::size_t>(images.size());
  // The pictures may arrive after the page is gone. The handle then yields null and `shown`
  // returns without touching the page or running `callback`, which may itself hold a pointer to
  // the page.
  Handle<BeginnerLoginBonus> self(this);
  auto shown = [self, count = paths.size(), callback = std::move(callback)] {
    auto* page = self.get();
    if (page == nullptr) return;
    Show(page->_memberLeft, count >= 1 && count <= 3);
    Show(page->_memberRight, count == 2);
    Show(page->_memberRightDuo, count == 3);
    if (callback) callback();
  };
  // With nothing to load the callback still runs, so a caller waiting on it is not held up.
  if (images.empty()) {
    shown();
    return;
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A slot without an Image starts no load and will never report, so it is taken off the count
    // here. With three paths and one such slot the count goes from 3 to 2, and the second picture
    // to arrive shows the members. The check after the loop covers the case where every slot is
    // empty.
    if (images[i] == nullptr) {
      --*left;
      continue;
    }
    App::SpriteUtils::SetSprite(paths[i], images[i], [left, shown] {
      if (--*left == 0) shown();
    });
  }
  if (*left == 0) shown();
}

Engine::Routine BeginnerLoginBonus::StartAnimation() {
  _stop = true;
  SetMemberImage([this] { _stop = false; }, 1);
  // A picture that never arrives must not hold the entrance for ever.
  const double until = Engine::Time::time() + kMemberPictureWaitSeconds;
  // Ends on whichever comes first, the lowered flag or the time limit: started at time 50, it goes
  // on at 60 at the latest.
  co_await Engine::WaitUntil([this, until] { return !_stop || Engine::Time::time() >= until; });
  // SetMemberImage hid the left member. If the wait ended on the time limit it is still hidden,
  // and the slide below would move something nobody sees.
  Show(_memberLeft, true);

  _stop = true;
  SetAlpha(_leftMessBoxCanvasGrp, 0);
  if (_leftMessBoxCanvasGrp) Engine::Tweens::Fade(_leftMessBoxCanvasGrp.get(), 1.0f, 1.2);
  Handle<BeginnerLoginBonus> self(this);
  // The slides are chained: left member, then the duo, then the single right member. Both
  // right-hand objects are played whatever the picture count, since SetMemberImage has already
  // decided which of them is visible. Each callback runs later and looks the page up again before
  // using it.
  PlayTweenBasicAnimByDirection(_memberLeft.get(), DIRECTION_LEFT, Ease::OutQuad, 0, [self] {
    auto* page = self.get();
    if (page == nullptr) return;
    page->PlayTweenBasicAnimByDirection(page->_memberRightDuo.get(), DIRECTION_RIGHT, Ease::OutQuad, 0, [self] {
      if (auto* p = self.get())
        p->PlayTweenBasicAnimByDirection(p->_memberRight.get(), DIRECTION_RIGHT, Ease::OutQuad, 0, {});
    });
  });
  // The logo's callback ends the entrance step; the chain of member slides is not waited for.
  PlayTweenBasicAnimByDirection(_logoObj.get(), DIRECTION_TOP, Ease::InOutBack, 1.2, [this] { _stop = false; });
  co_await WaitForFlag();

  _stop = true;
  ShowMessage([this] { _stop = false; }, _leftMessageText.get(), Bonus->GetMessage(1));
  PlayVoiceOf(*Bonus);
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);

  // The talk moves to the right box: the left one vanishes at once while the right one fades in
  // from the 0 set in Initialize. The empty callback means the new pictures do not hold up the
  // message.
  _stop = true;
  SetMemberImage({}, 2);
  SetAlpha(_leftMessBoxCanvasGrp, 0);
  if (_rightMessBoxCanvasGrp) Engine::Tweens::Fade(_rightMessBoxCanvasGrp.get(), 1.0f, 1.2);
  ShowMessage([this] { _stop = false; }, _rightMessageText.get(), Bonus->GetMessage(2));
  RewardMaskAnimation(_maskObj.get());
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);

  // The third line returns to the left box, which the previous step set to alpha 0, so it fades in
  // from nothing again.
  _stop = true;
  SetMemberImage({}, 3);
  SetAlpha(_rightMessBoxCanvasGrp, 0);
  if (_leftMessBoxCanvasGrp) Engine::Tweens::Fade(_leftMessBoxCanvasGrp.get(), 1.0f, 1.2);
  ShowMessage([this] { _stop = false; }, _leftMessageText.get(), Bonus->GetMessage(3));
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);

  ShowTapImage();
  IsLastTap = true;
}

// Limited.

void LimitedLoginBonus::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<LimitedLoginBonus>("LimitedLoginBonus");
  RegisterShared(builder)
      .Field("_pickUpObject", &LimitedLoginBonus::_pickUpObject)
      .Field("_pickupDateText", &LimitedLoginBonus::_pickupDateText)
      .Field("_pickupItem", &LimitedLoginBonus::_pickupItem)
      .Field("_bonusTimingText", &LimitedLoginBonus::_bonusTimingText)
      .Field("_rewardContainerFrameImage", &LimitedLoginBonus::_rewardContainerFrameImage)
      .Field("_todayGetFrame", &LimitedLoginBonus::_todayGetFrame)
      .Field("_rewardItemOffset", &LimitedLoginBonus::_rewardItemOffset);
}

// `_rewardItemOffset` is a plain number, not a handle, so it is registered as a field but has no
// line here.
void LimitedLoginBonus::RemapReferences(const Engine::ReferenceMap& map) {
  LoginBonusDisplayBase::RemapReferences(map);
  _pickUpObject.Remap(map);
  _pickupDateText.Remap(map);
  _pickupItem.Remap(map);
  _bonusTimingText.Remap(map);
  _rewardContainerFrameImage.Remap(map);
  _todayGetFrame.Remap(map);
}

// A date that cannot be parsed goes into the message exactly as it was received.
std::string LimitedLoginBonus::PeriodText(const std::string& startAt, const std::string& endAt) {
  return ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(MessageDefine::form_period,
                                                                  {ShortDate(startAt), ShortDate(endAt)});
}

// Only the period, the theme pictures and the pick-up reward are prepared here; the reward items
// are created later, when StartAnimation calls ShowBonusReward.
void LimitedLoginBonus::SetUp() {
  if (_bonusTimingText) _bonusTimingText->text = PeriodText(Bonus->Master().startAt, Bonus->Master().endAt);
  SetBonusTheme(
      std::vector<BonusThemeSettingParam>{{_backgroundImage.get(), "login_bonus_bg", false},
                                          {_rewardContainerFrameImage.get(), "login_bonus_top_base_02", false},
                                          {_todayGetFrame.get(), "login_bonus_top_frame", false}},
      true);
  // The flag after the list applies to the whole call, so the logo, which passes false, gets a
  // call of its own.
  SetBonusTheme(std::vector<BonusThemeSettingParam>{{_logoImage.get(), "login_bonus_top_logo", true}}, false);
  SetPickupReward();
}

// NextPickUpRewards is sorted by day, so its front is the nearest one after today. When there is
// none, the pick-up object keeps the state it already has.
void LimitedLoginBonus::SetPickupReward() {
  const auto& later = Bonus->NextPickUpRewards();
  if (later.empty()) return;
  const ::DTO::DTOLoginBonusReward& next = later.front();
  if (_pickupDateText) _pickupDateText->text.clear();
  if (_pickupItem) {
    if (!next.thumbnail.empty()) {
      _pickupItem->CreateSet(next.thumbnail);
    } else {
      // The first entry of the reward group supplies the icon, whereas LoginBonusItem::Initialize
      // uses the last one. A group without entries creates no icon.
      for (const auto& entry : Game::MasterDataAccessor::rewardGroup().All()) {
        if (entry.groupId != next.rewardGroupId) continue;
        const ::DTO::DTOReward reward = Game::MasterDataAccessor::reward().Find(entry.rewardId);
        _pickupItem->Create(reward.rewardTypeId, reward.masterId, reward.quantity);
        break;
      }
    }
  }
  Show(_pickUpObject, true);
}

// Places the items by day number around the today frame, not by list index, so a missing day
// leaves a gap.
void LimitedLoginBonus::ShowBonusReward(const std::function<void()>& endCallback) {
  // Distance between neighbouring days: half the frame, half an item and the layout's offset. A
  // frame of 200, an item of 120 and an offset of 10 give 100 + 60 + 10 = 170.
  const float step =
      WidthOf(_todayGetFrame.get()) / 2 + WidthOf(_itemOjb.get()) / 2 + static_cast<float>(_rewardItemOffset);
  const float frameX = [this] {
    const auto* rect = _todayGetFrame ? _todayGetFrame->GetComponent<Engine::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition.x : 0.0f;
  }();
  const int today = Bonus->Day();
  std::size_t index = 0;
  for (const auto& row : Bonus->Reward()) {
    LoginBonusItem* item = MakeItem(_itemListObj.get(), row);
    if (item == nullptr) continue;
    // The index advances only for items that were really made, so the names run on without gaps.
    item->gameObject()->SetName(_itemOjb->gameObject()->name() + "_" + std::to_string(index++));
    if (row.day == today) _todayLoginBonusItem = Handle<LoginBonusItem>(item);
    if (auto* rect = item->GetComponent<Engine::RectTransform>()) {
      // With a step of 170 and today being day 3, day 1 is shifted by -340 from the frame, day 3
      // by 0 and day 4 by +170. The sum is added to the item's own x, so an offset it already has
      // is kept.
      const float n = static_cast<float>(std::abs(today - row.day));
      rect->anchoredPosition.x += frameX + (row.day < today ? -n * step : row.day > today ? n * step : 0.0f);
    }
  }
  // A horizontal layout group positions its children itself and would undo the positions set
  // above.
  if (_itemListObj) {
    if (auto* layout = _itemListObj->GetComponent<Engine::HorizontalLayoutGroup>()) layout->SetEnabled(false);
  }
  // Called before the method returns, even when no item was made.
  if (endCallback) endCallback();
}

Engine::Routine LimitedLoginBonus::StartAnimation() {
  _stop = true;
  PlayTweenBasicAnimByDirection(_logoObj.get(), DIRECTION_TOP, Ease::InOutBack, 1.2, [this] { _stop = false; });
  // ShowBonusReward calls back synchronously, so the flag is already down at the wait, and the
  // pause before the stamp comes from INTERVAL.
  ShowBonusReward([this] { _stop = false; });
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);
  // The handle is empty when no reward row carries today's day; the stamp is then skipped and the
  // sequence goes on.
  if (auto* today = _todayLoginBonusItem.get()) today->StartAnimation({});
  co_await WaitForSeconds(INTERVAL);
  ShowTapImage();
  IsLastTap = true;
}

// Birthday.

void BirthdayLoginBonus::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<BirthdayLoginBonus>("BirthdayLoginBonus");
  RegisterShared(builder).Field("_itemContainer", &BirthdayLoginBonus::_itemContainer);
}

void BirthdayLoginBonus::RemapReferences(const Engine::ReferenceMap& map) {
  LoginBonusDisplayBase::RemapReferences(map);
  _itemContainer.Remap(map);
}

// Takes the first row without comparing its day. The callback runs even when there is no row or no
// item, because StartAnimation waits for it.
void BirthdayLoginBonus::ShowBonusReward(const std::function<void()>& endCallback) {
  const auto& rewards = Bonus->Reward();
  if (!rewards.empty()) {
    if (LoginBonusItem* item = MakeItem(_itemContainer.get(), rewards.front())) {
      item->gameObject()->SetName(_itemOjb->gameObject()->name());
      _todayLoginBonusItem = Handle<LoginBonusItem>(item);
    }
  }
  if (endCallback) endCallback();
}

Engine::Routine BirthdayLoginBonus::StartAnimation() {
  // SetUp is empty for this display, so the background theme is applied here.
  SetBonusTheme(std::vector<BonusThemeSettingParam>{{_backgroundImage.get(), "login_bonus_bg", false}}, true);
  _stop = true;
  ShowBonusReward([this] { _stop = false; });
  co_await WaitForFlag();
  co_await WaitForSeconds(INTERVAL);
  _stop = true;
  if (auto* today = _todayLoginBonusItem.get()) {
    today->StartAnimation([this] { _stop = false; });
  } else {
    // Without this the wait below would have nothing left to lower the flag.
    _stop = false;  // no reward row: nothing to stamp
  }
  co_await WaitForFlag();
  ShowTapImage();
  IsLastTap = true;
}

// Covers the item and the four displays; LoginBonusController is registered separately through
// RegisterLoginBonusPageTypes.
void RegisterLoginBonusDisplayTypes() {
  LoginBonusItem::RegisterLayoutType();
  DailyLoginBonus::RegisterLayoutType();
  BeginnerLoginBonus::RegisterLayoutType();
  LimitedLoginBonus::RegisterLayoutType();
  BirthdayLoginBonus::RegisterLayoutType();
}

}  // namespace Velmo::Pages::LoginBonus
