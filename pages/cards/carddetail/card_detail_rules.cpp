/*
 * Turns card records, master tables and the player's holdings into plain numbers and choices for
 * the widgets. LevelExperience is the common base of the level block, the enhance plan and the
 * preview card. Both plans copy the card when built and then follow the player's taps; they send
 * nothing and do not change the store, so a changed card needs a new plan. ExceedPlan works out
 * its masks again after each accepted tap, because every chosen card uses up limit-break room.
 */
#include "pages/cards/carddetail/card_detail_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Cards {

namespace {

using Game::MasterDataAccessor;

// The 3 is the id handed to Constant, not the limit itself.
constexpr int kMaxTalent = 3;  // constant: limit breaks a card can take

// A missing constant reads as 0; for the limit-break maximum that masks every unchosen candidate.
int Constant(int id) { return MasterData::DateTimeUtil::ConstantInt(id).value_or(0); }

// Messages refusing a sale, in the order the rules are tried.
constexpr std::int32_t kSaleInDeck = 826;
constexpr std::int32_t kSaleProtected = 827;
constexpr std::int32_t kSaleMypage = 828;
constexpr std::int32_t kSaleProfile = 829;

}  // namespace

std::int32_t LevelExperience(std::int32_t level) {
  for (const auto& row : MasterDataAccessor::cardLevel().All()) {
    if (row.id == level) return row.totalExperience;
  }
  return 0;
}

float GaugeFraction(std::int32_t experience, std::int32_t base, std::int32_t next) {
  // Widened before subtracting, so far-apart 32-bit values cannot overflow.
  const std::int64_t span = static_cast<std::int64_t>(next) - base;
  if (span <= 0) return 1.0f;
  // With base 100, next 300 and experience 150 this is 50 / 200, a quarter of the gauge.
  const double share = static_cast<double>(static_cast<std::int64_t>(experience) - base) / static_cast<double>(span);
  if (!std::isfinite(share)) return 0.0f;
  return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

LevelBlock LevelBlockOf(const Player::Card& card) {
  LevelBlock block;
  block.level = card.Level();
  block.cap = card.CurrentLevelMax();
  block.levelExp = LevelExperience(block.level);
  block.atCap = block.level == block.cap;
  // Returns before the next level is looked up; remaining keeps its default of 0.
  if (block.atCap) {
    block.gauge = 1.0f;
    return block;
  }
  const std::int32_t next = card.NextLevelExp();
  block.remaining = std::max(0, next - card.experience);
  block.gauge = GaugeFraction(card.experience, block.levelExp, next);
  return block;
}

// EnhancePlan ----------------------------------------------------------------

EnhancePlan::EnhancePlan(const Player::Card& card, std::int32_t have) : before_(card), after_(card), have_(have) {
  // Starts at the card's cap and steps down to the highest level the points can pay for, stopping
  // at the card's own level.
  maxLevel_ = card.CurrentLevelMax();
  while (NeedPoint(maxLevel_) > have_ && maxLevel_ > card.Level()) --maxLevel_;
  // This first target is not held to maxLevel_, so CanSend still has to compare the points.
  SetTarget(card.Level() + 1);
}

std::int32_t EnhancePlan::NeedPoint(std::int32_t level) const {
  return std::max(0, LevelExperience(level) - before_.experience);
}

void EnhancePlan::SetTarget(std::int32_t level) {
  // Never below the card's own experience: a level under the card's (or one
  // the table lacks) would ask for negative points.
  target_ = level;
  after_.experience = std::max(before_.experience, LevelExperience(level));
}

// ExceedPlan -----------------------------------------------------------------

ExceedPlan::ExceedPlan(const Player::Card& card, const std::vector<Player::Card>& owned) : card_(card) {
  // Cost rows are keyed by the limit break being reached: a card at 1 reads row 2.
  cost_ = MasterDataAccessor::cardExceed().Find(card.exceed + 1).cost;
  const ::DTO::DTOCard master = card.Master();
  for (const auto& row : MasterDataAccessor::item().All()) {
    if (row.type == "Flower" && row.attribute == master.attribute && row.rarity == master.rarity) {
      item_ = row;
      break;
    }
  }
  for (const Player::UserItem& held : Player::UserData::data().Item) {
    // An item id of 0 means no flower matched, so no held item may match it either.
    if (item_.id != 0 && held.itemId == item_.id) {
      held_ = held.number;
      canExceedByItem_ = held_ >= cost_;
      break;
    }
  }
  for (const Player::Card& other : owned) {
    if (other.masterId != card.masterId || other.id == card.id) continue;
    Candidate candidate{other, other.IsInDeck(), other.IsAnyLocked()};
    // These two reasons do not depend on the choice, so Relock leaves such rows masked.
    candidate.locked = candidate.anyLocked || candidate.inDeck;
    candidates_.push_back(candidate);
  }
  SelectTab(0);
}

std::int32_t ExceedPlan::NextExceed() const {
  if (tab_ == 1) return 1;
  std::int32_t next = 0;
  // Chosen cards with 0 and 2 limit breaks of their own add 1 + 3 = 4.
  for (std::size_t row : selected_) next += candidates_[row].card.exceed + 1;
  return next;
}

void ExceedPlan::Relock(std::int32_t next) {
  const std::int32_t most = Constant(kMaxTalent);
  for (Candidate& row : candidates_) {
    // Chosen rows are skipped so that they can still be unchosen.
    if (row.checked || row.anyLocked || row.inDeck) continue;
    // With a limit of 4, this card at 1 and 2 already chosen, a fresh duplicate gives 2 + 0 + 1 +
    // 1 = 4 and stays open; one with a limit break of its own gives 5 and is masked.
    row.locked = next + row.card.exceed + card_.exceed + 1 > most;
  }
}

void ExceedPlan::SelectTab(int tab) {
  tab_ = tab == 1 ? 1 : 0;
  if (tab_ == 1) {
    for (Candidate& row : candidates_) row.checked = false;
    selected_.clear();
  }
  Relock(NextExceed());
}

void ExceedPlan::Toggle(std::size_t row) {
  if (tab_ != 0 || row >= candidates_.size()) return;
  Candidate& candidate = candidates_[row];
  // A masked row's button is disabled; a tap that reaches it anyway (a
  // locked card) is not a choice.
  if (candidate.locked && !candidate.checked) return;
  candidate.checked = !candidate.checked;
  // The checked flag and selected_ must change together, since NextExceed reads only the list.
  const auto at = std::find(selected_.begin(), selected_.end(), row);
  if (at != selected_.end()) {
    selected_.erase(at);
  } else {
    selected_.push_back(row);
  }
  // Works both ways: unchoosing a card frees room and can unmask others.
  Relock(NextExceed());
}

bool ExceedPlan::CanSend() const { return tab_ == 1 ? canExceedByItem_ : !selected_.empty(); }

std::vector<std::int32_t> ExceedPlan::SelectedCardIds() const {
  std::vector<std::int32_t> ids;
  if (tab_ != 0) return ids;
  ids.reserve(selected_.size());
  for (std::size_t row : selected_) ids.push_back(candidates_[row].card.id);
  return ids;
}

// Previews and rewards -------------------------------------------------------

std::vector<CharmReward> CharmRewardsOf(const Player::Card& card, std::size_t slots) {
  std::vector<CharmReward> rewards;
  ::DTO::DTOCardCharmReward row;
  for (const auto& r : MasterDataAccessor::cardCharmReward().All()) {
    if (r.cardId == card.masterId) {
      row = r;
      break;
    }
  }
  const std::array<int, 8> types{row.rewardType1, row.rewardType2, row.rewardType3, row.rewardType4,
                                 row.rewardType5, row.rewardType6, row.rewardType7, row.rewardType8};
  const auto boards = static_cast<std::int32_t>(card.BoardMap().size());
  for (std::int32_t depth = 1; depth <= boards && depth <= static_cast<std::int32_t>(types.size()); ++depth) {
    const int type = types[static_cast<std::size_t>(depth - 1)];
    // A depth without a reward is skipped but still counted, so later rewards keep their own
    // depth.
    if (type <= 0 || rewards.size() >= slots) continue;
    // The deepest board opens at the last limit break. With six boards and a limit of 4, depth 6
    // gives 4, depth 3 gives 1 and depth 1 is raised from -1 to 0.
    rewards.push_back({std::max(0, depth + Constant(kMaxTalent) - boards), type});
  }
  return rewards;
}

Player::Card PreviewCard(std::int32_t masterId) {
  Player::Card card;
  card.masterId = masterId;
  // All bits of -1 are set, so each piece's flag reads as open.
  card.flagCharmBoard = -1;
  // Needs masterId set first, as the highest level depends on the master.
  card.experience = LevelExperience(card.MaxLevel());
  return card;
}

std::size_t NextIndex(std::size_t index, std::size_t count) { return count == 0 || index + 1 >= count ? 0 : index + 1; }

std::size_t BackIndex(std::size_t index, std::size_t count) {
  if (count == 0) return 0;
  // An index past the end also goes to the last entry.
  return index == 0 || index >= count ? count - 1 : index - 1;
}

// The first rule that applies wins: a protected card in a deck gets the deck message.
std::int32_t SaleRefusal(const Player::Card& card) {
  if (card.IsInLesson() || card.IsInDeck()) return kSaleInDeck;
  if (card.IsProtected()) return kSaleProtected;
  if (card.id == Player::UserData::mypageFavoriteUserCardId()) return kSaleMypage;
  if (card.id == Player::UserData::profileFavoriteUserCardId()) return kSaleProfile;
  return 0;
}

}  // namespace Velmo::Pages::Cards
