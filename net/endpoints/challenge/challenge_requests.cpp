/*
 * Writes mission answers into the shared UserData store. The info merge prunes stale dailies
 * inside the answer, then replaces the stored player, event and campaign progress. Event progress
 * passes two lookups on the way: the answer's module must fit the slot it came in, and the store
 * must have a module for that kind. The claim merge updates rows in place instead, and passes
 * rewards and event state on last.
 */
#include "net/endpoints/challenge/challenge_requests.h"

#include "engine/core/console.h"
#include "framework/game/game_date_time.h"
#include "masterdata/lookups/time_lookups.h"
#include "player/event/event_master_rules.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;
namespace Merge = Player::ListExtensions;
using Merge::SortBy;

namespace {

// Edits the answer's own list, which is why MergeChallengeInfo takes its response non-const. A
// mission whose time does not parse is dropped as well.
void DropDailiesNotToday(std::vector<Player::UserChallengeDaily>& daily) {
  std::erase_if(daily,
                [](const Player::UserChallengeDaily& mission) { return !IsToday(mission.updatedCurrentStepAt); });
}

// The stored module of the event's kind; none for an event of no kind,
// whose missions are then dropped.
Logic::EventModule* StoredModuleOf(std::int32_t eventId) {
  // The slot is chosen by the event's kind alone. The pointer leads into the store, so writing
  // through it changes the player's state; callers test it for null first.
  return UserData::Event().ModuleOfKind(Logic::EventMasterRules::Get().GetType(eventId));
}

// The answer's modules that sit in the slot of their event's kind; one in
// another kind's slot is left out with a warning, never stored over a
// module of the wrong kind.
std::vector<Logic::EventModule*> ModulesInTheirSlots(Logic::Event& event) {
  // These point into the event passed in and are valid only while the response holds it.
  std::vector<Logic::EventModule*> modules;
  // The module is dereferenced at once, so each kind from 1 to 8 needs a slot in Event.
  for (std::int32_t kind = 1; kind <= 8; ++kind) {
    Logic::EventModule* module = event.ModuleOfKind(Logic::EventTypeOf(kind));
    const Logic::EventType of = Logic::EventMasterRules::Get().GetType(module->eventId);
    // An event of kind 5 found in slot 3 is skipped with the warning. An event of kind None passes
    // without one and is dropped later, when StoredModuleOf finds no module for it.
    if (of != Logic::EventType::None && of != Logic::EventTypeOf(kind)) {
      Engine::Console::Warning("event " + std::to_string(module->eventId) +
                               " arrived in the slot of another event kind; its missions are not stored");
      continue;
    }
    modules.push_back(module);
  }
  return modules;
}

}  // namespace

// Callers sort the stored record after writing it; sorting earlier would be undone by the
// assignment or merge.
void SortMissions(Player::UserChallengeAchieve& achieve) {
  SortBy(achieve.Beginner, &Player::UserChallengeBeginner::challengeBeginnerId);
  SortBy(achieve.Common, &Player::UserChallengeCommon::challengeCommonId);
  SortBy(achieve.Daily, &Player::UserChallengeDaily::challengeDailyId);
}

// A separate overload because the campaign's common missions are a record type of their own.
void SortMissions(Player::UserCampaignChallenge& campaign) {
  SortBy(campaign.Beginner, &Player::UserChallengeBeginner::challengeBeginnerId);
  SortBy(campaign.Common, &Player::UserCampaignChallengeCommon::challengeCommonId);
  SortBy(campaign.Daily, &Player::UserChallengeDaily::challengeDailyId);
}

// There is no default label, so a compiler can warn about a new enumerator left out; a value
// outside the enum ends as "None".
const char* ChallengeTypeName(ChallengeType type) {
  switch (type) {
    case ChallengeType::Common: return "Common";
    case ChallengeType::Daily: return "Daily";
    case ChallengeType::Beginner: return "Beginner";
    case ChallengeType::Board: return "Board";
    case ChallengeType::None: break;
  }
  return "None";
}

bool IsToday(const std::string& text) {
  const std::optional<Engine::DateTime> at = Engine::DateTime::Parse(text);
  if (!at) return false;
  // The game day, which turns at the reset hour, not at midnight: a
  // mission advanced at 3 o'clock belongs to the day before.
  const Engine::DateTime dayStart = MasterData::DateTimeUtil::LastResetDateTime();
  // Half-open range. If the last reset was at 05:00 on the 10th, 05:00 that day and 04:59 on the
  // 11th are today, while 05:00 on the 11th is not.
  return *at >= dayStart && *at < dayStart + Engine::TimeSpan::FromDays(1);
}

void MergeChallengeInfo(ChallengeInfoResponse& response) {
  DropDailiesNotToday(response.User.Challenge.Achieve.Daily);
  std::vector<Logic::EventModule*> modules;
  // Without an event the list stays empty, and the stored event missions keep their old progress.
  if (response.Event) modules = ModulesInTheirSlots(*response.Event);
  for (Logic::EventModule* module : modules) DropDailiesNotToday(module->User.Challenge.Achieve.Daily);

  Player::UserChallengeAchieve& achieve = UserData::Challenge().Achieve;
  // The whole record is replaced, so a mission missing from the answer disappears from the store.
  achieve = response.User.Challenge.Achieve;
  SortMissions(achieve);

  for (const Logic::EventModule* module : modules) {
    if (Logic::EventModule* stored = StoredModuleOf(module->eventId)) {
      stored->User.Challenge.Achieve = module->User.Challenge.Achieve;
    }
  }
  for (const Logic::EventModule* module : modules) {
    if (Logic::EventModule* stored = StoredModuleOf(module->eventId)) {
      SortBy(stored->User.Challenge.Achieve.Common, &Player::UserChallengeCommon::challengeCommonId);
    }
  }
  for (const Logic::EventModule* module : modules) {
    if (Logic::EventModule* stored = StoredModuleOf(module->eventId)) {
      SortBy(stored->User.Challenge.Achieve.Daily, &Player::UserChallengeDaily::challengeDailyId);
    }
  }

  Player::UserCampaignChallenge& campaign = UserData::Campaign().Challenge;
  campaign = response.User.Campaign.Challenge;
  SortMissions(campaign);
}

void MergeChallengeReceive(const ChallengeReceiveResponse& response) {
  const Player::UserChallengeAchieve& incoming = response.User.Challenge.Achieve;
  Player::UserChallengeAchieve& stored = UserData::Challenge().Achieve;
  // Merged by row, unlike the info answer, because a claim brings only the missions it touched.
  Merge::Update(stored.Beginner, incoming.Beginner);
  Merge::Update(stored.Common, incoming.Common);
  Merge::Update(stored.Daily, incoming.Daily);
  UserData::set_challengeBeginnerCompletedAt(response.User.challengeBeginnerCompletedAt);
  // Sorted once after all three updates, whatever order they left the rows in.
  SortMissions(stored);
  response.User.UpdateToUserData();
  // The response keeps ownership; the raw pointer is null when the answer has no event.
  UserData::UpdateEvent(response.Event.get());
}

}  // namespace Velmo::API

VELMO_CHALLENGE_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
