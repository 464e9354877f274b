/*
 * Groups claimed rows into batches and posts them one at a time. One heap-held Chain carries the
 * state of a run, kept alive by the callbacks of the request in flight. SendNext posts the batch
 * at `next`, Send hooks up the callbacks, and Received collects the rewards, moves `next` on and
 * calls SendNext again until no batch is left.
 */
#include "pages/mission/list/mission_claims.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "net/endpoints/campaign/campaign_requests.h"
#include "net/endpoints/challenge/challenge_requests.h"

namespace Velmo::Pages::Mission {

namespace {

using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;

API::ChallengeType NetType(EnumList::ChallengeType type) { return static_cast<API::ChallengeType>(type); }

struct Chain {
  std::vector<ClaimBatch> batches;
  // Index of the batch in flight; it moves on only after a success.
  std::size_t next = 0;
  bool campaigns = false;
  std::vector<Logic::Reward> rewards;
  ClaimDone done;
  ClaimFailed failed;
};

void SendNext(const std::shared_ptr<Chain>& chain);

template <class Response>
void Received(const std::shared_ptr<Chain>& chain, const std::shared_ptr<Response>& response) {
  // A success without a reward list still counts, so the chain goes on to the next batch.
  if (response && response->Reward)
    chain->rewards.insert(chain->rewards.end(), response->Reward->begin(), response->Reward->end());
  ++chain->next;
  SendNext(chain);
}

template <class Request, class Post>
void Send(const std::shared_ptr<Chain>& chain, const Post& post) {
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  // No request object ends the chain just as a failed request does.
  if (!request) {
    if (chain->failed) chain->failed();
    return;
  }
  request->SetData(post);
  request->Send([chain](const auto& response) { Received(chain, response); },
                [chain](IAPIRequest&, const APIErrorResponseData&) {
                  if (chain->failed) chain->failed();
                });
}

void SendNext(const std::shared_ptr<Chain>& chain) {
  if (chain->next >= chain->batches.size()) {
    // The rewards are moved out, so this has to stay the last use of the chain.
    if (chain->done) chain->done(std::move(chain->rewards));
    return;
  }
  const ClaimBatch& batch = chain->batches[chain->next];
  if (chain->campaigns) {
    API::CampaignChallengeReceivePost post;
    post.challengeDetailIds = batch.detailIds;
    post.campaignId = batch.ownerId;
    Send<API::CampaignChallengeReceiveRequest>(chain, post);
    return;
  }
  API::ChallengeReceivePost post;
  post.challengeType = API::ChallengeTypeName(NetType(batch.type));
  post.challengeDetailIds = batch.detailIds;
  post.eventId = batch.ownerId;
  Send<API::ChallengeReceiveRequest>(chain, post);
}

}  // namespace

std::vector<ClaimBatch> ClaimBatches(const std::vector<ItemParam>& rows, bool campaigns) {
  std::vector<ClaimBatch> batches;
  for (const ItemParam& row : rows) {
    // Label rows have no mission; in campaign mode a row without a campaign id has no batch to
    // join.
    if (!row.challenge || (campaigns && row.campaignId == 0)) continue;
    const std::int32_t owner = campaigns ? row.campaignId : row.challenge->eventId;
    // Event ids 5, 0, 5 give two batches: 5 with two detail ids, then 0 with one.
    auto batch =
        std::find_if(batches.begin(), batches.end(), [owner](const ClaimBatch& b) { return b.ownerId == owner; });
    if (batch == batches.end()) {
      // A batch's type is that of its first mission.
      batches.push_back(ClaimBatch{owner, row.challenge->type, {}});
      // push_back may move the vector's storage, so the iterator is taken anew.
      batch = std::prev(batches.end());
    }
    batch->detailIds.push_back(row.challenge->detailId);
  }
  return batches;
}

void SendClaims(std::vector<ClaimBatch> batches, bool campaigns, ClaimDone done, ClaimFailed failed) {
  auto chain = std::make_shared<Chain>();
  chain->batches = std::move(batches);
  chain->campaigns = campaigns;
  chain->done = std::move(done);
  chain->failed = std::move(failed);
  SendNext(chain);
}

}  // namespace Velmo::Pages::Mission
