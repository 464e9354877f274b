/*
 * Carries event answers into the player's stored data, in steps that the request handlers combine.
 * The composite steps run the base merge first and then write the player tables the answer brings.
 * KeepWorkResult does not run the base merge itself, so its caller must, as WorkResult does. The
 * guild functions supply the two sides of a guild merge: a pointer into the stored data and a
 * separate record taken from the answer.
 */
#include "net/endpoints/event/event_merges.h"

#include "net/endpoints/event/event_play_records.h"
#include "net/endpoints/work/work_play_keeper.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API::EventMerge {

using Player::UserData;
namespace Merge = Player::ListExtensions;

// An answer without event state changes nothing, so callers need not test for it.
void BaseMerge(const EventAPIRequestResponseObject& response) {
  if (response.Event) UserData::UpdateEvent(response.Event.get());
}

void ClearEventWorkPlay() {
  if (IWorkPlayKeeper* keeper = WorkPlayKeeper::EventKeeper()) keeper->ClearPlay();
}

void KeepWorkResult(const EventAPIRequestResponseObject& response, const WorkResponseUser& user) {
  // The tables are copied: the result page applies them later, whatever
  // becomes of the answer. The settings record is written by the pages.
  if (IWorkPlayKeeper* keeper = WorkPlayKeeper::EventKeeper()) {
    // Absent extra points or rewards are handed over as empty records, not skipped.
    keeper->KeepAnswer(user, response.Extra.value_or(Extra{}));
    keeper->KeepReward(response.Reward.value_or(std::vector<Logic::Reward>{}));
  }
  // From here on the merge runs even when there is no keeper.
  SetPointStocks(user);
  UserData::UpdateCurrency(user.Currency);
  // Event items are merged by id and kept at number 0.
  Merge::Update(UserData::Item(), user.Item);
  Merge::Update(UserData::Memory().Story.Chara, user.Memory.Story.Chara);
}

void BaseThenClearWorkPlay(const EventAPIRequestResponseObject& response) {
  BaseMerge(response);
  ClearEventWorkPlay();
}

void BaseThenReward(const EventRewardResponse& response) {
  BaseMerge(response);
  response.User.UpdateToUserData();
}

void LessonResult(const EventLessonResultResponse& response) {
  BaseMerge(response);
  const EventLessonUser& user = response.User;
  Merge::Update(UserData::Chara(), user.Chara);
  Merge::Update(UserData::Lesson().Status, user.Lesson.Status);
  Merge::Update(UserData::Memory().Story.Chara, user.Memory.Story.Chara);
  UserData::set_experience(user.experience);
  SetPointStocks(user);
  // The inherited reward update knows nothing of the fields this record adds, which is why they
  // are written one by one above.
  user.UpdateToUserData();
}

void WorkResult(const EventWorkResultResponse& response) {
  BaseMerge(response);
  KeepWorkResult(response, response.User);
}

// The values are set, not added: a stored stock of 30 and an answer of 12 give 12. The definition
// stays in this file, so a further record type needs its own instantiation below.
template <class U>
void SetPointStocks(const U& user) {
  UserData::set_lpStock(user.lpStock);
  UserData::set_lpRecoveryAt(user.lpRecoveryAt);
  UserData::set_apStock(user.apStock);
  UserData::set_apRecoveryAt(user.apRecoveryAt);
}

// For answers that carry no lp fields; the stored lp stock and recovery time stay untouched.
template <class U>
void SetActivityPoints(const U& user) {
  UserData::set_apStock(user.apStock);
  UserData::set_apRecoveryAt(user.apRecoveryAt);
}

template void SetPointStocks(const WorkResponseUser&);
template void SetPointStocks(const EventPointStockUser&);
template void SetPointStocks(const EventLessonStartUser&);
template void SetPointStocks(const EventLessonUser&);
template void SetPointStocks(const EventRehearsalUser&);
template void SetActivityPoints(const EventActivityPointUser&);

// The pointer leads into the stored data itself, so what a merge writes through it is kept at
// once; callers must test for null.
Logic::EventGuild* StoredGuild(std::int32_t eventId) {
  if (Logic::EventMasterRules::Get().GetType(eventId) != Logic::EventType::Tvr) return nullptr;
  return &UserData::Event().Tvr.Guild;
}

// Returned by value, so the merge may move lists out of it while the answer stays whole for its
// other readers.
Logic::EventGuild IncomingGuild(const EventAPIRequestResponseObject& response, std::int32_t eventId) {
  return response.Event ? response.Event->GetGuild(eventId) : Logic::EventGuild();
}

}  // namespace Velmo::API::EventMerge
