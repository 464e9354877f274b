// The event top page's endpoints by the content's schedule: a start joins
// once and a second start changes nothing; an end is refused while the
// event runs, or for a player who never joined, and changes nothing; once
// play and the ranking aggregation are over an end closes the event for the
// player with the ranking reward of the player's rank, and an end sent
// again pays nothing twice. The info answers the player's own rank from the
// points the stored players and the content's rivals earned.
#include "tests/server/rules_fixture.h"

#include <gtest/gtest.h>

#include "server/handlers/event_ranking_handlers.h"
#include "server/result_code.h"
#include "server/server_options.h"

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

constexpr std::int64_t kEvent = 101;
// The schedule of the content's event with play and the ranking aggregation
// over at the fixture's clock (2026-06-01), still shown; and a ranking
// reward (reward group 1) for ranks 1 to 1000.
const std::map<std::string, std::string> kAfterPlay = {
    {"event/manager",
     "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,rankingBenefitAt,"
     "lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n"
     "101,pvr,0,pvr01,event_title,,2026-01-01 00:00:00,2026-05-01 00:00:00,,2026-05-02 00:00:00,,,"
     "2026-12-31 23:59:59,,\n"},
    {"event/pvr01/ranking/reward", "id,startRank,endRank,rewardGroupId\n1,1,1000,1\n"}};

class EventTopRules : public RulesTest {
 protected:
  json::object Module() const { return State().at("Event").at("Pvr").as_object(); }
  std::int64_t Status() const { return Module().at("User").at("Status").at(0).at("status").to_number<std::int64_t>(); }
  WireReply Post(const std::string& name) { return Send("event/pvr/" + name, json::object{{"eventId", kEvent}}); }
};

TEST_F(EventTopRules, AStartJoinsOnceAndAnEndWaitsForThePlayToBeOver) {
  Start();
  EXPECT_EQ(Post("end").r, ResultCode::kShowMessage) << "not joined";
  const WireReply joined = Post("start");
  ASSERT_TRUE(joined.Ok()) << joined.ed;
  EXPECT_EQ(Status(), 1);
  const std::string joinedAt = Module().at("User").at("Status").at(0).at("joinedAt").as_string().c_str();
  ASSERT_TRUE(Post("start").Ok()) << "a start sent again";
  EXPECT_EQ(Module().at("User").at("Status").at(0).at("joinedAt"), joinedAt.c_str());
  const json::object before = State();
  EXPECT_EQ(Post("end").r, ResultCode::kShowMessage) << "the event still runs";
  EXPECT_EQ(State(), before);
}

TEST_F(EventTopRules, AnEndAfterPlayPaysTheRankingRewardOnce) {
  Start(kAfterPlay);
  ASSERT_TRUE(Post("start").Ok());
  const WireReply info = Post("info");
  ASSERT_TRUE(info.Ok()) << info.ed;
  // Without points the player ranks after the content's rivals, who all
  // have some.
  std::int64_t rivals = 0;
  for (const EventRival& rival : LoadEventRivals(FixturesDir() + "/event_rivals.json"))
    rivals += rival.eventId == kEvent;
  ASSERT_GT(rivals, 0);
  EXPECT_EQ(info.record.at("Event").at("Pvr").at("Ranking").at("Myself").at(0).at("ranking"), rivals + 1);
  const WireReply ended = Post("end");
  ASSERT_TRUE(ended.Ok()) << ended.ed;
  EXPECT_EQ(Status(), 3) << "joined and ended";
  const json::array& rewards = ended.record.at("Reward").as_array();
  ASSERT_FALSE(rewards.empty()) << "the reward of the player's rank";
  for (const json::value& reward : rewards) EXPECT_EQ(reward.at("reasonId"), 28);
  const json::object after = User();
  const WireReply again = Post("end");
  ASSERT_TRUE(again.Ok()) << again.ed;
  EXPECT_TRUE(again.record.at("Reward").as_array().empty()) << "an end sent again pays nothing";
  EXPECT_EQ(User(), after);
}

}  // namespace
}  // namespace Velmo::Server::Testing
