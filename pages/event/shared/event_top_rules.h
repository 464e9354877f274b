// The rules of the event top content that do not need the screen: which
// point reward the next and pickup slots name, what the rank area shows and
// the countdown text of the encore button.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/event/generated/event_tables_pvr.h"

namespace Velmo::Pages::Event {

// One reward slot: the row it names, whether every row of its kind is
// reached, and the points still missing to it.
struct PointRewardSlot {
  ::DTO::DTOEventPvrPointReward row;  // all zero when the list has none of its kind
  bool completed = false;
  std::int64_t missing = 0;
};

// The first row (of the pickup rows when `pickupOnly`) above `points`; once
// every one is reached, the last of them marked completed. A list without
// such a row gives the all-zero row, marked completed, rather than reading
// past the end.
PointRewardSlot NextPointReward(const std::vector<::DTO::DTOEventPvrPointReward>& rows, std::int64_t points,
                                bool pickupOnly);

enum class RankView { Progressing, Dash, TopPicture, Text };

struct RankInput {
  bool canPlay = false;
  bool processing = false;      // a ranking, benefit or lottery process runs
  bool centerUnpicked = false;  // a centre record exists and has no pick time
  std::int32_t ranking = 0;
  std::size_t topPictures = 0;  // pictures of the top ranks 1..n
};
RankView RankViewOf(const RankInput& in);

// Message 1375 followed by the time left: "1日 01:00:00" for 25 hours (the
// days are kept, not dropped), "00:10:00" for ten minutes; none left or a
// negative span reads "00:00:00".
std::string RemainingTimeText(double seconds);

}  // namespace Velmo::Pages::Event
