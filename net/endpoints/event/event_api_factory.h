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
// Null when the app layer makes no request (no player id or session).
#pragma once

#include <cstdint>
#include <memory>

#include "app/api/appli_api_manager.h"
#include "net/endpoints/event/event_kind_requests.h"

namespace Velmo::API {

class EventAPIFactory {
 public:
  template <class T>
  static std::shared_ptr<T> CreateRequest(std::int32_t eventId) {
    const Logic::EventType kind = KindOf(eventId);
    if constexpr (EventKindClasses<T>::kListed) {
      if (kind != Logic::EventType::None) {
        App::AppliAPIManager::PreSettingCreateRequest();
        return EventKindClasses<T>::Create(kind);
      }
    }
    return App::AppliAPIManager::CreateRequest<T>();
  }

  // The event's kind from the schedule; None without a row or for a type
  // that names no kind.
  static Logic::EventType KindOf(std::int32_t eventId);
};

}  // namespace Velmo::API
