// The rules of the term contents of the event top page that do not need
// the screen: which lottery counters show which lottery, which per-term key
// visual shows, which rank block a term fills, and which ended terms still
// owe the player their rank popup. Every index into a layout's list is
// checked here, so a layout with fewer entries than the tables have rows
// leaves the extra rows out instead of reading past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/appli_save_data_object.h"
#include "masterdata/event/generated/event_tables_dvr.h"
#include "player/event/event_records.h"

namespace Velmo::Pages::Event {

// Counter i shows the lottery of the row with id i + 1, when there is one;
// one entry per counter.
std::vector<std::optional<std::int32_t>> LotteryCounterLotteries(const std::vector<::DTO::DTOEventDvrLottery>& rows,
                                                                 std::size_t counters);

// The per-term key visual objects: a term below 1 leaves them as they are;
// otherwise only the object of the term shows, and a term past the last
// object shows none rather than a picture of another term.
enum class KeyVisualChoice { Unchanged, HideAll, ShowOne };
struct KeyVisual {
  KeyVisualChoice choice = KeyVisualChoice::Unchanged;
  std::size_t index = 0;  // with ShowOne
};
KeyVisual KeyVisualOf(std::int32_t termId, std::size_t objects);

// The rank block of each term of the table, in table order: block i for
// term i; a term past the last block is not shown.
std::size_t RankBlocksFilled(std::size_t terms, std::size_t blocks);

// The terms whose rank popup shows, in table order: ended, joined by the
// player (the player's own score of that very term with `isJoin`), and not
// yet in `shown` for this event.
struct TermScore {
  std::int32_t termId = 0;
  bool ended = false;
  Logic::EventRankingScore score;
};
std::vector<std::int32_t> TermsOwingRankPopup(std::int32_t eventId, const std::vector<TermScore>& terms,
                                              const std::vector<App::AppliEventRankingResultPopupSchedules>& shown);

// The rank block of a term while a ranking process runs after play: the
// progressing text shows for the last term (and every term when the largest
// term id is 0); earlier terms show their ranks.
bool TermRankIsProgressing(std::int32_t largestTermId, std::int32_t scoreScheduleId);

}  // namespace Velmo::Pages::Event
