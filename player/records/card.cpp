#include "player/records/card.h"

#include <cmath>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Player {

namespace {

using Game::MasterDataAccessor;

// Halves away from zero, as the game rounds parameters.
std::int32_t RoundHalfAway(float value) { return static_cast<std::int32_t>(std::round(value)); }

std::int32_t Param(const Card& card, AttributeType attribute, float extend, int base) {
  return static_cast<std::int32_t>(static_cast<float>(card.LevelParam(attribute)) + extend + static_cast<float>(base));
}

}  // namespace

std::int32_t Card::Level() const {
  if (experience == 0) return 1;
  std::int32_t level = 0;
  for (const auto& row : MasterDataAccessor::cardLevel().All()) {
    if (row.totalExperience <= experience) level = row.id;
  }
  return level;
}

std::int32_t Card::MaxLevel() const {
  return MasterDataAccessor::cardRarity().Find(MasterDataAccessor::card().Find(masterId).rarity).maxLevel;
}

std::int32_t Card::LevelParam(AttributeType attribute) const {
  const ::DTO::DTOCard master = MasterDataAccessor::card().Find(masterId);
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
  // A rarity with a single level (or none) has no progression to walk.
  if (maxLevel <= 1) return 0;
  const float t = static_cast<float>(Level() - 1) / static_cast<float>(maxLevel - 1);
  return RoundHalfAway(t * static_cast<float>(max - base));
}

std::int32_t Card::Mentality() const {
  return Param(*this, AttributeType::Berry, extendParam1, MasterDataAccessor::card().Find(masterId).baseParam1);
}
std::int32_t Card::Beauty() const {
  return Param(*this, AttributeType::Mint, extendParam2, MasterDataAccessor::card().Find(masterId).baseParam2);
}
std::int32_t Card::Vitality() const {
  return Param(*this, AttributeType::Citrus, extendParam3, MasterDataAccessor::card().Find(masterId).baseParam3);
}

float Card::GetAttributeValue(AttributeType attribute) const {
  switch (attribute) {
    case AttributeType::Berry: return static_cast<float>(Mentality());
    case AttributeType::Mint: return static_cast<float>(Beauty());
    case AttributeType::Citrus: return static_cast<float>(Vitality());
    default: return 0;
  }
}

}  // namespace Velmo::Player
