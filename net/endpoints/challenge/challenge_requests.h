// The missions: their info (the player's progress in the common, beginner
// and daily missions, in each event's missions and in the campaign
// missions) and the claim of mission rewards. The info replaces the stored
// progress, dropping daily missions not advanced in the current game day
// (which turns at the daily reset hour) of the server clock; the claim merges the claimed missions by id, the
// rewards and the event state. Both leave every mission list sorted by its
// master id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/endpoint_macros.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"
#include "player/event/event_state.h"
#include "player/records/user_tables.h"

namespace Velmo::API {

enum class ChallengeType : std::int32_t { None = 0, Common = 1, Daily = 2, Beginner = 3, Board = 4 };

// The member name of a type ("Daily"), as the claim posts it.
const char* ChallengeTypeName(ChallengeType type);

struct ChallengeInfoUser {
  Player::UserChallenge Challenge;
  Player::UserCampaign Campaign;
};
BOOST_DESCRIBE_STRUCT(ChallengeInfoUser, (), (Challenge, Campaign))

struct ChallengeInfoResponse : ResponseBase {
  ChallengeInfoUser User;
  std::shared_ptr<Logic::Event> Event;  // none when the answer has no "Event"
};
BOOST_DESCRIBE_STRUCT(ChallengeInfoResponse, (ResponseBase), (User, Event))

struct ChallengeReceivePost {
  std::string challengeType;  // ChallengeTypeName of the claimed missions
  std::vector<std::int32_t> challengeDetailIds;
  std::int32_t eventId = 0;  // the event of event missions, else 0
};
BOOST_DESCRIBE_STRUCT(ChallengeReceivePost, (), (challengeType, challengeDetailIds, eventId))

struct ChallengeReceiveUser : RewardResponse::User {
  Player::UserChallenge Challenge;
  std::optional<std::string> challengeBeginnerCompletedAt;
};
BOOST_DESCRIBE_STRUCT(ChallengeReceiveUser, (RewardResponse::User), (Challenge, challengeBeginnerCompletedAt))

struct ChallengeReceiveResponse : ResponseBase {
  ChallengeReceiveUser User;
  std::shared_ptr<Logic::Event> Event;
};
BOOST_DESCRIBE_STRUCT(ChallengeReceiveResponse, (ResponseBase), (User, Event))

void MergeChallengeInfo(ChallengeInfoResponse& response);
class ChallengeInfoRequest
    : public MergingRequest<Networking::API::NullPost, ChallengeInfoResponse, &MergeChallengeInfo> {};

void MergeChallengeReceive(const ChallengeReceiveResponse& response);
class ChallengeReceiveRequest
    : public MergingRequest<ChallengeReceivePost, ChallengeReceiveResponse, &MergeChallengeReceive> {};

// Sorts each mission list ascending by its master id.
void SortMissions(Player::UserChallengeAchieve& achieve);
void SortMissions(Player::UserCampaignChallenge& campaign);

// Whether a time text falls in the current game day of the server clock
// (from the last daily reset on); a text that does not read as
// "yyyy-MM-dd HH:mm:ss" is not today.
bool IsToday(const std::string& text);

}  // namespace Velmo::API

// The record pairs of this area, built once in challenge_requests.cpp.
#define VELMO_CHALLENGE_RECORDS(X) \
  X(NullPost, ChallengeInfoResponse) \
  X(ChallengeReceivePost, ChallengeReceiveResponse)
VELMO_CHALLENGE_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
