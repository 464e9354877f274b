// The parameter of the event top page "event/top/index": the event shown and
// what the page announces on entry. Every field but `eventId` is taken once:
// the page copies it and resets it here, so a return through the page
// history announces nothing a second time.
#pragma once

#include <cstdint>
#include <vector>

#include "player/records/progress.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class EventTopParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "event/top/index";

  std::int32_t eventId = 0;  // 0 or less: the current event
  bool isTipsFirst = false;
  std::vector<Logic::Reward> rewardList;
  std::int64_t benefitPoint = 0;
  bool showGuildRankingRewards = false;
  bool showBenefitResult = false;
};

}  // namespace Velmo::App
