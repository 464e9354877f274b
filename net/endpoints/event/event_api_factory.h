// How pages create event requests: they name the common class and give the
// event id; the factory looks the event's kind up in the event schedule
// and makes that kind's class, typed as the common class, so the request
// posts to the kind's path ("event/tvr/work/end"). An event of no kind, a
// kind class asked for by name, or any other request type is made as it is
// ("event/work/end", "deck/profile").
//
//   auto request = EventAPIFactory::CreateRequest<EventWorkEndRequest>(eventId);
//   WorkEndPostObject post;
//   post.eventId = eventId;           // the same id, set by the caller
//   request->SetData(post);
//   request->Send(onSuccess, onError);
//
// Null when there is no player id or session. The request is prepared as
// every request of the app is (the API manager's request preparer).
#pragma once

#include <cstdint>
#include <memory>

#include "net/endpoints/event/event_kind_requests.h"
#include "net/game/api_manager.h"

namespace Velmo::API {

class EventAPIFactory {
 public:
  template <class T>
  static std::shared_ptr<T> CreateRequest(std::int32_t eventId) {
    const Logic::EventType kind = KindOf(eventId);
    Game::APIManager& api = Game::APIManager::instance();
    api.PrepareRequest();
    if constexpr (EventKindClasses<T>::kListed) {
      if (kind != Logic::EventType::None) return EventKindClasses<T>::Create(kind);
    }
    return api.CreateRequest<T>();
  }

  // The event's kind from the schedule; None without a row or for a type
  // that names no kind.
  static Logic::EventType KindOf(std::int32_t eventId);
};

}  // namespace Velmo::API
