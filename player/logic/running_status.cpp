#include "player/logic/running_status.h"

#include "player/event/event_master_rules.h"
#include "player/logic/player_state_view.h"
#include "player/logic/rule_hooks.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

// Every running record is compared, not only the first one: with a running
// record for deck 1 listed before one for deck 2, a lesson does run for
// deck 2.
bool RunsFor(std::int32_t status, std::int32_t recordDeckNo, std::int32_t deckNo) {
  return status >= 1 && (deckNo == 0 || recordDeckNo == deckNo);
}

bool AnyWorkRunsFor(const BaseWork& work, std::int32_t deckNo) {
  for (const BaseWorkStatus* record : work.StatusList()) {
    if (RunsFor(record->status, record->deckNo, deckNo)) return true;
  }
  return false;
}

}  // namespace

bool IsValidLessonStatus(std::int32_t deckNo) {
  if (RuleHooks::HasAnyTutorialStep()) return false;
  for (const Player::UserLessonStatus& record : Player::UserData::Lesson().Status) {
    if (RunsFor(record.status, record.deckNo, deckNo)) return true;
  }
  return false;
}

const Player::UserLessonStatus* GetLessonStatus() {
  for (const Player::UserLessonStatus& record : Player::UserData::Lesson().Status) {
    if (record.status > 0) return &record;
  }
  return nullptr;
}

bool IsValidWorkStatus(std::int32_t eventId, bool isEncore, std::int32_t deckNo) {
  if (RuleHooks::HasAnyTutorialStep()) return false;
  return AnyWorkRunsFor(ChosenWork(eventId, isEncore), deckNo);
}

const BaseWorkStatus* GetWorkStatus(std::int32_t eventId, bool isEncore) {
  return ChosenWork(eventId, isEncore).GetStatus();
}

bool HasAnyValidWorkStatus(std::int32_t deckNo) {
  if (IsValidWorkStatus(0, false, deckNo)) return true;
  const IEventMasterRules& events = EventMasterRules::Get();
  for (std::int32_t eventId : events.GetPlayableEventIdList()) {
    if (events.IsSpecialWork(eventId)) continue;
    if (IsValidWorkStatus(eventId, true, deckNo) || IsValidWorkStatus(eventId, false, deckNo)) return true;
  }
  return false;
}

bool HasAnyValidSpecialWorkStatus() {
  const IEventMasterRules& events = EventMasterRules::Get();
  for (std::int32_t eventId : events.GetPlayableEventIdList()) {
    if (!events.IsSpecialWork(eventId)) continue;
    if (IsValidWorkStatus(eventId, true, 0) || IsValidWorkStatus(eventId, false, 0)) return true;
  }
  return false;
}

}  // namespace Velmo::Logic
