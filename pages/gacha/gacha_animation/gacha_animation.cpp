/*
 * Reveals the cards of a draw one at a time. Initialize turns the rewards into card rows, and
 * AnimationStart hooks up the buttons and shows the first card. Tap then moves on card by card
 * until the list is used up, and Skip goes straight to the end. The steps share `_cardList` and
 * `_count`, the index of the next card to show, so Initialize has to run before AnimationStart.
 */
#include "pages/gacha/gacha_animation/gacha_animation.h"

#include <algorithm>

#include "app/shell/sprite_utils.h"
#include "engine/core/random.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/gacha/shared/gacha_page_rules.h"

namespace Velmo::Pages::Gacha {

namespace {

// Rewards of another type are left out of the reveal, so `cardCount()` can be smaller than the
// number of rewards.
constexpr std::int32_t kRewardTypeCard = 2;

}  // namespace

void GachaAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaAnimation>("GachaAnimation")
      .Field("_card", &GachaAnimation::_card)
      .Field("_star2effect", &GachaAnimation::_star2effect)
      .Field("_star3effect", &GachaAnimation::_star3effect)
      .Field("_seriesName", &GachaAnimation::_seriesName)
      .Field("_memberName", &GachaAnimation::_memberName)
      .Field("_rarityText", &GachaAnimation::_rarityText)
      .Field("_tapButton", &GachaAnimation::_tapButton)
      .Field("_skipButton", &GachaAnimation::_skipButton);
}

std::mt19937& GachaAnimation::Random() { return Engine::Random::Generator(); }

// Clears the list and the counter first, so the same component can be given another draw. Rewards
// keep their order.
void GachaAnimation::Initialize(const std::vector<Logic::Reward>& rewards) {
  _cardList.clear();
  _count = 0;
  for (const Logic::Reward& reward : rewards) {
    if (reward.type == kRewardTypeCard) _cardList.push_back(Game::MasterDataAccessor::card().Find(reward.masterId));
  }
}

void GachaAnimation::AnimationStart(Callback callback, bool isHide) {
  // Stored before anything else because a draw without cards ends inside this very call.
  endCallback = std::move(callback);
  isHideWhenAnimationEnd = isHide;
  SetShown(_star2effect, false);
  SetShown(_star3effect, false);
  // Listeners are added once per component; a second start would otherwise make one tap advance
  // two cards.
  if (!_connected) {
    _connected = true;
    const Engine::Handle<GachaAnimation> self(this);
    if (UI::ButtonBase* tap = _tapButton.get())
      tap->onClick.AddListener([self] {
        if (GachaAnimation* animation = self.get()) animation->Tap();
      });
    if (UI::ButtonBase* skip = _skipButton.get())
      skip->onClick.AddListener([self] {
        if (GachaAnimation* animation = self.get()) animation->Skip();
      });
  }
  // A draw without cards has nothing to reveal.
  if (_cardList.empty()) return AnimationEnd();
  rarityCheck();
  CardImageChange();
}

// With three cards the start shows index 0 and leaves `_count` at 1, two taps show indexes 1 and
// 2, and the third tap finds `_count` at 3 and ends the animation. Without an end callback a tap
// does nothing.
void GachaAnimation::Tap() {
  if (!endCallback) return;
  if (static_cast<std::size_t>(_count) < _cardList.size()) {
    rarityCheck();
    CardImageChange();
    return;
  }
  AnimationEnd();
}

void GachaAnimation::Skip() {
  if (endCallback) AnimationEnd();
}

void GachaAnimation::CardImageChange() {
  // Counted against the list the draw brought, never past it.
  if (_count < 0 || static_cast<std::size_t>(_count) >= _cardList.size()) return;
  const ::DTO::DTOCard& card = _cardList[static_cast<std::size_t>(_count)];
  _cardRare = card.rarity;
  using ::DTO::Accessor::MessageMasterAccessor;
  if (Engine::Image* picture = _card.get())
    App::SpriteUtils::SetSpriteCard(::EnumList::SpriteType::CardM, std::to_string(card.id), picture, false, nullptr);
  if (Engine::Text* series = _seriesName.get())
    series->text = MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::cardSeries().Find(card.seriesId).name);
  if (Engine::Text* member = _memberName.get())
    member->text = MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::chara().Find(card.charaId).name);
  if (Engine::Text* rarity = _rarityText.get())
    rarity->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_star, {_cardRare});
  // Moved on only after the card is shown; Tap compares this value with the list size to tell
  // whether a card is left.
  ++_count;
}

// The roll is based on the highest rarity of the whole draw, not on the card about to appear:
// rarities 1, 3 and 2 pass 3 to DrawFixedRarity at every step. A result of 3 lights both effects,
// 2 only the first, and any other value neither.
int GachaAnimation::rarityCheck() {
  int highest = 0;
  for (const ::DTO::DTOCard& card : _cardList) highest = std::max(highest, card.rarity);
  const int shown = DrawFixedRarity(highest, std::uniform_real_distribution<double>(0.0, 1.0)(Random()));
  SetShown(_star2effect, shown == 2 || shown == 3);
  SetShown(_star3effect, shown == 3);
  return shown;
}

}  // namespace Velmo::Pages::Gacha
