/*
 * Works out what the event top content shows, without touching any component. The reward and rank
 * rules depend only on their arguments, while the countdown also reads message texts from the
 * master data.
 */
#include "pages/event/shared/event_top_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

// Rows must come in ascending order of points, since the first one above the total is taken. With
// rows at 100 and 200 and 150 points, the result is the row at 200 with 50 missing.
PointRewardSlot NextPointReward(const std::vector<::DTO::DTOEventPvrPointReward>& rows, std::int64_t points,
                                bool pickupOnly) {
  PointRewardSlot slot;
  const ::DTO::DTOEventPvrPointReward* last = nullptr;
  for (const auto& row : rows) {
    if (pickupOnly && row.isPickup == 0) continue;
    last = &row;
    if (row.point > points) {
      slot.row = row;
      // A negative total cannot make the gap larger than the reward itself: at -5 points a reward
      // at 100 still reports 100 missing.
      slot.missing = std::min<std::int64_t>(std::max<std::int64_t>(0, row.point - points), row.point);
      return slot;
    }
  }
  slot.completed = true;
  if (last) slot.row = *last;
  slot.missing = 0;
  return slot;
}

// The order matters: a running process hides even a valid rank, and ranks below 1 must be gone
// before the cast to an unsigned type.
RankView RankViewOf(const RankInput& in) {
  if (!in.canPlay && in.processing) return RankView::Progressing;
  if ((!in.canPlay && in.centerUnpicked) || in.ranking < 1) return RankView::Dash;
  if (static_cast<std::size_t>(in.ranking) <= in.topPictures) return RankView::TopPicture;
  return RankView::Text;
}

std::string RemainingTimeText(double seconds) {
  // Part seconds are dropped, so 93784.9 becomes 93784, which is 1 day and 02:03:04.
  const std::int64_t whole = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
  const std::int64_t days = whole / 86400;
  const std::int64_t rest = whole % 86400;
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(rest / 3600),
                static_cast<long long>(rest % 3600 / 60), static_cast<long long>(rest % 60));
  std::string text = MessageMasterAccessor::GetMessage(MessageDefine::lesson_remain_time);
  if (days > 0) {
    text += MessageMasterAccessor::GetFormatMessage(MessageDefine::shop_item_purchase_time_limit_day,
                                                    {static_cast<std::int32_t>(days)}) +
            " ";
  }
  return text + clock;
}

}  // namespace Velmo::Pages::Event
