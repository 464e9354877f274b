// The popups around event rankings: a final rank with its rewards, the
// rank filter of the ranking lists and the term rank of a term event.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/records/progress.h"

namespace Velmo::App {

struct EventPvrRankingFilterPopupParam {
  std::int32_t EventId = 0;
  // The range id selected now.
  std::int32_t CurrentFilter = 0;
  bool IsTeamFilter = false;
  // The schedule term of a term event.
  std::int32_t MetaId = 0;
  std::function<void(std::int32_t rangeId)> FilterAction;
};

struct EventSspRankingPopupParam {
  std::int32_t eventId = 0;
  std::int32_t rank = 0;
  std::string title;
};

void OpenEventPvrRankingRewardPopup(std::int32_t eventId, std::string title, std::int32_t ranking,
                                    std::vector<Logic::Reward> rewardList);
void OpenEventSspRankingPopup(EventSspRankingPopupParam param);
// The positive button hands the picked range to FilterAction, which pops.
void OpenEventPvrRankingFilterPopup(EventPvrRankingFilterPopupParam popupParam);

}  // namespace Velmo::App
