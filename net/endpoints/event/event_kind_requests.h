// The event endpoints of each kind: Event{K}{N}Request derives from its
// common class Event{N}Request and differs from it only in its name, and so
// in its path ("event/tvr/work/end"). Expanded from event_request_list.h;
// pages never name them, they ask `EventAPIFactory` for the common class.
#pragma once

#include <memory>

#include "net/endpoints/event/event_ranking_story_requests.h"
#include "net/endpoints/event/event_request_list.h"
#include "player/event/event_master_rules.h"

namespace Velmo::API {

#define VELMO_EVENT_DECLARE_KIND(K, N) \
  class Event##K##N##Request : public Event##N##Request {};
#define VELMO_EVENT_DECLARE_KINDS_OF(N, KINDS) KINDS(VELMO_EVENT_DECLARE_KIND, N)
VELMO_EVENT_REQUEST_NAMES(VELMO_EVENT_DECLARE_KINDS_OF)
#undef VELMO_EVENT_DECLARE_KINDS_OF
#undef VELMO_EVENT_DECLARE_KIND

// Which classes have kind classes: exactly the common classes of the list
// (a class derived from one does not count). `Create` makes the kind's
// class through the API manager; none for a kind outside 1 to 8, or when
// the API manager makes no request (no player id or session).
template <class T>
struct EventKindClasses {
  static constexpr bool kListed = false;
};

#define VELMO_EVENT_DECLARE_TABLE_ENTRY(N, KINDS) \
  template <> \
  struct EventKindClasses<Event##N##Request> { \
    static constexpr bool kListed = true; \
    static std::shared_ptr<Event##N##Request> Create(Logic::EventType kind); \
  };
VELMO_EVENT_REQUEST_NAMES(VELMO_EVENT_DECLARE_TABLE_ENTRY)
#undef VELMO_EVENT_DECLARE_TABLE_ENTRY

}  // namespace Velmo::API
