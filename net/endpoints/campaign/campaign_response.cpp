/*
 * Answers the campaign pages' questions from the returned records alone, without reading or
 * writing the store; empty lists give default records or a count of 0.
 */
#include "net/endpoints/campaign/campaign_response.h"

#include <algorithm>
#include <map>

namespace Velmo::API::CampaignResponse {

std::vector<Answer> VotingAnswer::ConvertToAnswerList(std::int32_t managerId) const {
  const std::int32_t chosen[] = {answerId1, answerId2, answerId3, answerId4, answerId5};
  std::vector<Answer> answers;
  answers.reserve(std::size(chosen));
  for (std::int32_t question = 1; question <= static_cast<std::int32_t>(std::size(chosen)); ++question) {
    Answer answer;
    // Only these three fields are set, so id stays 0. Questions count from 1 and the array from 0:
    // question 3 takes chosen[2], which is answerId3.
    answer.managerId = managerId;
    answer.detailId = question;
    answer.answerId = chosen[question - 1];
    answers.push_back(answer);
  }
  return answers;
}

VotingCount Voting::GetVotingCountTicket() const { return Count.empty() ? VotingCount() : Count.front(); }

CampaignResponse::Reward Voting::GetReward() const {
  return Reward.empty() ? CampaignResponse::Reward() : Reward.front();
}

// Finds each question's highest total first, then counts the player's answers that reach it. If
// answers 1, 2 and 3 of a question have totals 10, 10 and 4, choosing 1 or 2 counts and choosing 3
// does not.
std::int32_t Voting::GetRightSelectedAnswerCount() const {
  if (Result.empty() || Answer.empty()) return 0;
  std::map<std::int32_t, std::int32_t> best;  // question -> the highest total
  for (const CampaignResponse::Result& result : Result) {
    auto [it, added] = best.try_emplace(result.detailId, result.total);
    if (!added) it->second = std::max(it->second, result.total);
  }
  auto wins = [&](const CampaignResponse::Answer& answer) {
    const auto top = best.find(answer.detailId);
    // A question without totals has no winner yet.
    if (top == best.end()) return false;
    return std::any_of(Result.begin(), Result.end(), [&](const CampaignResponse::Result& result) {
      return result.detailId == answer.detailId && result.answerId == answer.answerId && result.total == top->second;
    });
  };
  return static_cast<std::int32_t>(std::count_if(Answer.begin(), Answer.end(), wins));
}

// The reference points into the retweet passed in, which must outlive it.
const std::string& GetImageStrByLanguage(const UserRetweet& retweet, std::int32_t uiLanguage) {
  return uiLanguage == 2 ? retweet.imageKo : retweet.imageJa;
}

Count GetFreebieCount(const Freebie& freebie) { return freebie.Count.empty() ? Count() : freebie.Count.front(); }

}  // namespace Velmo::API::CampaignResponse
