/*
 * Answers the mission board and pays out the rewards of finished mission steps. A claim is
 * resolved to a mission kind, then to step rows of the standing tables or of one event's tables,
 * and is checked against the player's progress, where each step taken raises a mark. The rewards
 * are gathered along the way and granted only after one check of them all. A claim that finishes
 * the beginner missions also brings their completion rewards, and the answer carries the changed
 * progress rows with the rewards.
 */
#include "server/handlers/challenge_handlers.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/result_code.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// Why a mission reward is given.
constexpr std::int64_t kReasonMission = 0;
constexpr std::int64_t kReasonBeginnerComplete = 23;

// Ties a posted type to its tables and columns, so that one claim routine serves all kinds.
struct MissionKind {
  std::string_view type;    // the posted "challengeType" and the player's list
  std::string_view detail;  // the step table below the tables' folder
  std::string_view key;     // the mission id column of both
  // The mission table itself, read only by BeginnerDone and never with an event's folder in front.
  std::string_view missions;
};
constexpr MissionKind kKinds[] = {
    {"Common", "challenge/common/detail", "challengeCommonId", "challenge/common"},
    {"Daily", "challenge/daily/detail", "challengeDailyId", "challenge/daily"},
    {"Beginner", "challenge/beginner/detail", "challengeBeginnerId", "challenge/beginner"},
};

const MissionKind* KindOf(std::string_view type) {
  for (const MissionKind& kind : kKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

HandlerResult Refused(const std::string& why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

HandlerResult Info(PlayerContext& context) {
  json::object& user = UserOf(context);
  json::object answer{
      {"User", json::object{{"Challenge", ObjectAt(user, "Challenge")}, {"Campaign", ObjectAt(user, "Campaign")}}}};
  // Events are stored beside the user in the player's state, not inside it. if_contains adds
  // nothing, so a player without them gets no "Event" key.
  if (const json::value* event = context.player->state.if_contains("Event"); event != nullptr && event->is_object()) {
    answer["Event"] = *event;
  }
  return HandlerResult::Ok(std::move(answer));
}

// The highest step of each mission of a step table.
std::int64_t LastStep(const MasterRows& steps, std::string_view key, std::int64_t missionId) {
  // Stays 0 for a mission without steps, which BeginnerDone relies on to pass over it.
  std::int64_t last = 0;
  for (const json::object& step : steps) {
    if (IntOf(step, key) == missionId) last = std::max(last, IntOf(step, "step"));
  }
  return last;
}

// Whether every beginner mission of the tables has its last step received.
bool BeginnerDone(const MasterTables& masters, const json::array& progress) {
  // The lookup is dereferenced unchecked, so the "Beginner" entry must stay in kKinds.
  const MissionKind& kind = *KindOf("Beginner");
  const MasterRows& steps = masters.Rows(kind.detail);
  for (const json::object& mission : masters.Rows(kind.missions)) {
    const std::int64_t id = IntOf(mission, "id");
    const std::int64_t last = LastStep(steps, kind.key, id);
    if (last < 1) continue;
    // A mission without a progress row counts as unfinished. If mission 1 has steps up to 3 and
    // mission 2 has none, a receivedStep of 3 on mission 1 is enough.
    const json::object* held = FindBy(progress, kind.key, id);
    if (held == nullptr || IntOf(*held, "receivedStep") < last) return false;
  }
  // An empty mission table is not "all done"; otherwise the completion would be reached with
  // nothing to finish.
  return !masters.Rows(kind.missions).empty();
}

HandlerResult Receive(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const std::string type = Text(post, "challengeType");
  const MissionKind* kind = KindOf(type);
  if (kind == nullptr) return HandlerResult::Error(ResultCode::kMalformedRequest, "unknown challenge type " + type);
  std::vector<std::int64_t> ids = Ints(post, "challengeDetailIds");
  if (ids.empty()) return Refused("no mission claimed");
  const std::int64_t eventId = Int(post, "eventId");
  // An event's missions are of the event's tables and module.
  std::string folder;
  std::string moduleKey;
  if (eventId != 0) {
    const EventRows::EventOf event(masters, eventId);
    if (event.row == nullptr || kind->type == "Beginner") return Refused("no such event mission");
    folder = event.folder;
    moduleKey = event.moduleKey;
    // Called for its effect on the player's state, as no result is used: the at(moduleKey) further
    // down throws when the module is absent.
    EventRows::ModuleOf(context, event);
  }
  // With no event the folder is empty and the standing table is read. Nothing is put between the
  // two parts, so the folder must bring its own separator.
  const MasterRows& steps = masters.Rows(folder + std::string(kind->detail));

  // The claimed step rows, lowest step first, so that claiming several
  // steps of one mission receives them in order.
  std::vector<const json::object*> claimed;
  for (std::int64_t id : ids) {
    const json::object* step = nullptr;
    for (const json::object& row : steps) {
      if (IntOf(row, "id") == id) step = &row;
    }
    if (step == nullptr) return Refused("no such mission step");
    claimed.push_back(step);
  }
  // Steps posted as 3, 1, 2 are handled as 1, 2, 3. Taken as posted, step 3 would set the mark to
  // 3 and step 1 would then be refused as received.
  std::stable_sort(claimed.begin(), claimed.end(),
                   [&](const json::object* a, const json::object* b) { return IntOf(*a, "step") < IntOf(*b, "step"); });

  json::object& user = UserOf(context);
  // Standing missions keep their progress in the user record, event missions in a user object
  // within the event's module. From here on both are handled alike through this reference.
  json::object& achieve = moduleKey.empty()
                              ? ObjectPath(user, {"Challenge", "Achieve"})
                              : ObjectPath(ObjectAt(context.player->state, "Event").at(moduleKey).as_object(),
                                           {"User", "Challenge", "Achieve"});
  json::array& progress = ArrayAt(achieve, kind->type);
  std::vector<Rewards::Reward> paid;
  std::vector<std::int64_t> changedIds;
  for (const json::object* step : claimed) {
    // The step's "value" is the goal and the mission's "value" the progress made, so a count of 10
    // meets a goal of 10. No progress row means not done.
    json::object* mission = FindBy(progress, kind->key, IntOf(*step, kind->key));
    if (mission == nullptr || IntOf(*mission, "value") < IntOf(*step, "value"))
      return Refused("the mission is not done");
    // receivedStep is a high mark, not a set: once step 3 is received, steps 1 and 2 can no longer
    // be claimed. It also stops an id posted twice, since the first pass has already raised the
    // mark.
    if (IntOf(*mission, "receivedStep") >= IntOf(*step, "step")) return Refused("the step is received already");
    (*mission)["receivedStep"] = IntOf(*step, "step");
    (*mission)["currentStep"] = std::max(IntOf(*mission, "currentStep"), IntOf(*step, "step"));
    for (const Rewards::Reward& reward : Rewards::GroupRewards(masters, IntOf(*step, "rewardGroupId"))) {
      paid.push_back(reward);
    }
    // Each mission is listed once, at its first change, and put in front: steps of missions 5, 8
    // and 5 leave 8, 5.
    const std::int64_t id = IntOf(*mission, "id");
    if (std::find(changedIds.begin(), changedIds.end(), id) == changedIds.end())
      changedIds.insert(changedIds.begin(), id);
  }
  // The changed rows come back newest first, as the real server sends them.
  json::array changed;
  // Copied after the loop, so a mission with several claimed steps shows its final mark.
  for (std::int64_t id : changedIds) changed.push_back(*FindById(progress, id));

  // The stored completion time makes this a one-time reward. The test must follow the loop, so
  // that the claim taking the last step counts itself.
  const bool completes = kind->type == "Beginner" && TextOf(user, "challengeBeginnerCompletedAt").empty() &&
                         BeginnerDone(masters, progress);
  std::vector<Rewards::Reward> completion;
  if (completes) {
    for (const json::object& row : masters.Rows("challenge/beginner/complete")) {
      for (const Rewards::Reward& reward : Rewards::GroupRewards(masters, IntOf(row, "rewardGroupId"))) {
        completion.push_back(reward);
      }
    }
  }
  std::vector<Rewards::Reward> all = paid;
  all.insert(all.end(), completion.begin(), completion.end());
  // Both lists pass one check before either is granted, so a refusal here comes before any reward
  // is paid.
  if (std::optional<std::string> why = Rewards::RefusalOfAll(masters, context, all)) return Rewards::Refused(*why);

  json::object answerUser;
  json::array rewards;
  // Two calls because the reasons differ; both add to the same answer rows and reward list.
  Rewards::GrantAll(masters, context, paid, kReasonMission, answerUser, rewards);
  Rewards::GrantAll(masters, context, completion, kReasonBeginnerComplete, answerUser, rewards);
  json::object& stored = UserOf(context);
  if (completes) stored["challengeBeginnerCompletedAt"] = context.serverTime;
  answerUser["challengeBeginnerCompletedAt"] = Text(stored, "challengeBeginnerCompletedAt");
  json::object answer;
  json::object achieved{{"Achieve", json::object{{kind->type, std::move(changed)}}}};
  if (moduleKey.empty()) {
    answerUser["Challenge"] = std::move(achieved);
  } else {
    // Event progress goes back under its module, while rows changed by the rewards stay in the
    // top-level "User".
    answer["Event"] = json::object{
        {moduleKey, json::object{{"eventId", eventId}, {"User", json::object{{"Challenge", std::move(achieved)}}}}}};
  }
  answer["User"] = std::move(answerUser);
  answer["Reward"] = std::move(rewards);
  return HandlerResult::Ok(std::move(answer));
}

}  // namespace

void RegisterChallengeHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("challenge/info", [](const json::value&, PlayerContext& context) { return Info(context); });
  // The table set is captured by reference and must outlive the registered handler.
  registry.Register("challenge/receive", [&masters](const json::value& post, PlayerContext& context) {
    return Receive(masters, post, context);
  });
}

}  // namespace Velmo::Server
