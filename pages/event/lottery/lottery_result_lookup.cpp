/*
 * Picks one lottery's result out of an answer split by event kind, and turns an award grade into
 * the name of an animation trigger.
 */
#include "pages/event/lottery/lottery_result_lookup.h"

#include <array>

namespace Velmo::Pages::EventLottery {

API::LotteryResultInfo ResultOfLottery(const API::LotteryResultInfoResponse& response, std::int32_t lotteryId,
                                       EnumList::EventType kind) {
  const API::LotteryResultEventLottery& event = response.Event;
  // front() is reached only when the list has an entry; an empty list yields a default-constructed
  // result instead.
  const auto first = [](const API::LotteryResultEventLotteryModule& module) {
    return module.Misc.Lottery.Result.empty() ? API::LotteryResultInfo() : module.Misc.Lottery.Result.front();
  };
  // These three kinds return their module's front entry without comparing lotteryId, so the id
  // matters only in the search below.
  switch (kind) {
    case EnumList::EventType::Prd: return first(event.Prd);
    case EnumList::EventType::Dvr: return first(event.Dvr);
    case EnumList::EventType::Ccp: return first(event.Ccp);
    default: break;
  }
  for (const auto* module : {&event.Prd, &event.Dvr, &event.Ccp}) {
    for (const API::LotteryResultInfo& result : module->Misc.Lottery.Result) {
      if (result.lotteryId == lotteryId) return result;
    }
  }
  return {};
}

int GradeIndex(std::string_view effectType) {
  static constexpr std::array<std::string_view, 5> grades = {"NONE", "A", "B", "C", "D"};
  for (std::size_t i = 0; i < grades.size(); ++i) {
    if (grades[i] == effectType) return static_cast<int>(i);
  }
  return -1;
}

// "B" gives "winningTrigger_2", and a grade outside the list gives "winningTrigger_-1".
std::string GradeTrigger(std::string_view effectType) {
  return "winningTrigger_" + std::to_string(GradeIndex(effectType));
}

}  // namespace Velmo::Pages::EventLottery
