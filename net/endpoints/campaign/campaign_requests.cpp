/*
 * Writes campaign answers into the player store and sends the campaign requests that take a page's
 * callback. The header binds each merge function to its request class as a template argument.
 * Merges differ in two ways: a returned list either replaces the stored one or is updated into it
 * by id, and granted tables are passed on through UpdateToUserData only by some. Retweet info
 * merges in its own send callback instead, and the two voting requests hand their record to the
 * callback without touching the store.
 */
#include "net/endpoints/campaign/campaign_requests.h"

#include <algorithm>

#include "framework/game/game_date_time.h"
#include "masterdata/event/event_term.h"
#include "net/endpoints/challenge/challenge_requests.h"
#include "net/game/api_manager.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;
namespace Merge = Player::ListExtensions;

namespace {

// The merge of the two board rewards: boards, then panels, by id. The
// granted tables of these answers stay in the record for the page and are
// not merged here.
void UpdateBoard(const CampaignResponse::Campaign& campaign) {
  // Challenge is optional: an answer without it leaves the stored boards and panels as they are.
  if (!campaign.Challenge) return;
  const CampaignResponse::Achieve& incoming = campaign.Challenge->Board.Achieve;
  CampaignResponse::Achieve& stored = UserData::Campaign().Challenge.Board.Achieve;
  Merge::Update(stored.Board, incoming.Board);
  Merge::Update(stored.Panel, incoming.Panel);
}

// Both retweet queries share this test, so they agree on what counts as a common campaign. A row
// of type 2 fails even while its term runs.
bool IsCommonInTerm(const CampaignResponse::UserRetweet& retweet, Engine::DateTime now) {
  return retweet.typeId == static_cast<std::int32_t>(CampaignResponse::RetweetCampaignType::MypageAndEvent) &&
         MasterData::EventTerm::IsInTerm(retweet.startAt, retweet.endAt, now);
}

}  // namespace

// Replaces both lists instead of updating them, so rows the answer no longer has disappear: with
// panels 1 and 2 stored and only 2 returned, only 2 remains. Empty lists in a present Challenge
// empty the store, while a missing Challenge changes nothing.
void MergeCampaignChallengeBoardInfo(const CampaignUserResponse& response) {
  if (!response.User.Campaign.Challenge) return;
  const CampaignResponse::Achieve& incoming = response.User.Campaign.Challenge->Board.Achieve;
  CampaignResponse::Achieve& stored = UserData::Campaign().Challenge.Board.Achieve;
  stored.Board = incoming.Board;
  stored.Panel = incoming.Panel;
}

void MergeCampaignChallengeBoardPanelReceive(const CampaignRewardUserResponse& response) {
  UpdateBoard(response.User.Campaign);
}

void MergeCampaignChallengeBoardReceive(const CampaignRewardUserResponse& response) {
  UpdateBoard(response.User.Campaign);
}

void MergeCampaignChallengeReceive(const CampaignChallengeReceiveResponse& response) {
  const Player::UserCampaignChallenge& incoming = response.User.Campaign.Challenge;
  Player::UserCampaignChallenge& stored = UserData::Campaign().Challenge;
  Merge::Update(stored.Beginner, incoming.Beginner);
  Merge::Update(stored.Common, incoming.Common);
  Merge::Update(stored.Daily, incoming.Daily);
  // Sorting waits until all three lists are merged, so that newly added missions are in place when
  // it runs.
  SortMissions(stored);
  response.User.UpdateToUserData();
}

// The returned counters replace the stored list, so an empty list clears it; the info merge below
// updates by id instead.
void MergeCampaignFreebieChara(const CampaignRewardUserPlainResponse& response) {
  UserData::Campaign().Freebie.Count = response.User.Campaign.Freebie.Count;
}

void MergeCampaignFreebieInfo(const CampaignRewardUserPlainResponse& response) {
  Merge::Update(UserData::Campaign().Freebie.Count, response.User.Campaign.Freebie.Count);
}

void MergeCampaignRetweetReward(const CampaignRewardUserResponse& response) {
  Merge::Update(UserData::Campaign().Retweet, response.User.Campaign.Retweet);
  response.User.UpdateToUserData();
}

void MergeCampaignSnsReward(const CampaignRewardUserResponse& response) { response.User.UpdateToUserData(); }

void MergeCampaignVotingReward(const CampaignVotingRewardResponse& response) { response.User.UpdateToUserData(); }

// Retweet campaigns ---------------------------------------------------------------

CampaignResponse::UserRetweet CampaignRetweetInfoResponse::GetCurrentRetweetCommonCampaign() const {
  // The clock is read once, so every row is judged against the same instant.
  const Engine::DateTime now = Game::GameDateTime::Now();
  auto found = std::find_if(Retweet.begin(), Retweet.end(),
                            [now](const CampaignResponse::UserRetweet& r) { return IsCommonInTerm(r, now); });
  return found == Retweet.end() ? CampaignResponse::UserRetweet() : *found;
}

bool CampaignRetweetInfoResponse::HasCommonReTweetCampaign() const {
  const Engine::DateTime now = Game::GameDateTime::Now();
  return std::any_of(Retweet.begin(), Retweet.end(),
                     [now](const CampaignResponse::UserRetweet& r) { return IsCommonInTerm(r, now); });
}

// Returns null when the manager creates no request; nothing is sent then and the callback never
// runs.
std::shared_ptr<CampaignRetweetInfoRequest> CampaignRetweetInfoRequest::GetRetweetInfo(Callback callback) {
  auto request = Game::APIManager::instance().CreateRequest<CampaignRetweetInfoRequest>();
  if (!request) return nullptr;
  request->Send(
      [callback = std::move(callback)](const std::shared_ptr<ResponseObject>& response) {
        // The store is merged before the callback runs, so a page can read the new state from
        // either place. A null record merges nothing but still reaches the callback.
        if (response) {
          Merge::Update(UserData::Campaign().Retweet, response->User.Campaign.Retweet);
          Merge::Update(UserData::RetweetInfo(), response->Retweet);
        }
        if (callback) callback(response);
      },
      nullptr);
  return request;
}

std::shared_ptr<CampaignRetweetInfoResponse> CampaignRetweetInfoRequest::CloneResponseObjectFromUserData() {
  // The store holds its lists by value, so copying them is the deep copy.
  auto record = std::make_shared<ResponseObject>();
  record->Retweet = UserData::RetweetInfo();
  record->User = CampaignResponse::User();
  // Only the retweet table of the user record is filled; its other campaign tables keep their
  // defaults and say nothing about the store.
  record->User.Campaign.Retweet = UserData::Campaign().Retweet;
  return record;
}

// Voting ----------------------------------------------------------------------------

namespace {

// R supplies both the request to create and the ResponseObject the callback receives. As with
// GetRetweetInfo, null means that nothing was sent and no callback will come.
template <class R>
std::shared_ptr<R> SendWithoutPost(std::function<void(const std::shared_ptr<typename R::ResponseObject>&)> callback) {
  auto request = Game::APIManager::instance().CreateRequest<R>();
  if (!request) return nullptr;
  request->Send(
      [callback = std::move(callback)](const std::shared_ptr<typename R::ResponseObject>& response) {
        if (callback) callback(response);
      },
      nullptr);
  return request;
}

}  // namespace

std::shared_ptr<CampaignVotingInfoRequest> CampaignVotingInfoRequest::GetVotingInfo(
    std::function<void(const std::shared_ptr<ResponseObject>&)> callback) {
  return SendWithoutPost<CampaignVotingInfoRequest>(std::move(callback));
}

std::shared_ptr<CampaignVotingRegisterRequest> CampaignVotingRegisterRequest::GetVotingRegister(
    std::function<void(const std::shared_ptr<ResponseObject>&)> callback) {
  return SendWithoutPost<CampaignVotingRegisterRequest>(std::move(callback));
}

}  // namespace Velmo::API

// The same list drives the extern line in the header and this one, so a pair added there is picked
// up in both places.
VELMO_CAMPAIGN_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
