/*
 * Works out a character's level from its experience, filling the kept master row and level rows on
 * first use. The const getters may therefore write to the record, so threads sharing one need
 * their own locking.
 */
#include "player/records/chara.h"

#include <algorithm>

#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

using Game::MasterDataAccessor;

const ::DTO::DTOChara& Chara::Master() const {
  if (master_.id == 0) master_ = MasterDataAccessor::chara().Find(masterId);
  return master_;
}

const std::vector<::DTO::DTOCharaLevel>& Chara::LevelMaster() const {
  if (levels_.empty()) levels_ = MasterDataAccessor::charaLevel().All(masterId);
  return levels_;
}

std::int32_t Chara::Level() const {
  if (experience == 0) return 1;
  std::int32_t level = 0;
  // The last row reached wins, so rows must be in ascending order. If they reach 12 and the limit
  // is 10, the level is 10.
  for (const auto& row : LevelMaster()) {
    if (row.totalExperience <= experience) level = row.id;
  }
  return std::min(level, Master().levelUpperLimit);
}

namespace {

std::int32_t ExperienceOfLevel(const std::vector<::DTO::DTOCharaLevel>& rows, std::int32_t level) {
  for (const auto& row : rows) {
    if (row.id == level) return row.totalExperience;
  }
  return 0;
}

}  // namespace

std::int32_t Chara::NextLevelExp() const { return ExperienceOfLevel(LevelMaster(), Level() + 1); }

std::int32_t Chara::TotalExp() const { return ExperienceOfLevel(LevelMaster(), Level()); }

bool Chara::IsAtLevelMax() const {
  const auto& rows = LevelMaster();
  if (rows.empty()) return false;
  // Takes the highest id by comparison, so this test doesn't itself depend on row order.
  std::int32_t highest = rows.front().id;
  for (const auto& row : rows) highest = std::max(highest, row.id);
  return Level() == highest;
}

}  // namespace Velmo::Logic
