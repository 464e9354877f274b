/*
 * Turns the facts of one lesson turn into a slot to play, colour points, experience and jewels.
 * FromMaster gathers the tuning values into a Constants that the point, experience and drop
 * functions take as an argument, so they read no constants table themselves. Those functions keep
 * no state between calls; SynchroGauge does, and its maxima must be set before use, since 0 points
 * of 0 would already read as colourful mode.
 */
#include "player/logic/lesson_turn_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/util/string_util.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic::LessonTurn {

namespace {

// Rarity 1 starts a run of three ids, with rarities 2 and 3 following: 36 to 38 for points, 39 to
// 41 for experience rates. kRarities must match the array sizes in Constants, since at() throws
// past their end.
constexpr int kColorPointRarity1 = 36;
constexpr int kCharaExpRateRarity1 = 39;
constexpr int kColorfulCountMax = 42;
constexpr int kAttributeColorRate = 43;
constexpr int kAttributeCardExpRate = 44;
constexpr int kColorfulDropAdd = 45;
constexpr int kRarities = 3;

std::string ConstantText(int id) { return Game::MasterDataAccessor::constant().Find(id).value; }
std::int32_t ConstantInt(int id) { return Util::StringUtil::TryStringToInt(ConstantText(id)).value_or(0); }
// Empty text gives the fallback; the factors pass 1, so an absent value leaves a product unchanged
// instead of making it 0.
float ConstantFloat(int id, float fallback) {
  const std::string text = ConstantText(id);
  return text.empty() ? fallback : Util::StringUtil::StringToFloat(text);
}

bool ValidRarity(std::int32_t rarity) { return rarity >= 1 && rarity <= kRarities; }

}  // namespace

Constants Constants::FromMaster() {
  Constants constants;
  for (int i = 0; i < kRarities; ++i) {
    constants.colorPoint.at(i) = ConstantInt(kColorPointRarity1 + i);
    constants.charaExpFactor.at(i) = ConstantFloat(kCharaExpRateRarity1 + i, 1);
  }
  constants.colorfulCountMax = ConstantInt(kColorfulCountMax);
  constants.bonusColorFactor = ConstantFloat(kAttributeColorRate, 1);
  constants.bonusCardExpFactor = ConstantFloat(kAttributeCardExpRate, 1);
  constants.colorfulDropBonus = ConstantInt(kColorfulDropAdd);
  return constants;
}

std::int32_t RoundToInt(float value) { return static_cast<std::int32_t>(std::round(static_cast<double>(value))); }

// Each test narrows the candidates, and one that no card meets leaves them as they were. Say the
// partner has character 7 and attribute 2, no card is of character 7, and slots 1 and 3 have
// attribute 2 with rarities 2 and 3: the first test changes nothing, the second keeps both slots,
// the third returns slot 3.
std::int32_t DecidePrioritizeDeckCardIndex(const std::vector<DeckCardFacts>& deck, std::int32_t restingUserCardId,
                                           std::int32_t partnerCharaId, std::int32_t partnerAttribute) {
  std::vector<DeckCardFacts> set;
  for (const DeckCardFacts& card : deck) {
    if (card.userCardId != restingUserCardId) set.push_back(card);
  }
  if (set.empty()) return 0;
  const std::function<bool(const DeckCardFacts&)> conditions[] = {
      [&](const DeckCardFacts& c) { return c.charaId == partnerCharaId; },
      [&](const DeckCardFacts& c) { return c.attribute == partnerAttribute; },
      // The highest rarity of the set as it stands when this test runs.
      nullptr,
  };
  for (const auto& condition : conditions) {
    std::function<bool(const DeckCardFacts&)> meets = condition;
    if (!meets) {
      // Computed inside the loop because the earlier tests may have removed the deck's rarest
      // card.
      std::int32_t highest = 0;
      for (const DeckCardFacts& c : set) highest = std::max(highest, c.rarity);
      meets = [highest](const DeckCardFacts& c) { return c.rarity == highest; };
    }
    std::vector<DeckCardFacts> kept;
    std::copy_if(set.begin(), set.end(), std::back_inserter(kept), meets);
    if (kept.size() == 1) return kept.front().slot;
    if (!kept.empty()) set = std::move(kept);
  }
  // Filtering keeps the deck's order, so a tie goes to the lowest slot as long as the deck is
  // passed sorted by slot.
  return set.front().slot;
}

// A rarity outside 1 to 3 gives 0 points. A base of 25 with a factor of 1.5 makes 37.5, rounded to
// 38.
std::int32_t ColorAddPoint(const Constants& constants, std::int32_t rarity, bool attributeBonus) {
  const std::int32_t base = ValidRarity(rarity) ? constants.colorPoint.at(rarity - 1) : 0;
  return attributeBonus ? RoundToInt(constants.bonusColorFactor * static_cast<float>(base)) : base;
}

std::int32_t CardExp(const Constants& constants, std::int32_t stageExperienceCard, std::int32_t maxTurn,
                     bool attributeBonus) {
  if (maxTurn < 1) return 0;
  // Kept as a fraction and rounded once at the end: 100 over 8 turns is 12.5, times 1.5 is 18.75,
  // so 19. Rounding the share first would give 20.
  float x = static_cast<float>(stageExperienceCard) / static_cast<float>(maxTurn);
  if (attributeBonus) x *= constants.bonusCardExpFactor;
  return RoundToInt(x);
}

std::int32_t CharaExp(const Constants& constants, std::int32_t stageExperienceChara, std::int32_t maxTurn,
                      std::int32_t rarity) {
  if (maxTurn < 1) return 0;
  float x = static_cast<float>(stageExperienceChara) / static_cast<float>(maxTurn);
  // An unknown rarity leaves the share unscaled, whereas ColorAddPoint gives 0 for one.
  if (ValidRarity(rarity)) x *= constants.charaExpFactor.at(rarity - 1);
  return RoundToInt(x);
}

// Entries are not merged, so the same jewel can appear more than once in the result.
std::vector<Drop> DropItems(const Constants& constants, const LessonChoiceInfo* choice, const DropFacts& facts,
                            const JewelOf& jewelOf, const RarityOf& rarityOf) {
  std::vector<Drop> drops;
  if (choice == nullptr || choice->dropItems.empty()) return drops;
  const LessonDropItemSet& set = choice->dropItems.front();
  if (facts.skillTurn) {
    for (const LessonDropItem& drop : set.skills) {
      drops.push_back({jewelOf(rarityOf(drop), facts.selectedAttribute), drop.quantity});
    }
  }
  for (const LessonDropItem& drop : set.normals) {
    const std::int32_t bonus = facts.colorfulTurn ? constants.colorfulDropBonus : 0;
    drops.push_back({jewelOf(rarityOf(drop), facts.partnerAttribute), drop.quantity + bonus});
  }
  return drops;
}

std::vector<Drop> DropItems(const Constants& constants, const LessonChoiceInfo* choice, const DropFacts& facts) {
  return DropItems(
      constants, choice, facts,
      [](std::int32_t rarity, std::int32_t attribute) {
        return MasterData::Lookups::Item::FindJewel(rarity, attribute).id;
      },
      [](const LessonDropItem& drop) { return drop.Rarity(); });
}

// IsColorfulMode tests for equality with the maximum, so the cap is what starts the mode: 90 + 25
// with a maximum of 100 must stop at 100.
void SynchroGauge::AddPoint(std::int32_t points) { colorPoint = std::min(colorPoint + points, colorPointMax); }

void SynchroGauge::UsePoint() {
  // A count of 1 or more holds colourful mode. With a maximum of 3 the count runs 1, 2, and the
  // third call clears both fields and ends the mode.
  ++colorfulCount;
  if (colorfulCount >= colorfulCountMax) {
    colorPoint = 0;
    colorfulCount = 0;
  }
}

}  // namespace Velmo::Logic::LessonTurn
