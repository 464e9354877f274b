// Which result of a lottery-result answer belongs to one lottery, and the
// grade triggers of the lottery animation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/event/event_type.h"
#include "net/endpoints/prize/lottery_result_info_request.h"

namespace Velmo::Pages::EventLottery {

// The first result of the module of the lottery's event kind. A lottery of
// an event kind without a module of its own (the point event's) is looked
// for in every module, by its id.
API::LotteryResultInfo ResultOfLottery(const API::LotteryResultInfoResponse& response, std::int32_t lotteryId,
                                       EnumList::EventType kind);

// The index of an effect type in "NONE", "A", "B", "C", "D"; -1 otherwise.
int GradeIndex(std::string_view effectType);
// "winningTrigger_" and the grade index.
std::string GradeTrigger(std::string_view effectType);

}  // namespace Velmo::Pages::EventLottery
