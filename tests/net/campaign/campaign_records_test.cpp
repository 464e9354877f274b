// The read-only queries of the campaign records: the winning answers of a
// vote (ties included), the reward and freebie questions, the image by
// language, and the common retweet campaign in and out of its term.
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "net/endpoints/campaign/campaign_requests.h"

namespace Velmo::API {
namespace {

namespace CR = CampaignResponse;

// The first argument lands in detailId, which the votes are matched on as the question, so
// Total(2, 1, 5) reads as question 2, answer 1, five votes. Chosen below takes its first two
// arguments in the same order.
CR::Result Total(std::int32_t question, std::int32_t answer, std::int32_t total) {
  CR::Result r;
  r.detailId = question;
  r.answerId = answer;
  r.total = total;
  return r;
}

CR::Answer Chosen(std::int32_t question, std::int32_t answer) {
  CR::Answer a;
  a.detailId = question;
  a.answerId = answer;
  return a;
}

TEST(CampaignVotingTest, RightAnswersCountEveryAnswerTiedForTheMostVotes) {
  // Question 1 is tied at 30 between answers 1 and 2, question 2 is won by answer 2 with 9 votes
  // to 5, and question 3 has a single row of 0 votes. Question 4 has no row, for the case of an
  // answer without totals.
  const std::vector<CR::Result> totals = {Total(1, 1, 30), Total(1, 2, 30), Total(1, 3, 10),
                                          Total(2, 1, 5),  Total(2, 2, 9),  Total(3, 4, 0)};
  struct Case {
    const char* name;
    std::vector<CR::Answer> answers;
    std::vector<CR::Result> results;
    std::int32_t right;
  };
  // The mixed case traced: (1, 2) shares the top of 30 and counts, (2, 2) leads with 9 and counts,
  // (2, 1) has 5 against 9 and does not, which gives 2. The count runs over the chosen answers,
  // not over the questions, so a repeated right answer adds one more each time.
  const Case cases[] = {
      {"the first of two tied answers", {Chosen(1, 1)}, totals, 1},
      {"the second of two tied answers", {Chosen(1, 2)}, totals, 1},
      {"an answer below the tie", {Chosen(1, 3)}, totals, 0},
      {"a plain winner and a loser", {Chosen(1, 2), Chosen(2, 2), Chosen(2, 1)}, totals, 2},
      {"a question everyone left at zero votes", {Chosen(3, 4)}, totals, 1},
      {"a question with no totals", {Chosen(4, 1)}, totals, 0},
      {"the same right answer twice counts twice", {Chosen(2, 2), Chosen(2, 2)}, totals, 2},
      {"no totals at all", {Chosen(1, 1)}, {}, 0},
      {"no answers", {}, totals, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CR::Voting voting;
    voting.Answer = c.answers;
    voting.Result = c.results;
    EXPECT_EQ(voting.GetRightSelectedAnswerCount(), c.right);
  }
}

TEST(CampaignVotingTest, RewardQuestions) {
  struct Case {
    const char* name;
    std::vector<CR::Reward> rewards;
    bool has;
    bool received;
  };
  // The id is the first value of a reward and the receipt date the third. An id of 0 means no
  // reward even when a record is there, and a received second reward does not make up for an
  // unreceived first one.
  const Case cases[] = {
      {"no reward", {}, false, false},
      {"a reward not yet received", {CR::Reward{7, 5, ""}}, true, false},
      {"a received reward", {CR::Reward{7, 5, "2024-04-01 10:00:00"}}, true, true},
      {"an id of 0 whatever its date", {CR::Reward{0, 5, "2024-04-01 10:00:00"}}, false, false},
      {"only the first reward counts", {CR::Reward{7, 5, ""}, CR::Reward{8, 5, "2024-04-01 10:00:00"}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CR::Voting voting;
    voting.Reward = c.rewards;
    EXPECT_EQ(voting.HasReward(), c.has);
    EXPECT_EQ(voting.HasReceivedReward(), c.received);
  }
  // With nothing recorded the ticket query must still hand back a record, with a count of 0,
  // instead of reading a first element that does not exist.
  CR::Voting empty;
  EXPECT_EQ(empty.GetVotingCountTicket().count, 0);
  EXPECT_FALSE(empty.HasVoted());
}

TEST(CampaignVotingTest, AnswerListHasFiveQuestionsInOrderEvenWhenUnanswered) {
  // The five values are the answers to questions 1 to 5 in order. A 0 is an unanswered question
  // and keeps its place, so the index alone gives the question number.
  CR::VotingAnswer chosen{3, 0, 1, 0, 2};
  const std::vector<CR::Answer> list = chosen.ConvertToAnswerList(5);
  ASSERT_EQ(list.size(), 5u);
  const std::int32_t expected[] = {3, 0, 1, 0, 2};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].detailId, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(list[i].answerId, expected[i]);
    EXPECT_EQ(list[i].managerId, 5);
    EXPECT_EQ(list[i].id, 0);
  }
}

TEST(CampaignRecordsTest, ImageByLanguageAndFreebieCounter) {
  CR::UserRetweet retweet;
  retweet.imageJa = "ja";
  retweet.imageKo = "ko";
  // The first pair is spelled out to fix the element type of the list; the braced ones convert to
  // it. Language 2 alone picks the Korean image, and the unlisted 3 falls back to the Japanese
  // one.
  for (auto [language, image] : {std::pair{0, "ja"}, {1, "ja"}, {2, "ko"}, {3, "ja"}}) {
    SCOPED_TRACE(language);
    EXPECT_EQ(CR::GetImageStrByLanguage(retweet, language), image);
  }
  CR::Freebie freebie;
  EXPECT_EQ(CR::GetFreebieCount(freebie).count, 0);
  EXPECT_FALSE(CR::HasVoted(freebie));
  freebie.Count.push_back(CR::Count{1, "freebie", 2, 1, "", 1, 5});
  EXPECT_TRUE(CR::HasVoted(freebie));
  EXPECT_EQ(CR::GetFreebieCount(freebie).charaId, 5);
}

class RetweetTermTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::WallClock::Pin(*Engine::DateTime::Parse("2024-04-10 12:00:00"));
    Game::GameDateTime::ResetForTests();
  }
  void TearDown() override {
    Game::GameDateTime::ResetForTests();
    Engine::WallClock::Reset();
  }

  // The tweet and the template are derived from the id, so one expected number checks three
  // getters: campaign 5 must give "tweet5" and 50.
  static CR::UserRetweet Campaign(std::int32_t id, std::int32_t type, std::string start, std::string end) {
    CR::UserRetweet r;
    r.id = id;
    r.typeId = type;
    r.startAt = std::move(start);
    r.endAt = std::move(end);
    r.tweetId = "tweet" + std::to_string(id);
    r.prefabId = id * 10;
    return r;
  }
};

TEST_F(RetweetTermTest, TheCurrentCommonCampaignIsTheFirstInTermOfType1) {
  struct Case {
    const char* name;
    std::vector<CR::UserRetweet> offers;
    std::int32_t current;  // 0: none
  };
  // The terms are measured against the pinned 2024-04-10 12:00:00. Campaign 1 ended twelve hours
  // earlier, so the search passes on to campaign 2. A start that does not parse, such as "soon",
  // sets no lower bound and leaves the end to decide.
  const Case cases[] = {
      {"none on offer", {}, 0},
      {"one ended yesterday, the next in term",
       {Campaign(1, 1, "2024-03-01 00:00:00", "2024-04-09 23:59:59"),
        Campaign(2, 1, "2024-04-01 00:00:00", "2024-04-30 23:59:59")},
       2},
      {"a gacha campaign in term is not common", {Campaign(3, 2, "2024-04-01 00:00:00", "2024-04-30 23:59:59")}, 0},
      {"one not started yet", {Campaign(4, 1, "2024-04-11 00:00:00", "2024-04-30 23:59:59")}, 0},
      {"an unreadable start and an end to come", {Campaign(5, 1, "soon", "2024-04-30 23:59:59")}, 5},
      {"both bounds empty", {Campaign(6, 1, "", "")}, 6},
      {"the bounds are inclusive", {Campaign(7, 1, "2024-04-10 12:00:00", "2024-04-10 12:00:00")}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignRetweetInfoResponse response;
    response.Retweet = c.offers;
    const CR::UserRetweet current = response.GetCurrentRetweetCommonCampaign();
    // Without a current campaign the query returns a record with id 0, so the expected template is
    // 0 * 10 = 0.
    EXPECT_EQ(current.id, c.current);
    EXPECT_EQ(response.HasCommonReTweetCampaign(), c.current != 0);
    EXPECT_EQ(response.GetCurrentTweetCommonId(), c.current ? "tweet" + std::to_string(c.current) : "");
    EXPECT_EQ(response.GetCurrenReTweetTemplateId(), c.current * 10);
  }
}

}  // namespace
}  // namespace Velmo::API
