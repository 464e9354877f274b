// The kinds of picture the pages load from bundles.
#pragma once

#include <cstdint>

namespace EnumList {

enum class SpriteType : std::int32_t {
  None = 0,
  Item = 1,
  CardS = 2,
  CardM = 3,
  SD_CHARA = 4,
  SD_SKILL_CHARA = 5,
  SD_SKILL_ITEM = 6,
  STORY_BG = 7,
  TROPHY = 8,
  SetIcon = 9,
  SDBG = 10,
  BANNER = 11,
  Emblem = 12,
};

}  // namespace EnumList
