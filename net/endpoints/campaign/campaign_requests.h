// The campaign endpoints: the challenge board (info, a panel's reward, a
// board's reward), the campaign missions, freebie campaigns, the privilege
// movie, retweet, SNS and voting campaigns. Those with a merge write the
// returned campaign tables into the store's campaign record and the granted
// tables through the reward merge; the others hand their record to the page.
// Every merge runs only once the answer's signature has been checked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/campaign/campaign_response.h"
#include "net/endpoints/endpoint_macros.h"
#include "net/endpoints/merging_request.h"
#include "player/records/user_tables.h"

namespace Velmo::API {

// Post records ----------------------------------------------------------------

struct CampaignManagerPost {
  std::int32_t campaignManagerId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignManagerPost, (), (campaignManagerId))

struct CampaignBoardPanelPost {
  std::int32_t campaignManagerId = 0;
  std::int32_t missionDetailId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignBoardPanelPost, (), (campaignManagerId, missionDetailId))

struct CampaignBoardPost {
  std::int32_t campaignManagerId = 0;
  std::int32_t boardId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignBoardPost, (), (campaignManagerId, boardId))

struct CampaignChallengeReceivePost {
  std::vector<std::int32_t> challengeDetailIds;
  std::int32_t campaignId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignChallengeReceivePost, (), (challengeDetailIds, campaignId))

struct CampaignFreebieCharaPost {
  std::int32_t campaignManagerId = 0;
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignFreebieCharaPost, (), (campaignManagerId, charaId))

struct CampaignNumberPost {
  std::int32_t campaignManagerId = 0;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignNumberPost, (), (campaignManagerId, number))

struct CampaignIdPost {
  std::int32_t campaignId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignIdPost, (), (campaignId))

struct CampaignRetweetRewardPost {
  std::int32_t retweetId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignRetweetRewardPost, (), (retweetId))

struct CampaignSnsRewardPost {
  std::int32_t campaignTypeId = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignSnsRewardPost, (), (campaignTypeId))

struct CampaignVotingRegisterPost {
  std::int32_t campaignManagerId = 0;
  CampaignResponse::VotingAnswer answers;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignVotingRegisterPost, (), (campaignManagerId, answers, number))

// Response records --------------------------------------------------------------

// Plain answers (no notices, gifts, extra points or rewards).
struct CampaignUserResponse : Networking::API::APIResponseDataBase {
  CampaignResponse::User User;
};
BOOST_DESCRIBE_STRUCT(CampaignUserResponse, (Networking::API::APIResponseDataBase), (User))

struct CampaignRewardUserPlainResponse : Networking::API::APIResponseDataBase {
  CampaignResponse::RewardUser User;
};
BOOST_DESCRIBE_STRUCT(CampaignRewardUserPlainResponse, (Networking::API::APIResponseDataBase), (User))

struct CampaignRewardUserResponse : ResponseBase {
  CampaignResponse::RewardUser User;
};
BOOST_DESCRIBE_STRUCT(CampaignRewardUserResponse, (ResponseBase), (User))

// The campaign missions come back with the player's whole campaign record.
struct CampaignChallengeReceiveUser : RewardResponse::User {
  Player::UserCampaign Campaign;
};
BOOST_DESCRIBE_STRUCT(CampaignChallengeReceiveUser, (RewardResponse::User), (Campaign))

struct CampaignChallengeReceiveResponse : ResponseBase {
  CampaignChallengeReceiveUser User;
};
BOOST_DESCRIBE_STRUCT(CampaignChallengeReceiveResponse, (ResponseBase), (User))

// The retweet campaigns on offer, and the player's own.
struct CampaignRetweetInfoResponse : Networking::API::APIResponseDataBase {
  std::vector<CampaignResponse::UserRetweet> Retweet;
  CampaignResponse::User User;

  // The first common campaign (type 1) in term by the server clock, or an
  // empty one; a bound that does not read as a date leaves its side open.
  CampaignResponse::UserRetweet GetCurrentRetweetCommonCampaign() const;
  std::string GetCurrentTweetCommonId() const { return GetCurrentRetweetCommonCampaign().tweetId; }
  // The campaign id of the SNS campaign page the common campaign opens.
  std::int32_t GetCurrenReTweetTemplateId() const { return GetCurrentRetweetCommonCampaign().prefabId; }
  bool HasCommonReTweetCampaign() const;
};
BOOST_DESCRIBE_STRUCT(CampaignRetweetInfoResponse, (Networking::API::APIResponseDataBase), (Retweet, User))

// The granted tables sit at the top of this answer, beside the user record.
struct CampaignVotingInfoResponse : RewardResponse::User {
  CampaignResponse::RewardUser User;
  bool userCampaignVotingReward = false;
  bool userCampaignVotingCount = false;
};
BOOST_DESCRIBE_STRUCT(CampaignVotingInfoResponse, (RewardResponse::User),
                      (User, userCampaignVotingReward, userCampaignVotingCount))

// The voting reward's user record. Its "Currency" is the granted currency
// list of the reward merge and nothing else: the single currency record the
// server's own record declares under the same key is read by no one, so it
// is not kept, and an answer that holds one record there instead of a list
// fails to decode (900001) and merges nothing.
struct CampaignVotingResponseUser : RewardResponse::User {};
BOOST_DESCRIBE_STRUCT(CampaignVotingResponseUser, (RewardResponse::User), ())

struct CampaignVotingRewardResponse : ResponseBase {
  CampaignVotingResponseUser User;
};
BOOST_DESCRIBE_STRUCT(CampaignVotingRewardResponse, (ResponseBase), (User))

// Endpoints ------------------------------------------------------------------------

void MergeCampaignChallengeBoardInfo(const CampaignUserResponse& response);
class CampaignChallengeBoardInfoRequest
    : public MergingRequest<CampaignManagerPost, CampaignUserResponse, &MergeCampaignChallengeBoardInfo> {};

void MergeCampaignChallengeBoardPanelReceive(const CampaignRewardUserResponse& response);
class CampaignChallengeBoardPanelReceiveRequest
    : public MergingRequest<CampaignBoardPanelPost, CampaignRewardUserResponse,
                            &MergeCampaignChallengeBoardPanelReceive> {};

void MergeCampaignChallengeBoardReceive(const CampaignRewardUserResponse& response);
class CampaignChallengeBoardReceiveRequest
    : public MergingRequest<CampaignBoardPost, CampaignRewardUserResponse, &MergeCampaignChallengeBoardReceive> {};

void MergeCampaignChallengeReceive(const CampaignChallengeReceiveResponse& response);
class CampaignChallengeReceiveRequest
    : public MergingRequest<CampaignChallengeReceivePost, CampaignChallengeReceiveResponse,
                            &MergeCampaignChallengeReceive> {};

void MergeCampaignFreebieChara(const CampaignRewardUserPlainResponse& response);
class CampaignFreebieCharaRequest
    : public MergingRequest<CampaignFreebieCharaPost, CampaignRewardUserPlainResponse, &MergeCampaignFreebieChara> {};

void MergeCampaignFreebieInfo(const CampaignRewardUserPlainResponse& response);
class CampaignFreebieInfoRequest
    : public MergingRequest<CampaignManagerPost, CampaignRewardUserPlainResponse, &MergeCampaignFreebieInfo> {};

VELMO_ENDPOINT(CampaignFreebieRegisterRequest, CampaignNumberPost, CampaignRewardUserPlainResponse)
VELMO_ENDPOINT(CampaignPrivilegeMovieShowRequest, CampaignIdPost, Networking::API::NullResponse)
void MergeCampaignRetweetReward(const CampaignRewardUserResponse& response);
class CampaignRetweetRewardRequest
    : public MergingRequest<CampaignRetweetRewardPost, CampaignRewardUserResponse, &MergeCampaignRetweetReward> {};

VELMO_ENDPOINT(CampaignSnsInfoRequest, CampaignManagerPost, CampaignResponse::ResponseObject)
void MergeCampaignSnsReward(const CampaignRewardUserResponse& response);
class CampaignSnsRewardRequest
    : public MergingRequest<CampaignSnsRewardPost, CampaignRewardUserResponse, &MergeCampaignSnsReward> {};

void MergeCampaignVotingReward(const CampaignVotingRewardResponse& response);
class CampaignVotingRewardRequest
    : public MergingRequest<CampaignManagerPost, CampaignVotingRewardResponse, &MergeCampaignVotingReward> {};

// Merges nothing itself: GetRetweetInfo merges in its success callback.
class CampaignRetweetInfoRequest
    : public Networking::API::JsonAPIRequest<Networking::API::NullPost, CampaignRetweetInfoResponse> {
 public:
  using ResponseObject = CampaignRetweetInfoResponse;
  using Callback = std::function<void(const std::shared_ptr<ResponseObject>&)>;

  // Sends the request (no error callback: the central policy answers). On
  // success the player's taken campaigns, then the campaigns on offer, are
  // merged by id into the store; then `callback`, when given, gets the record.
  static std::shared_ptr<CampaignRetweetInfoRequest> GetRetweetInfo(Callback callback = nullptr);
  // The record as the store holds it, deep copies of both lists, for a page
  // that needs it without asking the server.
  static std::shared_ptr<ResponseObject> CloneResponseObjectFromUserData();
};

class CampaignVotingInfoRequest
    : public Networking::API::JsonAPIRequest<CampaignManagerPost, CampaignVotingInfoResponse> {
 public:
  using PostObject = CampaignManagerPost;
  using ResponseObject = CampaignVotingInfoResponse;
  // Sends without a post record; `callback`, when given, gets the record.
  static std::shared_ptr<CampaignVotingInfoRequest> GetVotingInfo(
      std::function<void(const std::shared_ptr<ResponseObject>&)> callback = nullptr);
};

class CampaignVotingRegisterRequest
    : public Networking::API::JsonAPIRequest<CampaignVotingRegisterPost, CampaignRewardUserPlainResponse> {
 public:
  using PostObject = CampaignVotingRegisterPost;
  using ResponseObject = CampaignRewardUserPlainResponse;
  // Sends without a post record; `callback`, when given, gets the record.
  static std::shared_ptr<CampaignVotingRegisterRequest> GetVotingRegister(
      std::function<void(const std::shared_ptr<ResponseObject>&)> callback = nullptr);
};

}  // namespace Velmo::API

// The record pairs of this area, built once in campaign_requests.cpp.
#define VELMO_CAMPAIGN_RECORDS(X) \
  X(CampaignManagerPost, CampaignUserResponse) \
  X(CampaignBoardPanelPost, CampaignRewardUserResponse) \
  X(CampaignBoardPost, CampaignRewardUserResponse) \
  X(CampaignChallengeReceivePost, CampaignChallengeReceiveResponse) \
  X(CampaignFreebieCharaPost, CampaignRewardUserPlainResponse) \
  X(CampaignManagerPost, CampaignRewardUserPlainResponse) \
  X(CampaignNumberPost, CampaignRewardUserPlainResponse) \
  X(CampaignIdPost, NullResponse) \
  X(CampaignRetweetRewardPost, CampaignRewardUserResponse) \
  X(CampaignManagerPost, CampaignResponse::ResponseObject) \
  X(CampaignSnsRewardPost, CampaignRewardUserResponse) \
  X(CampaignManagerPost, CampaignVotingRewardResponse) \
  X(NullPost, CampaignRetweetInfoResponse) \
  X(CampaignManagerPost, CampaignVotingInfoResponse) \
  X(CampaignVotingRegisterPost, CampaignRewardUserPlainResponse)
VELMO_CAMPAIGN_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
