// The lottery result queries: the empty answer, the order of the event
// modules, the campaign result that counts and the one that does not, and
// the module a lottery's event kind picks.
#include <gtest/gtest.h>

#include "net/endpoints/prize/lottery_result_info_request.h"
#include "tests/masterdata/core/master_data_test_support.h"
#include "tests/net/endpoint_test_support.h"
#include "tests/player/fake_event_rules.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;

// Decoding "{}" leaves the modules and campaigns at their defaults, so a lottery with an empty
// Result list has to answer GetResultInfo() with a default record of id 0 instead of reading a
// first element that is not there.
TEST(LotteryResultTest, AnEmptyAnswerGivesEmptyResultsAndNoWin) {
  auto response = Decode<LotteryResultInfoResponse>("{}");
  for (const LotteryResultLottery* lottery :
       {&response->Event.Prd.Misc.Lottery, &response->Event.Dvr.Misc.Lottery, &response->Event.Ccp.Misc.Lottery,
        &response->User.Campaign.Voting.Lottery, &response->User.Campaign.Freebie.Lottery}) {
    EXPECT_EQ(lottery->GetResultInfo().id, 0);
    EXPECT_FALSE(lottery->GetResultInfo().HasWinLottery());
  }
  EXPECT_FALSE(response->Event.GetFirstWinLotteryResultInfo());
  EXPECT_FALSE(response->User.GetFirstWinLotteryResultInfo());
  EXPECT_FALSE(response->GetFirstWinLotteryResultInfo());
  // Lottery id 0 is answered from the voting campaign, as Case{0, 20} in the last test shows, so
  // this needs no lottery table and runs in a plain TEST.
  EXPECT_EQ(response->GetResultInfo(0).id, 0);
}

TEST(LotteryResultTest, FirstWinQueries) {
  struct Case {
    const char* name;
    const char* answer;
    std::int32_t eventWin;  // the id found, 0 for none
    std::int32_t overallWin;
  };
  // In the first row Dvr stands before Prd in the text, so finding 11 shows that the module order
  // decides and not the order of the JSON. In the second, the leading id 0 is no win and the 13
  // behind it is never reached.
  const Case cases[] = {
      {"Dvr and Prd won: Prd comes first",
       R"({"Event":{"Dvr":{"Misc":{"Lottery":{"Result":[{"id":12,"lotteryId":2}]}}},
                    "Prd":{"Misc":{"Lottery":{"Result":[{"id":11,"lotteryId":1}]}}}}})",
       11, 11},
      {"only the first result of a module is asked",
       R"({"Event":{"Ccp":{"Misc":{"Lottery":{"Result":[{"id":0},{"id":13}]}}}}})", 0, 0},
      {"the voting campaign counts when no event was won",
       R"({"User":{"Campaign":{"Voting":{"Lottery":{"Result":[{"id":21}]}}}}})", 0, 21},
      {"an event win comes before the voting campaign",
       R"({"Event":{"Ccp":{"Misc":{"Lottery":{"Result":[{"id":13}]}}}},
           "User":{"Campaign":{"Voting":{"Lottery":{"Result":[{"id":21}]}}}}})",
       13, 13},
      {"a freebie win alone is not asked", R"({"User":{"Campaign":{"Freebie":{"Lottery":{"Result":[{"id":22}]}}}}})", 0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto response = Decode<LotteryResultInfoResponse>(c.answer);
    // No win becomes a default record with id 0, which lets one integer column stand for both
    // outcomes.
    EXPECT_EQ(response->Event.GetFirstWinLotteryResultInfo().value_or(LotteryResultInfo()).id, c.eventWin);
    EXPECT_EQ(response->GetFirstWinLotteryResultInfo().value_or(LotteryResultInfo()).id, c.overallWin);
  }
}

class LotteryModuleTest : public MasterDataTest {};

TEST_F(LotteryModuleTest, TheLotterysEventKindPicksTheModule) {
  WriteTable("lottery",
             "id,eventManagerId,campaignType,campaignManagerId,preferentialItemId,notDuplicateLotteryId,startAt,endAt\n"
             "1,30,,0,0,0,,\n2,31,,0,0,0,,\n3,32,,0,0,0,,\n");
  PlayerTests::ScopedEventRules rules;
  // The lottery row gives the event manager and these rules give its kind: lottery 1 has manager
  // 30, which is Dvr, so its result is 11.
  rules.rules->kinds = {{30, Logic::EventType::Dvr}, {31, Logic::EventType::Pvr}, {32, Logic::EventType::Ccp}};
  auto response = Decode<LotteryResultInfoResponse>(
      R"({"Event":{"Prd":{"Misc":{"Lottery":{"Result":[{"id":10}]}}},"Dvr":{"Misc":{"Lottery":{"Result":[{"id":11}]}}},
                   "Ccp":{"Misc":{"Lottery":{"Result":[{"id":12}]}}}},
          "User":{"Campaign":{"Voting":{"Lottery":{"Result":[{"id":20}]}}}}})");
  struct Case {
    std::int32_t lotteryId;
    std::int32_t result;
  };
  // Lottery 3 goes to Ccp and gives 12. Lottery 2 is of kind Pvr and lottery 9 has no row, and
  // both give 0. Ids of zero or below go to the voting campaign and give 20.
  for (const Case& c : {Case{1, 11}, Case{3, 12}, Case{2, 0}, Case{9, 0}, Case{0, 20}, Case{-4, 20}}) {
    SCOPED_TRACE(c.lotteryId);
    EXPECT_EQ(response->GetResultInfo(c.lotteryId).id, c.result);
  }
  // The module picked for a Pvr lottery has no results, so it is not one of the three filled
  // above.
  EXPECT_TRUE(response->Event.GetLotteryModule(2).Misc.Lottery.Result.empty());
}

}  // namespace
}  // namespace Velmo::API
