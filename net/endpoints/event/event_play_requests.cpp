/*
 * Handles the answers of play endpoints that bring player tables besides the event state. Apart
 * from the event info answer, which replaces the stored state, the handlers run the base merge and
 * then write the tables their answer has. A null answer changes nothing. Stocks and experience are
 * overwritten with the answer's values, while items, cards, characters and lesson statuses go
 * through the list merge.
 */
#include "net/endpoints/event/event_play_requests.h"

#include "net/endpoints/event/event_merges.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Engine::HttpHeaderMap;
using Player::UserData;
namespace Merge = Player::ListExtensions;
using namespace EventMerge;

void EventInfoRequest::OnReceived(const HttpHeaderMap&, const std::shared_ptr<EventInfoResponse>& response) {
  if (!response) return;
  // The whole state is replaced: modules the answer leaves out are gone.
  if (response->Event) UserData::set_Event(*response->Event);
  // Independent of the event state: rewards are applied even when the answer carries no `Event`.
  if (response->User) response->User->UpdateToUserData();
}

void EventRecoveryPointItemRequest::OnReceived(const HttpHeaderMap&,
                                               const std::shared_ptr<EventRecoveryPointItemResponse>& response) {
  if (!response) return;
  BaseMerge(*response);
  // No item here: the event's items live in the event state.
  SetPointStocks(response->User);
}

// This answer has no stocks or experience, so only items, cards and currencies follow the base
// merge.
void EventGiftAppendRequest::OnReceived(const HttpHeaderMap&,
                                        const std::shared_ptr<EventGiftAppendResponse>& response) {
  if (!response) return;
  BaseMerge(*response);
  Merge::Update(UserData::Item(), response->User.Item);
  Merge::Update(UserData::Card(), response->User.Card);
  UserData::UpdateCurrency(response->User.Currency);
}

void EventRehearsalExecuteRequest::OnReceived(const HttpHeaderMap&,
                                              const std::shared_ptr<EventRehearsalExecuteResponse>& response) {
  if (!response) return;
  BaseMerge(*response);
  const EventRehearsalUser& user = response->User;
  Merge::Update(UserData::Chara(), user.Chara);
  UserData::set_experience(user.experience);
  SetPointStocks(user);
  // Covers only the reward tables of the base record; characters, experience and stocks belong to
  // the derived one and need the lines above.
  user.UpdateToUserData();
}

void EventLessonStartRequest::OnReceived(const HttpHeaderMap&,
                                         const std::shared_ptr<EventLessonStartResponse>& response) {
  if (!response) return;
  BaseMerge(*response);
  // Only the statuses under `User` are stored; the answer's top-level `Lesson` is left for whoever
  // reads the answer.
  Merge::Update(UserData::Lesson().Status, response->User.Lesson.Status);
  SetPointStocks(response->User);
}

void EventWorkStartRequest::OnReceived(const HttpHeaderMap&,
                                       const std::shared_ptr<EventActivityPointResponse>& response) {
  if (!response) return;
  BaseMerge(*response);
  // The answer holds ap alone, so SetPointStocks would not compile for it.
  SetActivityPoints(response->User);
}
// Shares its answer record with the work start and merges it the same way; a change to one usually
// concerns the other.
void EventEncoreStartRequest::OnReceived(const HttpHeaderMap&,
                                         const std::shared_ptr<EventActivityPointResponse>& response) {
  if (!response) return;
  BaseMerge(*response);
  SetActivityPoints(response->User);
}

}  // namespace Velmo::API
