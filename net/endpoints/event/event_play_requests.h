// The common endpoints of event play. Pages get them (or their event
// kind's class) from `EventAPIFactory`; the merges are in
// event_play_requests.cpp.
#pragma once

#include "net/endpoints/event/event_play_records.h"
#include "net/endpoints/event/event_request_macros.h"

namespace Velmo::API {

using EventBarePost = EventAPIRequestPostObject;
using EventBareResponse = EventAPIRequestResponseObject;

// The record pairs of this area, built in event_play_requests.cpp.
#define VELMO_EVENT_PLAY_RECORDS(X) \
  X(EventBarePost, EventInfoResponse) \
  X(EventBarePost, EventBareResponse) \
  X(EventDeckSavePost, EventBareResponse) \
  X(EventRecoveryPointItemPost, EventRecoveryPointItemResponse) \
  X(EventChallengeReceivePost, EventRewardResponse) \
  X(EventChallengeBoardReceivePost, EventRewardResponse) \
  X(EventCenterChoicePost, EventBareResponse) \
  X(EventGiftAppendPost, EventGiftAppendResponse) \
  X(EventRehearsalExecutePost, EventRehearsalExecuteResponse) \
  X(EventRouletteExecutePost, EventRewardResponse) \
  X(EventBarePost, EventRewardResponse)
#define VELMO_EVENT_PLAY_RECORDS_2(X) \
  X(EventLessonStartPost, EventLessonStartResponse) \
  X(EventLessonEndPost, EventLessonResultResponse) \
  X(EventLessonSkipPost, EventLessonResultResponse) \
  X(EventWorkStartPost, EventActivityPointResponse) \
  X(WorkEndPostObject, EventWorkResultResponse) \
  X(EventWorkSkipPost, EventWorkResultResponse) \
  X(EventEncoreStartPost, EventActivityPointResponse) \
  X(EventEncoreSkipPost, EventWorkResultResponse)
}  // namespace Velmo::API

VELMO_EVENT_PLAY_RECORDS(VELMO_EVENT_RECORDS_EXTERN)
VELMO_EVENT_PLAY_RECORDS_2(VELMO_EVENT_RECORDS_EXTERN)

namespace Velmo::API {

// Entry, state and rewards.
VELMO_EVENT_REQUEST_MERGE(EventInfoRequest, EventBarePost, EventInfoResponse)
VELMO_EVENT_REQUEST_MERGE(EventStartRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventEndRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventStatusRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventItemGetRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventDeckContentRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventDeckSaveRequest, EventDeckSavePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventShopItemInfoRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST_MERGE(EventRecoveryPointItemRequest, EventRecoveryPointItemPost, EventRecoveryPointItemResponse)
VELMO_EVENT_REQUEST(EventChallengeInfoRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST_MERGE(EventChallengeReceiveRequest, EventChallengeReceivePost, EventRewardResponse)
VELMO_EVENT_REQUEST_MERGE(EventChallengeBoardReceiveRequest, EventChallengeBoardReceivePost, EventRewardResponse)
VELMO_EVENT_REQUEST(EventCenterChoiceRequest, EventCenterChoicePost, EventBareResponse)
VELMO_EVENT_REQUEST_MERGE(EventGiftAppendRequest, EventGiftAppendPost, EventGiftAppendResponse)
VELMO_EVENT_REQUEST_MERGE(EventRehearsalExecuteRequest, EventRehearsalExecutePost, EventRehearsalExecuteResponse)
VELMO_EVENT_REQUEST_MERGE(EventRouletteExecuteRequest, EventRouletteExecutePost, EventRewardResponse)

// The shop buy is declared over the bare post; the shop hands it an
// `EventShopItemBuyPost`, which `SetData` keeps and writes whole, so the
// body carries the item and the number as well.
class EventShopItemBuyRequest : public EventAPIRequestBase<EventBarePost, EventRewardResponse> {
 public:
  using PostObject = EventShopItemBuyPost;
  using ResponseObject = EventRewardResponse;

 protected:
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<EventRewardResponse>& response) override;
};

// The Mcp class of the board reward receipt; it is also the common class of
// its own kind classes.
class EventMcpChallengeBoardReceiveRequest : public EventChallengeBoardReceiveRequest {};

// Lessons, works and encores.
VELMO_EVENT_REQUEST_MERGE(EventLessonStartRequest, EventLessonStartPost, EventLessonStartResponse)
VELMO_EVENT_REQUEST_MERGE(EventLessonEndRequest, EventLessonEndPost, EventLessonResultResponse)
VELMO_EVENT_REQUEST_MERGE(EventLessonSkipRequest, EventLessonSkipPost, EventLessonResultResponse)
VELMO_EVENT_REQUEST_MERGE(EventWorkStartRequest, EventWorkStartPost, EventActivityPointResponse)
VELMO_EVENT_REQUEST_MERGE(EventWorkEndRequest, WorkEndPostObject, EventWorkResultResponse)
VELMO_EVENT_REQUEST_MERGE(EventWorkSkipRequest, EventWorkSkipPost, EventWorkResultResponse)
VELMO_EVENT_REQUEST_MERGE(EventWorkRetireRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST_MERGE(EventEncoreStartRequest, EventEncoreStartPost, EventActivityPointResponse)
// Merges as the work end; only its path differs.
class EventEncoreEndRequest : public EventWorkEndRequest {};
VELMO_EVENT_REQUEST_MERGE(EventEncoreSkipRequest, EventEncoreSkipPost, EventWorkResultResponse)
VELMO_EVENT_REQUEST_MERGE(EventEncoreRetireRequest, EventBarePost, EventBareResponse)

}  // namespace Velmo::API
