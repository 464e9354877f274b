// The base of every event request: its post record carries the event id,
// and its answer may carry the player's event state, which is merged module
// by module into the store before the success callback runs (unless the
// endpoint replaces the merge).
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/endpoints/response_base.h"
#include "player/event/event_state.h"
#include "player/store/user_data.h"

namespace Velmo::API {

struct EventAPIRequestPostObject {
  virtual ~EventAPIRequestPostObject() = default;
  std::int32_t eventId = 0;
};
BOOST_DESCRIBE_STRUCT(EventAPIRequestPostObject, (), (eventId))

struct EventAPIRequestResponseObject : ResponseBase {
  // None when the answer has no "Event".
  std::shared_ptr<Logic::Event> Event;
};
BOOST_DESCRIBE_STRUCT(EventAPIRequestResponseObject, (ResponseBase), (Event))

template <class POST, class RES>
requires std::derived_from<POST, EventAPIRequestPostObject> && std::derived_from<RES, EventAPIRequestResponseObject> &&
    std::default_initializable<RES>
class EventAPIRequestBase : public Networking::API::JsonAPIRequest<POST, RES> {
 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<RES>& response) override {
    if (response && response->Event) Player::UserData::UpdateEvent(response->Event.get());
  }
};

// The common event requests whose post record is the bare event id and
// whose answer is the bare event state.
class EventAPIRequest : public EventAPIRequestBase<EventAPIRequestPostObject, EventAPIRequestResponseObject> {
 public:
  using PostObject = EventAPIRequestPostObject;
  using ResponseObject = EventAPIRequestResponseObject;
};

}  // namespace Velmo::API
