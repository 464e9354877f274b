/*
 * Chains two event requests and reports their end through one callback. The second request depends
 * on the status held after the first is answered, so they cannot run side by side.
 */
#include "pages/cards/deck/deck_event_fetch.h"

#include <memory>
#include <utility>

#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Cards {

namespace {

using Done = std::shared_ptr<std::function<void()>>;

// Sends one of the event's bare requests; `next` runs after its answer, the
// fetch's end after a refusal.
template <class Request>
void Send(std::int32_t eventId, const Done& done, std::function<void()> next) {
  // Without a request no answer would ever come, so the fetch is ended here directly.
  auto request = API::EventAPIFactory::CreateRequest<Request>(eventId);
  if (!request) return (*done)();
  API::EventBarePost post;
  post.eventId = eventId;
  request->SetData(post);
  request->Send([next = std::move(next)](const auto&) { next(); },
                [done](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) { (*done)(); });
}

}  // namespace

void FetchSpecialWorkEvent(std::int32_t eventId, std::function<void()> done) {
  if (eventId < 1) {
    if (done) done();
    return;
  }
  // Shared because the success and failure handlers of both requests hold it; the wrapper also
  // tolerates an empty callback.
  auto finish = std::make_shared<std::function<void()>>([done = std::move(done)] {
    if (done) done();
  });
  Send<API::EventStatusRequest>(eventId, finish, [eventId, finish] {
    // Read inside the answer handler, so it sees the state after the status request.
    if (!Player::UserData::Event().HasStatus(eventId, Logic::EventStatus::Joined)) return (*finish)();
    Send<API::EventDeckContentRequest>(eventId, finish, [finish] { (*finish)(); });
  });
}

}  // namespace Velmo::Pages::Cards
