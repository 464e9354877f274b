// The player's progress with one character, and its level from the
// character master tables (kept after the first lookup: a change of the
// master tables reaches a character only through a new record).
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

#include "masterdata/records/chara.h"

namespace Velmo::Logic {

struct Chara {
  std::int32_t id = 0;
  std::int32_t masterId = 0;  // the character
  std::int32_t experience = 0;
  std::int32_t gender = 0;  // 1 male, 2 female variant of its stories

  // The character row; looked up again on every read while the kept row
  // has id 0.
  const ::DTO::DTOChara& Master() const;
  void SetMaster(::DTO::DTOChara row) { master_ = std::move(row); }
  // The character's level rows, fetched while the kept list is empty.
  const std::vector<::DTO::DTOCharaLevel>& LevelMaster() const;
  void SetLevelMaster(std::vector<::DTO::DTOCharaLevel> rows) { levels_ = std::move(rows); }

  // 1 for no experience; else the last level row reached, capped by the
  // character's level limit.
  std::int32_t Level() const;
  // The experience of the next level's row (0 when there is none).
  std::int32_t NextLevelExp() const;
  // The experience at which the current level began (0 when there is none).
  std::int32_t TotalExp() const;
  // The level is the table's highest; false for an empty table.
  bool IsAtLevelMax() const;

 private:
  mutable ::DTO::DTOChara master_;
  mutable std::vector<::DTO::DTOCharaLevel> levels_;
};
BOOST_DESCRIBE_STRUCT(Chara, (), (id, masterId, experience, gender))

}  // namespace Velmo::Logic
