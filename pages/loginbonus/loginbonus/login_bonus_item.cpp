/*
 * Fills one reward cell from a reward row and stamps it on request. Initialize chooses the
 * pictures by bonus type, compares the row's day with the bonus's current day to mark earlier days
 * as got, and picks the icon last. The cell for today stays unmarked until a display calls
 * StartAnimation, which reports back when the stamp has ended.
 */
#include "pages/loginbonus/loginbonus/login_bonus_item.h"

#include "app/shell/sprite_utils.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/records/reward.h"

namespace Velmo::Pages::LoginBonus {

namespace {

using ::EnumList::LoginBonusType;
using ::EnumList::LoginBonusExtension::IsLoginBonusTypeString;

void SetVisible(const Engine::Handle<Engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

void LoginBonusItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LoginBonusItem>("LoginBonusItem")
      .Field("_day", &LoginBonusItem::_day)
      .Field("_icon", &LoginBonusItem::_icon)
      .Field("_numberImage", &LoginBonusItem::_numberImage)
      .Field("_backFrameImg", &LoginBonusItem::_backFrameImg)
      .Field("_getObj", &LoginBonusItem::_getObj)
      .Field("_maskObject", &LoginBonusItem::_maskObject)
      .Field("_stampImage", &LoginBonusItem::_stampImage);
}

// Only the layout's handles go through the map; `_bonus` and `_reward` are filled by Initialize.
void LoginBonusItem::RemapReferences(const Engine::ReferenceMap& map) {
  _day.Remap(map);
  _icon.Remap(map);
  _numberImage.Remap(map);
  _backFrameImg.Remap(map);
  _getObj.Remap(map);
  _maskObject.Remap(map);
  _stampImage.Remap(map);
}

// Taken from the item's own object each time: a copy has its own.
UI::AnimationController* LoginBonusItem::Animation() const { return GetComponent<UI::AnimationController>(); }

// `bonus` must not be null, as it is read straight away.
void LoginBonusItem::Initialize(std::shared_ptr<Logic::LoginBonus> bonus, const ::DTO::DTOLoginBonusReward& reward) {
  _bonus = std::move(bonus);
  _reward = reward;
  const std::string& type = _bonus->Master().type;
  const std::string universal =
      std::string(Logic::LoginBonus::kThemeFolder) + std::to_string(_bonus->Master().id) + "/universal";
  // Limited bonuses bring their own number picture in the bundle named after their id, for example
  // "12/universal" under the theme folder for id 12; the other types share one bundle.
  const std::string numbers = IsLoginBonusTypeString(LoginBonusType::Limited, type) ? universal : kNumberBundle;

  if (IsLoginBonusTypeString(LoginBonusType::Birthday, type)) {
    if (_day) _day->gameObject()->SetActive(false);
    if (_numberImage) _numberImage->gameObject()->SetActive(false);
    SetVisible(_backFrameImg, false);
  } else {
    if (_day) _day->text = std::to_string(reward.day);
    if (_numberImage)
      App::SpriteUtils::LoadSprite(numbers, ::EnumList::SpriteType::None, "login_bonus_top_base_01", _numberImage.get(),
                                   {});
    if (_backFrameImg) {
      if (auto* image = _backFrameImg->GetComponent<Engine::Image>())
        App::SpriteUtils::LoadSprite(universal, ::EnumList::SpriteType::None, "login_bonus_base_02", image, {});
    }
  }
  // This has the last word on the back frame: only Beginner items show it, whatever the branches
  // above did.
  SetVisible(_backFrameImg, IsLoginBonusTypeString(LoginBonusType::Beginner, type));

  // With today being day 3, days 1 and 2 are marked here, while day 3 waits for StartAnimation.
  if (reward.day < _bonus->Day()) {
    SetItemGot();
    if (auto* animation = Animation()) animation->AnimationStart(kReceiveTrigger, {}, false);
  }

  // The icon comes last, so these early returns skip nothing else.
  if (!_icon) return;
  if (!reward.thumbnail.empty()) {
    _icon->CreateSet(reward.thumbnail);
    return;
  }
  ::DTO::DTOReward last;
  // There is no break, so the last matching entry wins; without a match a default reward is passed
  // on.
  for (const auto& entry : Game::MasterDataAccessor::rewardGroup().All()) {
    if (entry.groupId == reward.rewardGroupId) last = Game::MasterDataAccessor::reward().Find(entry.rewardId);
  }
  _icon->Create(last.rewardTypeId, last.masterId, last.quantity);
}

// isGot() reads the active state of `_getObj`, so this call also changes its answer.
void LoginBonusItem::SetItemGot() {
  SetVisible(_maskObject, true);
  SetVisible(_getObj, true);
}

// The item is marked first and so counts as got even without an animation controller. In that case
// the callback runs at once, which keeps a waiting display going.
void LoginBonusItem::StartAnimation(std::function<void()> callback) {
  SetItemGot();
  auto* animation = Animation();
  if (animation == nullptr) {
    if (callback) callback();
    return;
  }
  animation->AnimationStart(
      kPushTrigger,
      [callback = std::move(callback)] {
        if (callback) callback();
      },
      false);
}

}  // namespace Velmo::Pages::LoginBonus
