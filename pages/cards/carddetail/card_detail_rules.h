// The numbers behind the card detail page and its popups, apart from any
// widget: the level block and its gauge, the level-up popup's points and
// target level, the limit-break popup's cost, candidates and lock rule, the
// popup's card and preview paging, the potential rewards of the preview and
// the sale refusals. Every fraction is guarded here, so no widget ever sees
// a division by zero or a value outside 0..1.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "masterdata/records/item.h"
#include "player/records/card.h"

namespace Velmo::Pages::Cards {

// The experience of a level in the card level table; 0 without its row.
std::int32_t LevelExperience(std::int32_t level);

// The share of the way from `base` to `next` that `experience` has gone,
// clamped to 0..1. A level whose next row is missing, or whose next
// experience equals its own (the table's last level), has nothing left to
// fill and reads full.
float GaugeFraction(std::int32_t experience, std::int32_t base, std::int32_t next);

// What the level block shows of a card.
struct LevelBlock {
  std::int32_t level = 0;
  std::int32_t cap = 0;
  std::int32_t levelExp = 0;   // the experience of the current level
  std::int32_t remaining = 0;  // experience still missing to the next level; 0 at the cap
  bool atCap = false;
  float gauge = 0;
};
LevelBlock LevelBlockOf(const Player::Card& card);

// The level-up popup's choice: a target level above the card's, and the
// enhance points reaching it takes (one point per experience).
class EnhancePlan {
 public:
  EnhancePlan(const Player::Card& card, std::int32_t have);

  // Points still missing from the card's experience to a level; 0 for a
  // level already reached.
  std::int32_t NeedPoint(std::int32_t level) const;
  void SetTarget(std::int32_t level);
  void Decrease() { SetTarget(std::max(0, after_.Level() - 1)); }
  void Increase() { SetTarget(std::min(maxLevel_, after_.Level() + 1)); }
  void Max() { SetTarget(maxLevel_); }

  const Player::Card& before() const { return before_; }
  const Player::Card& after() const { return after_; }
  std::int32_t have() const { return have_; }
  std::int32_t maxLevel() const { return maxLevel_; }
  std::int32_t target() const { return target_; }
  // Never negative, even for a target whose level row is missing.
  std::int32_t UsePoint() const { return std::max(0, after_.experience - before_.experience); }
  std::int32_t PointsAfter() const { return std::max(0, have_ - UsePoint()); }
  bool CanDecrease() const { return before_.Level() + 1 < target_; }
  bool CanIncrease() const { return after_.Level() < maxLevel_; }
  bool CanSend() const { return have_ >= NeedPoint(target_) && UsePoint() > 0; }

 private:
  Player::Card before_;
  Player::Card after_;
  std::int32_t have_ = 0;
  std::int32_t maxLevel_ = 0;
  std::int32_t target_ = 0;
};

// The limit-break popup's two ways: items of the card's "Flower", or
// duplicate cards chosen in order.
class ExceedPlan {
 public:
  struct Candidate {
    Player::Card card;
    bool inDeck = false;
    bool anyLocked = false;
    bool checked = false;
    bool locked = false;  // shown masked, the button disabled
  };

  // The candidates are the player's other cards of the same master.
  ExceedPlan(const Player::Card& card, const std::vector<Player::Card>& owned);

  // The "card/exceed" cost of the next limit break; 0 when none.
  const Player::Card& card() const { return card_; }
  std::int32_t cost() const { return cost_; }
  const ::DTO::DTOItem& item() const { return item_; }
  std::int32_t held() const { return held_; }
  bool canExceedByItem() const { return canExceedByItem_; }
  const std::vector<Candidate>& candidates() const { return candidates_; }

  // 0 the cards, 1 the items; choosing the items clears the card choice.
  void SelectTab(int tab);
  void Toggle(std::size_t row);
  // The limit breaks the choice adds: 1 on the item tab, else one more than
  // each chosen card's own.
  std::int32_t NextExceed() const;
  bool CanSend() const;
  std::vector<std::int32_t> SelectedCardIds() const;
  int tab() const { return tab_; }

 private:
  void Relock(std::int32_t next);

  Player::Card card_;
  ::DTO::DTOItem item_;
  std::int32_t cost_ = 0;
  std::int32_t held_ = 0;
  bool canExceedByItem_ = false;
  std::vector<Candidate> candidates_;
  std::vector<std::size_t> selected_;  // rows, in the order chosen
  int tab_ = 0;
};

// The potential rewards a preview lists: one per board depth with a reward,
// and the limit-break count at which that board opens.
struct CharmReward {
  std::int32_t exceed = 0;
  std::int32_t rewardTypeId = 0;
};
std::vector<CharmReward> CharmRewardsOf(const Player::Card& card, std::size_t slots);

// A card only known by its master: at the rarity's highest level, every
// potential piece counted open.
Player::Card PreviewCard(std::int32_t masterId);

// Paging that wraps at both ends; 0 for an empty list.
std::size_t NextIndex(std::size_t index, std::size_t count);
std::size_t BackIndex(std::size_t index, std::size_t count);

// The message that refuses selling the card, or 0 when it may be sold.
std::int32_t SaleRefusal(const Player::Card& card);

}  // namespace Velmo::Pages::Cards
