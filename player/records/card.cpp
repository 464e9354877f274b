/*
 * Derives a card's level, parameters, deck membership and opened potentials from its few stored
 * fields. Experience gives Level, which LevelParam turns into growth over the base value; Param
 * adds the potential bonus and the base, and the attribute getters and TotalPerformance build on
 * that. Nothing is kept between calls, so each getter repeats its table or deck searches, which
 * matters when sorting long lists.
 */
#include "player/records/card.h"

#include <algorithm>
#include <cmath>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Player {

namespace {

using Game::MasterDataAccessor;

constexpr int kMaxTalent = 3;            // constant: limit breaks a card can take
constexpr int kCardExceedAddLevel = 29;  // constant: levels of cap per limit break
constexpr std::int32_t kPositionsPerBoard = 4;

// A constant that yields no number counts as 0.
int Constant(int id) { return MasterData::DateTimeUtil::ConstantInt(id).value_or(0); }

// Halves away from zero, as the game rounds parameters.
float RoundHalfAway(float value) { return std::round(value); }

// The sum is made in float and the cast drops its fraction: growth 120, bonus 10.7 and base 500
// give 630. LevelParam is already rounded, so a lost fraction comes from the bonus.
std::int32_t Param(const Card& card, AttributeType attribute, float extend, int base) {
  return static_cast<std::int32_t>(card.LevelParam(attribute) + extend + static_cast<float>(base));
}

std::int32_t ExperienceOf(std::int32_t level) {
  for (const auto& row : MasterDataAccessor::cardLevel().All()) {
    if (row.id == level) return row.totalExperience;
  }
  return 0;
}

// Gives the slot index, counted from 0, and the deck id for the first deck that holds the card, or
// -1 for both. Later decks with the same card are not reported.
template <class DeckList>
std::pair<std::int32_t, std::int32_t> SlotIn(const DeckList& decks, std::int32_t id) {
  for (const auto& deck : decks) {
    const std::vector<std::int32_t> ids = deck.CardIdList();
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (at != ids.end()) return {static_cast<std::int32_t>(at - ids.begin()), deck.id};
  }
  return {-1, -1};
}

}  // namespace

::DTO::DTOCard Card::Master() const { return MasterDataAccessor::card().Find(masterId); }
::DTO::DTOCardSkill Card::Skill() const { return MasterDataAccessor::cardSkill().Find(Master().skillId); }
::DTO::DTOChara Card::Chara() const { return MasterDataAccessor::chara().Find(Master().charaId); }

std::string Card::Name() const { return ::DTO::Accessor::MessageMasterAccessor::GetMessage(Chara().name); }

std::string Card::Series() const {
  return ::DTO::Accessor::MessageMasterAccessor::GetMessage(
      MasterDataAccessor::cardSeries().Find(Master().seriesId).name);
}

// Keyed by depth; emplace keeps the first row when two share a depth. The potential counts use
// only the size of this map, so they rely on depths running from 1 without gaps.
std::map<std::int32_t, ::DTO::DTOCardCharmBoard> Card::BoardMap() const {
  const ::DTO::DTOCard master = Master();
  std::map<std::int32_t, ::DTO::DTOCardCharmBoard> boards;
  for (const auto& row : MasterDataAccessor::cardCharmBoard().All()) {
    if (row.rarity == master.rarity && row.attribute == master.attribute) boards.emplace(row.depth, row);
  }
  return boards;
}

std::int32_t Card::Level() const {
  if (experience == 0) return 1;
  std::int32_t level = 0;
  // The loop doesn't stop at the first match: the last row within the experience wins, so the rows
  // must come in ascending order. With totals 0, 100 and 300 for levels 1 to 3, experience 250
  // gives level 2.
  for (const auto& row : MasterDataAccessor::cardLevel().All()) {
    if (row.totalExperience <= experience) level = row.id;
  }
  return level;
}

// At the cap this looks up the cap level itself, so it equals TotalExp and the distance to the
// next level is 0.
std::int32_t Card::NextLevelExp() const { return ExperienceOf(std::min(CurrentLevelMax(), Level() + 1)); }
std::int32_t Card::TotalExp() const { return ExperienceOf(Level()); }

std::int32_t Card::MaxLevel() const { return MasterDataAccessor::cardRarity().Find(Master().rarity).maxLevel; }

// For example, with a highest level of 80, 4 possible limit breaks and 10 levels each, a card with
// 1 break done is capped at 80 - 10 * 3 = 50.
std::int32_t Card::CurrentLevelMax() const {
  return MaxLevel() - Constant(kCardExceedAddLevel) * (Constant(kMaxTalent) - exceed);
}

bool Card::IsLevelMax() const { return Level() == CurrentLevelMax(); }

// Returns only the growth over the base parameter; Param adds the base, so callers wanting the
// full value use GetAttributeValue.
float Card::LevelParam(AttributeType attribute) const {
  const ::DTO::DTOCard master = Master();
  int max = 0;
  int base = 0;
  switch (attribute) {
    case AttributeType::Berry:
      max = master.maxParam1;
      base = master.baseParam1;
      break;
    case AttributeType::Mint:
      max = master.maxParam2;
      base = master.baseParam2;
      break;
    case AttributeType::Citrus:
      max = master.maxParam3;
      base = master.baseParam3;
      break;
    default: return 0;
  }
  const std::int32_t maxLevel = MaxLevel();
  // A rarity with a single level (or none) has no progression to walk; the
  // division would be by zero.
  if (maxLevel <= 1) return 0;
  // Growth is linear, from 0 at level 1 to the full difference at the rarity's highest level, not
  // at the current cap. With base 100, maximum 500 and highest level 81, level 41 gives 40 / 80 *
  // 400 = 200.
  const float t = static_cast<float>(Level() - 1) / static_cast<float>(maxLevel - 1);
  return RoundHalfAway(t * static_cast<float>(max - base));
}

std::int32_t Card::Mentality() const { return Param(*this, AttributeType::Berry, extendParam1, Master().baseParam1); }
std::int32_t Card::Beauty() const { return Param(*this, AttributeType::Mint, extendParam2, Master().baseParam2); }
std::int32_t Card::Vitality() const { return Param(*this, AttributeType::Citrus, extendParam3, Master().baseParam3); }

float Card::PotentialParam(AttributeType attribute) const {
  switch (attribute) {
    case AttributeType::Berry: return extendParam1;
    case AttributeType::Mint: return extendParam2;
    case AttributeType::Citrus: return extendParam3;
    default: return 0;
  }
}

// The whole parameter with level growth, bonus and base, whereas PotentialParam gives the bonus
// alone.
float Card::GetAttributeValue(AttributeType attribute) const {
  switch (attribute) {
    case AttributeType::Berry: return static_cast<float>(Mentality());
    case AttributeType::Mint: return static_cast<float>(Beauty());
    case AttributeType::Citrus: return static_cast<float>(Vitality());
    default: return 0;
  }
}

// Adds three values that have each lost their fraction already, so it can be lower than the sum of
// the unrounded parts.
float Card::TotalPerformance() const { return static_cast<float>(Mentality() + Vitality() + Beauty()); }

bool Card::IsInDeck() const {
  const UserDeck& decks = UserData::Deck();
  if (SlotIn(decks.Lesson, id).first >= 0 || SlotIn(decks.Work, id).first >= 0) return true;
  // The event decks are searched last, and only those of the first playable event; without one
  // there is no module to ask for.
  const std::vector<std::int32_t> playable = Logic::EventMasterRules::Get().GetPlayableEventIdList();
  if (playable.empty()) return false;
  return SlotIn(UserData::Event().GetModule(playable.front()).User.Deck.Work, id).first >= 0;
}

std::int32_t Card::LessonDeckSlot() const { return SlotIn(UserData::Deck().Lesson, id).first; }
std::int32_t Card::LessonDeckId() const { return SlotIn(UserData::Deck().Lesson, id).second; }
std::int32_t Card::WorkDeckSlot() const { return SlotIn(UserData::Deck().Work, id).first; }
std::int32_t Card::WorkDeckId() const { return SlotIn(UserData::Deck().Work, id).second; }

bool Card::IsAnyLocked() const {
  return IsProtected() || id == UserData::mypageFavoriteUserCardId() || id == UserData::profileFavoriteUserCardId();
}

bool Card::IsOpenedPotential(std::int32_t depth, PotentialPosition position) const {
  // Depth 2 TOP is bit 2 - 1 + 4 * 1 = 5. The remainder wraps depth 17 LEFT back to bit 0 and
  // keeps the sign of a negative number, so depth 0 LEFT gives -4 and is refused below, before it
  // could be used as a shift.
  const std::int32_t bit = (static_cast<std::int32_t>(position) - 1 + kPositionsPerBoard * (depth - 1)) % 64;
  if (bit < 0) return false;
  return ((static_cast<std::uint64_t>(flagCharmBoard) >> bit) & 1U) != 0;
}

std::int32_t Card::GetOpenedPotentialCount() const {
  const auto depths = static_cast<std::int32_t>(BoardMap().size());
  std::int32_t opened = 0;
  for (std::int32_t depth = 1; depth <= depths; ++depth) {
    // CENTER is left out because it reads the next depth's LEFT bit, which would then be counted
    // twice.
    for (PotentialPosition position :
         {PotentialPosition::LEFT, PotentialPosition::TOP, PotentialPosition::RIGHT, PotentialPosition::BOTTOM}) {
      if (IsOpenedPotential(depth, position)) ++opened;
    }
  }
  return opened;
}

std::int32_t Card::GetMaxPotentialCount() const {
  return static_cast<std::int32_t>(BoardMap().size()) * kPositionsPerBoard;
}

float Card::GetPotentialOpenedRate() const {
  const std::int32_t max = GetMaxPotentialCount();
  // A card whose rarity and attribute have no boards has nothing to open.
  if (max == 0) return 0;
  // With 5 boards there are 20 positions, so 5 opened ones give 0.25.
  return static_cast<float>(GetOpenedPotentialCount()) / static_cast<float>(max);
}

}  // namespace Velmo::Player
