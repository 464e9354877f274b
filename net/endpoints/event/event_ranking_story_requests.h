// The common ranking and event story endpoints. The rankings arrive in the
// answer's event state: the base merge keeps the player's own scores, the
// guild rankings replace the stored guild ranking list of a Tvr event.
#pragma once

#include <cstdint>

#include "net/endpoints/event/event_guild_requests.h"

namespace Velmo::API {

// `page` is the rank range chosen; `scheduleId` the ranking schedule of a
// personal Ssp ranking, 0 where the page has none.
VELMO_EVENT_POST(EventRankingContentRangePost, (std::int32_t page = 0; std::int32_t scheduleId = 0;),
                 (page, scheduleId))
VELMO_EVENT_POST(EventRankingGuildContentRangePost, (std::int32_t page = 0;), (page))
// `id` is the master id of the event story unlocked with a ticket.
VELMO_EVENT_POST(EventMemoryStoryUnlockPost, (std::int32_t id = 0;), (id))

// The record pairs of this area, built in event_ranking_story_requests.cpp.
#define VELMO_EVENT_RANKING_STORY_RECORDS(X) \
  X(EventRankingContentRangePost, EventBareResponse) \
  X(EventRankingGuildContentRangePost, EventBareResponse) \
  X(MemoryStoryStartPostObject, EventBareResponse) \
  X(MemoryStoryEndPostObject, EventBareResponse) \
  X(EventMemoryStoryUnlockPost, EventRewardResponse)
}  // namespace Velmo::API

VELMO_EVENT_RANKING_STORY_RECORDS(VELMO_EVENT_RECORDS_EXTERN)

namespace Velmo::API {

namespace GuildMerge {
template <class Post>
void Ranking(Guild& stored, Guild&& incoming, const Post&);
}  // namespace GuildMerge

VELMO_EVENT_REQUEST(EventRankingContentMineRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventRankingContentRangeRequest, EventRankingContentRangePost, EventBareResponse)
class EventRankingGuildContentMineRequest
    : public EventGuildRequestBase<EventBarePost, &GuildMerge::Ranking<EventBarePost>> {};
class EventRankingGuildContentRangeRequest
    : public EventGuildRequestBase<EventRankingGuildContentRangePost,
                                   &GuildMerge::Ranking<EventRankingGuildContentRangePost>> {};

VELMO_EVENT_REQUEST_MERGE(EventMemoryStoryInfoRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventMemoryStoryStartRequest, MemoryStoryStartPostObject, EventBareResponse)
VELMO_EVENT_REQUEST(EventMemoryStoryEndRequest, MemoryStoryEndPostObject, EventBareResponse)
class EventMemoryStoryUnlockRequest : public EventRewardRequestBase<EventMemoryStoryUnlockPost> {};
VELMO_EVENT_REQUEST(EventMemoryStoryUnlockEndingRequest, EventBarePost, EventBareResponse)

}  // namespace Velmo::API
