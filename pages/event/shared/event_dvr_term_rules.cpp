/*
 * Works on plain rows, ids and counts that the caller passes in, so nothing here looks up a table
 * or touches a layout object. Results keep the order of their input, and a missing match gives an
 * empty entry or is left out.
 */
#include "pages/event/shared/event_dvr_term_rules.h"

#include <algorithm>

namespace Velmo::Pages::Event {

std::vector<std::optional<std::int32_t>> LotteryCounterLotteries(const std::vector<::DTO::DTOEventDvrLottery>& rows,
                                                                 std::size_t counters) {
  std::vector<std::optional<std::int32_t>> picked(counters);
  for (std::size_t i = 0; i < counters; ++i) {
    // Rows are matched by id, not by position: with ids 1 and 3 and three counters, the middle
    // entry stays empty.
    const auto row = std::find_if(rows.begin(), rows.end(), [i](const ::DTO::DTOEventDvrLottery& r) {
      return r.id == static_cast<std::int32_t>(i) + 1;
    });
    if (row != rows.end()) picked[i] = row->lotteryId;
  }
  return picked;
}

KeyVisual KeyVisualOf(std::int32_t termId, std::size_t objects) {
  // Tested before the cast, because term 0 would wrap to a huge index and come out as HideAll.
  // With 3 objects, term 3 shows index 2 and term 4 hides all.
  if (termId < 1) return {};
  const auto index = static_cast<std::size_t>(termId - 1);
  if (index >= objects) return {KeyVisualChoice::HideAll, 0};
  return {KeyVisualChoice::ShowOne, index};
}

std::size_t RankBlocksFilled(std::size_t terms, std::size_t blocks) { return std::min(terms, blocks); }

std::vector<std::int32_t> TermsOwingRankPopup(std::int32_t eventId, const std::vector<TermScore>& terms,
                                              const std::vector<App::AppliEventRankingResultPopupSchedules>& shown) {
  std::vector<std::int32_t> owing;
  for (const TermScore& term : terms) {
    if (!term.ended) continue;
    const bool seen = std::any_of(shown.begin(), shown.end(),
                                  [&](const auto& s) { return s.eventId == eventId && s.scheduleId == term.termId; });
    if (seen || term.score.scheduleId != term.termId || !term.score.isJoin) continue;
    owing.push_back(term.termId);
  }
  return owing;
}

bool TermRankIsProgressing(std::int32_t largestTermId, std::int32_t scoreScheduleId) {
  return largestTermId == 0 || scoreScheduleId >= largestTermId;
}

}  // namespace Velmo::Pages::Event
