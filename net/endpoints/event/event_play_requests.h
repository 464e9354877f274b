// The common endpoints of event play. Pages get them (or their event
// kind's class) from `EventAPIFactory`; the merges are in
// event_play_requests.cpp.
#pragma once

#include "net/endpoints/event/event_merges.h"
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

// Endpoints that share a merge, over posts of their own.

// The base merge, then the reward tables.
template <class Post>
class EventRewardRequestBase : public EventAPIRequestBase<Post, EventRewardResponse> {
 public:
  using PostObject = Post;
  using ResponseObject = EventRewardResponse;

 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<EventRewardResponse>& response) override {
    if (response) EventMerge::BaseThenReward(*response);
  }
};

// The base merge, then the lesson result.
template <class Post>
class EventLessonResultRequestBase : public EventAPIRequestBase<Post, EventLessonResultResponse> {
 public:
  using PostObject = Post;
  using ResponseObject = EventLessonResultResponse;

 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<EventLessonResultResponse>& response) override {
    if (response) EventMerge::LessonResult(*response);
  }
};

// The base merge, then the work result kept as the saved event work play.
template <class Post>
class EventWorkResultRequestBase : public EventAPIRequestBase<Post, EventWorkResultResponse> {
 public:
  using PostObject = Post;
  using ResponseObject = EventWorkResultResponse;

 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<EventWorkResultResponse>& response) override {
    if (response) EventMerge::WorkResult(*response);
  }
};

// The base merge, then the saved event work play cleared.
class EventWorkPlayClearingRequest : public EventAPIRequest {
 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<EventBareResponse>& response) override {
    if (response) EventMerge::BaseThenClearWorkPlay(*response);
  }
};

// Entry, state and rewards.
VELMO_EVENT_REQUEST_MERGE(EventInfoRequest, EventBarePost, EventInfoResponse)
class EventStartRequest : public EventWorkPlayClearingRequest {};
VELMO_EVENT_REQUEST(EventEndRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventStatusRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventItemGetRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventDeckContentRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventDeckSaveRequest, EventDeckSavePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventShopItemInfoRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST_MERGE(EventRecoveryPointItemRequest, EventRecoveryPointItemPost, EventRecoveryPointItemResponse)
VELMO_EVENT_REQUEST(EventChallengeInfoRequest, EventBarePost, EventBareResponse)
class EventChallengeReceiveRequest : public EventRewardRequestBase<EventChallengeReceivePost> {};
class EventChallengeBoardReceiveRequest : public EventRewardRequestBase<EventChallengeBoardReceivePost> {};
VELMO_EVENT_REQUEST(EventCenterChoiceRequest, EventCenterChoicePost, EventBareResponse)
VELMO_EVENT_REQUEST_MERGE(EventGiftAppendRequest, EventGiftAppendPost, EventGiftAppendResponse)
VELMO_EVENT_REQUEST_MERGE(EventRehearsalExecuteRequest, EventRehearsalExecutePost, EventRehearsalExecuteResponse)
class EventRouletteExecuteRequest : public EventRewardRequestBase<EventRouletteExecutePost> {};

// The shop buy is declared over the bare post; the shop hands it an
// `EventShopItemBuyPost`, which `SetData` keeps and writes whole, so the
// body carries the item and the number as well.
class EventShopItemBuyRequest : public EventRewardRequestBase<EventBarePost> {
 public:
  using PostObject = EventShopItemBuyPost;
};

// The Mcp class of the board reward receipt; it is also the common class of
// its own kind classes.
class EventMcpChallengeBoardReceiveRequest : public EventChallengeBoardReceiveRequest {};

// Lessons, works and encores.
VELMO_EVENT_REQUEST_MERGE(EventLessonStartRequest, EventLessonStartPost, EventLessonStartResponse)
class EventLessonEndRequest : public EventLessonResultRequestBase<EventLessonEndPost> {};
class EventLessonSkipRequest : public EventLessonResultRequestBase<EventLessonSkipPost> {};
VELMO_EVENT_REQUEST_MERGE(EventWorkStartRequest, EventWorkStartPost, EventActivityPointResponse)
class EventWorkEndRequest : public EventWorkResultRequestBase<WorkEndPostObject> {};
class EventWorkSkipRequest : public EventWorkResultRequestBase<EventWorkSkipPost> {};
class EventWorkRetireRequest : public EventWorkPlayClearingRequest {};
VELMO_EVENT_REQUEST_MERGE(EventEncoreStartRequest, EventEncoreStartPost, EventActivityPointResponse)
// Merges as the work end; only its path differs.
class EventEncoreEndRequest : public EventWorkEndRequest {};
class EventEncoreSkipRequest : public EventWorkResultRequestBase<EventEncoreSkipPost> {};
class EventEncoreRetireRequest : public EventWorkPlayClearingRequest {};

}  // namespace Velmo::API
