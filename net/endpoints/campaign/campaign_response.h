// The campaign tables as the campaign endpoints return them: SNS counters,
// retweet campaigns, voting campaigns with their answers, totals, vote
// counts and rewards, freebie counters and the challenge board. The records
// the player record keeps as well live in player/records/campaign.h and are
// named here too, so every campaign record reads as CampaignResponse::X.
// The queries answer what the campaign pages ask and change nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"
#include "player/records/campaign.h"
#include "player/records/user_tables.h"

namespace Velmo::API::CampaignResponse {

using Player::CampaignResponse::Achieve;
using Player::CampaignResponse::ChallengeBoard;
using Player::CampaignResponse::Count;
using Player::CampaignResponse::UserChallengeBoard;
using Player::CampaignResponse::UserChallengePanel;
using Player::CampaignResponse::UserRetweet;
using Freebie = Player::CampaignFreebieInfoRequest::Freebie;

// The values of UserRetweet::typeId.
enum class RetweetCampaignType : std::int32_t { None = 0, MypageAndEvent = 1, Gacha = 2 };

struct Sns {
  std::optional<std::vector<CampaignResponse::Count>> Count;
};
BOOST_DESCRIBE_STRUCT(Sns, (), (Count))

struct Answer {
  virtual ~Answer() = default;
  std::int32_t id = 0;
  std::int32_t managerId = 0;  // the voting campaign
  std::int32_t detailId = 0;   // the question number
  std::int32_t answerId = 0;   // the answer chosen
};
BOOST_DESCRIBE_STRUCT(Answer, (), (id, managerId, detailId, answerId))

struct Result : Answer {
  std::int32_t total = 0;  // votes of all players for this answer of this question
};
BOOST_DESCRIBE_STRUCT(Result, (Answer), (total))

struct Reward {
  std::int32_t id = 0;
  std::int32_t managerId = 0;
  std::string confirmedAt;  // when the reward was received; empty while it is not
};
BOOST_DESCRIBE_STRUCT(Reward, (), (id, managerId, confirmedAt))

struct VotingCount {
  std::int32_t id = 0;
  std::int32_t managerId = 0;
  std::int32_t count = 0;  // the player's votes
};
BOOST_DESCRIBE_STRUCT(VotingCount, (), (id, managerId, count))

// The answers chosen for questions 1 to 5, as the registration posts them.
struct VotingAnswer {
  std::int32_t answerId1 = 0;
  std::int32_t answerId2 = 0;
  std::int32_t answerId3 = 0;
  std::int32_t answerId4 = 0;
  std::int32_t answerId5 = 0;

  // Five answers in question order, whatever their values.
  std::vector<Answer> ConvertToAnswerList(std::int32_t managerId) const;
};
BOOST_DESCRIBE_STRUCT(VotingAnswer, (), (answerId1, answerId2, answerId3, answerId4, answerId5))

struct Voting {
  std::vector<CampaignResponse::Answer> Answer;  // the player's answers
  std::vector<CampaignResponse::Result> Result;  // the totals of all players
  std::vector<VotingCount> Count;
  std::vector<CampaignResponse::Reward> Reward;

  // The first vote count, or an empty one.
  VotingCount GetVotingCountTicket() const;
  bool HasVoted() const { return !Answer.empty(); }
  // The first reward, or an empty one.
  CampaignResponse::Reward GetReward() const;
  bool HasReward() const { return GetReward().id > 0; }
  bool HasReceivedReward() const { return HasReward() && !GetReward().confirmedAt.empty(); }
  // How many of the player's answers are a winning answer of their
  // question; every answer tied for the most votes wins.
  std::int32_t GetRightSelectedAnswerCount() const;
};
BOOST_DESCRIBE_STRUCT(Voting, (), (Answer, Result, Count, Reward))

// One currency row, of the same shape as the player's.
using Currency = Player::UserCurrency;

struct Challenge {
  ChallengeBoard Board;
};
BOOST_DESCRIBE_STRUCT(Challenge, (), (Board))

struct Campaign {
  std::optional<CampaignResponse::Sns> Sns;
  std::vector<UserRetweet> Retweet;
  CampaignResponse::Voting Voting;
  CampaignResponse::Freebie Freebie;
  std::optional<CampaignResponse::Challenge> Challenge;
};
BOOST_DESCRIBE_STRUCT(Campaign, (), (Sns, Retweet, Voting, Freebie, Challenge))

struct User {
  CampaignResponse::Campaign Campaign;
};
BOOST_DESCRIBE_STRUCT(User, (), (Campaign))

// The granted tables at the top of the user record, and the campaign tables.
struct RewardUser : RewardResponse::User {
  CampaignResponse::Campaign Campaign;
};
BOOST_DESCRIBE_STRUCT(RewardUser, (RewardResponse::User), (Campaign))

struct ResponseObject : ResponseBase {
  CampaignResponse::User User;
};
BOOST_DESCRIBE_STRUCT(ResponseObject, (ResponseBase), (User))

// Queries on the records the player record shares with these endpoints.
inline const std::vector<UserChallengeBoard>& GetBoard(const ChallengeBoard& board) { return board.Achieve.Board; }
inline const std::vector<UserChallengePanel>& GetPanel(const ChallengeBoard& board) { return board.Achieve.Panel; }
// The Korean image for UI language 2, the Japanese one for any other.
const std::string& GetImageStrByLanguage(const UserRetweet& retweet, std::int32_t uiLanguage);
// The first freebie counter, or an empty one.
Count GetFreebieCount(const Freebie& freebie);
inline bool HasVoted(const Freebie& freebie) { return GetFreebieCount(freebie).count > 0; }

}  // namespace Velmo::API::CampaignResponse
