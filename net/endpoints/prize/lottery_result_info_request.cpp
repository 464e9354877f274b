/*
 * Finds a won lottery result in the nested answer records, or the result that belongs to one
 * lottery id. Event modules are asked before the voting campaign, and each lottery is judged by
 * its first listed result alone. A lottery id reaches its module in two steps: the lottery master
 * gives the event id, and the event rules give the kind.
 */
#include "net/endpoints/prize/lottery_result_info_request.h"

#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"

namespace Velmo::API {

namespace {

std::optional<LotteryResultInfo> IfWon(const LotteryResultLottery& lottery) {
  LotteryResultInfo info = lottery.GetResultInfo();
  // Having a result is not enough: an empty list yields a default record with id 0, which ends as
  // nullopt here, while id 1 counts as won.
  if (info.id >= 1) return info;
  return std::nullopt;
}

}  // namespace

std::optional<LotteryResultInfo> LotteryResultEventLottery::GetFirstWinLotteryResultInfo() const {
  for (const LotteryResultEventLotteryModule* module : {&Prd, &Dvr, &Ccp}) {
    if (auto won = IfWon(module->Misc.Lottery)) return won;
  }
  return std::nullopt;
}

// The module is returned as a copy, so changing it leaves this answer as it was.
LotteryResultEventLotteryModule LotteryResultEventLottery::GetLotteryModule(std::int32_t lotteryId) const {
  const std::int32_t eventId = Game::MasterDataAccessor::lottery().Find(lotteryId).eventManagerId;
  switch (Logic::EventMasterRules::Get().GetType(eventId)) {
    case Logic::EventType::Prd: return Prd;
    case Logic::EventType::Dvr: return Dvr;
    case Logic::EventType::Ccp: return Ccp;
    default: return LotteryResultEventLotteryModule();
  }
}

std::optional<LotteryResultInfo> LotteryResultCommonLottery::GetFirstWinLotteryResultInfo() const {
  return IfWon(Campaign.Voting.Lottery);
}

std::optional<LotteryResultInfo> LotteryResultInfoResponse::GetFirstWinLotteryResultInfo() const {
  if (auto won = Event.GetFirstWinLotteryResultInfo()) return won;
  return User.GetFirstWinLotteryResultInfo();
}

LotteryResultInfo LotteryResultInfoResponse::GetResultInfo(std::int32_t id) const {
  // For example, id 0 reads the voting result and id 7 goes through the lottery master. Unlike the
  // first-win queries, this may return a record that did not win, so test HasWinLottery on it.
  if (id < 1) return User.Campaign.Voting.Lottery.GetResultInfo();
  return Event.GetLotteryModule(id).Misc.Lottery.GetResultInfo();
}

}  // namespace Velmo::API

VELMO_LOTTERY_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
