// The parameters of the draw animation "gacha_animation" and the results
// "gacha_result": the drawn entry, the rewards in the server's order, the
// cards new to the player and which animation plays (0 the page's own,
// n > 0 the downloaded animation n).
#pragma once

#include <cstdint>
#include <vector>

#include "player/logic/gacha_rules.h"
#include "player/records/progress.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Gacha {

class GachaAnimationParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "gacha_animation";
  Logic::Gacha gacha;
  std::vector<Logic::Reward> rewardList;
  std::vector<std::int32_t> newIds;
  std::int32_t AnimatorType = 0;
};

class GachaResultParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "gacha_result";
  std::vector<Logic::Reward> rewardList;
  Logic::Gacha gacha;
  std::vector<std::int32_t> newIds;
};

}  // namespace Velmo::Pages::Gacha
