// "lottery/result/info": the player's results in the lotteries of the Prd,
// Dvr and Ccp events and of the voting and freebie campaigns, with the
// queries that find a won result. Every nested record exists even for an
// empty answer, so the queries never meet an absent record. Nothing is
// merged into the player store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/endpoint_macros.h"

namespace Velmo::API {

struct LotteryResultInfo {
  std::int32_t id = 0;  // above 0 when the player won
  std::int32_t lotteryId = 0;
  std::int32_t rank = 0;
  std::int32_t charaId = 0;
  std::int32_t isApplied = 0;
  std::int32_t rewardGroupId = 0;
  std::string effectType;  // the prize grade ("A")
  std::int32_t detailId = 0;

  bool HasWinLottery() const { return id > 0; }
};
BOOST_DESCRIBE_STRUCT(LotteryResultInfo, (),
                      (id, lotteryId, rank, charaId, isApplied, rewardGroupId, effectType, detailId))

struct LotteryResultLottery {
  std::vector<LotteryResultInfo> Result;
  // The first result, or an empty one.
  LotteryResultInfo GetResultInfo() const { return Result.empty() ? LotteryResultInfo() : Result.front(); }
};
BOOST_DESCRIBE_STRUCT(LotteryResultLottery, (), (Result))

struct LotteryResultUserMisc {
  LotteryResultLottery Lottery;
};
BOOST_DESCRIBE_STRUCT(LotteryResultUserMisc, (), (Lottery))

struct LotteryResultEventLotteryEventModule {
  LotteryResultUserMisc Misc;
};
BOOST_DESCRIBE_STRUCT(LotteryResultEventLotteryEventModule, (), (Misc))

struct LotteryResultEventLotteryModule : LotteryResultEventLotteryEventModule {};
BOOST_DESCRIBE_STRUCT(LotteryResultEventLotteryModule, (LotteryResultEventLotteryEventModule), ())

struct LotteryResultEventLottery {
  LotteryResultEventLotteryModule Prd;
  LotteryResultEventLotteryModule Dvr;
  LotteryResultEventLotteryModule Ccp;

  // The first won result of Prd, Dvr, Ccp in that order.
  std::optional<LotteryResultInfo> GetFirstWinLotteryResultInfo() const;
  // The module of the event the lottery belongs to (by the lottery master
  // and the event's kind); a new empty module for any other kind.
  LotteryResultEventLotteryModule GetLotteryModule(std::int32_t lotteryId) const;
};
BOOST_DESCRIBE_STRUCT(LotteryResultEventLottery, (), (Prd, Dvr, Ccp))

struct LotteryResultCampaignModule {
  LotteryResultLottery Lottery;
};
BOOST_DESCRIBE_STRUCT(LotteryResultCampaignModule, (), (Lottery))

struct LotteryResultCampaignLotteryModule {
  LotteryResultCampaignModule Voting;
  LotteryResultCampaignModule Freebie;
};
BOOST_DESCRIBE_STRUCT(LotteryResultCampaignLotteryModule, (), (Voting, Freebie))

struct LotteryResultCommonLottery {
  LotteryResultCampaignLotteryModule Campaign;
  // The voting campaign's result when won; the freebie lottery is not asked.
  std::optional<LotteryResultInfo> GetFirstWinLotteryResultInfo() const;
};
BOOST_DESCRIBE_STRUCT(LotteryResultCommonLottery, (), (Campaign))

struct LotteryResultInfoResponse : Networking::API::APIResponseDataBase {
  LotteryResultEventLottery Event;
  LotteryResultCommonLottery User;

  // An event's won result first, else the campaign's.
  std::optional<LotteryResultInfo> GetFirstWinLotteryResultInfo() const;
  // Below 1: the voting campaign's result; else that lottery's event result.
  LotteryResultInfo GetResultInfo(std::int32_t id) const;
};
BOOST_DESCRIBE_STRUCT(LotteryResultInfoResponse, (Networking::API::APIResponseDataBase), (Event, User))

struct LotteryResultInfoPost {
  std::optional<std::vector<std::int32_t>> lotteryIds;  // the pages set it
};
BOOST_DESCRIBE_STRUCT(LotteryResultInfoPost, (), (lotteryIds))

VELMO_ENDPOINT(LotteryResultInfoRequest, LotteryResultInfoPost, LotteryResultInfoResponse)

}  // namespace Velmo::API

// The record pairs of this area, built once in lottery_result_info_request.cpp.
#define VELMO_LOTTERY_RECORDS(X) X(LotteryResultInfoPost, LotteryResultInfoResponse)
VELMO_LOTTERY_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
