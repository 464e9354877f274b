// Merge steps that several event endpoints share.
#pragma once

#include <cstdint>
#include <memory>

#include "net/endpoints/event/event_shared_records.h"
#include "net/endpoints/event_api_request.h"
#include "player/event/event_records.h"

namespace Velmo::API {
struct EventRewardResponse;
struct EventLessonResultResponse;
struct EventWorkResultResponse;
}  // namespace Velmo::API

namespace Velmo::API::EventMerge {

// The base merge: the answer's event state, module by module.
void BaseMerge(const EventAPIRequestResponseObject& response);

// Entering an event or retiring its work: the saved event work play is
// reset and the settings record written.
void ClearEventWorkPlay();

// A work or encore result: the saved event work play keeps a copy of the
// answer's tables, its extra points and its rewards for the result page,
// then the points, currencies, items and character stories are merged.
void KeepWorkResult(const EventAPIRequestResponseObject& response, const WorkResponseUser& user);

// The base merge, then the saved event work play cleared.
void BaseThenClearWorkPlay(const EventAPIRequestResponseObject& response);
// The base merge, then the reward tables.
void BaseThenReward(const EventRewardResponse& response);
// The base merge, then the characters, lesson statuses, character stories,
// experience, stocks and reward tables of a lesson result.
void LessonResult(const EventLessonResultResponse& response);
// The base merge, then the work result.
void WorkResult(const EventWorkResultResponse& response);

// The point stocks and their recovery times.
template <class U>
void SetPointStocks(const U& user);
template <class U>
void SetActivityPoints(const U& user);

// The guild record of the stored event state that a guild answer for this
// event writes into: the Tvr module's guild for a Tvr event, none for an
// event of any other kind (nothing stored changes then).
Logic::EventGuild* StoredGuild(std::int32_t eventId);
// The same record of the answer's event state; an empty one for an event
// that is not Tvr.
Logic::EventGuild IncomingGuild(const EventAPIRequestResponseObject& response, std::int32_t eventId);

// The event id of the post a request sent; 0 when it sent none.
template <class Post>
std::int32_t EventIdOf(const std::shared_ptr<Post>& post) {
  return post ? post->eventId : 0;
}

}  // namespace Velmo::API::EventMerge
