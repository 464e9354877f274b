/*
 * Answers the board requests of mcp events by comparing the mission values in the player's event
 * state with the steps of the event's tables; the values themselves are not raised here. The panel
 * claim and the centre claim follow the same path: find the row, test the value, pay the reward
 * groups, then mark the record and answer with it. Marking follows payment, so a payment refused
 * for lack of room or the like leaves the claim open. The two marks are independent: a centre
 * claim asks whether the panels' values are reached, not whether their own rewards were received.
 */
#include "server/handlers/event_mcp_handlers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;
using EventRows::EventOf;

namespace {

constexpr std::string_view kKindWord = "mcp";
constexpr std::int64_t kReasonMission = 0;

HandlerResult Refused(const std::string& why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

json::object& UserOfModule(PlayerContext& context, const EventOf& event) {
  return ObjectAt(EventRows::ModuleOf(context, event), "User");
}
json::array& Missions(PlayerContext& context, const EventOf& event) {
  return ArrayAt(ObjectPath(UserOfModule(context, event), {"Challenge", "Achieve"}), "Common");
}
json::array& Boards(PlayerContext& context, const EventOf& event) {
  return ArrayAt(ObjectPath(UserOfModule(context, event), {"Challenge", "Board"}), "Common");
}

// The player's record of a mission, made on first use.
json::object& MissionRecord(json::array& missions, std::int64_t missionId) {
  // A new record has a received step of 0, below step 1, so the first claim takes every step from
  // 1 upwards.
  if (json::object* found = FindBy(missions, "challengeCommonId", missionId)) return *found;
  missions.push_back(json::object{{"id", NextId(missions, 1)},
                                  {"challengeCommonId", missionId},
                                  {"currentStep", 0},
                                  {"receivedStep", 0},
                                  {"value", 0}});
  return missions.back().get_object();
}

// The result points into the master tables and copies nothing, so it must not outlive them.
std::vector<const json::object*> StepsOf(const MasterTables& masters, const EventOf& event, std::int64_t missionId) {
  std::vector<const json::object*> steps;
  for (const json::object& row : masters.Rows(event.folder + "challenge/common/detail")) {
    if (IntOf(row, "challengeCommonId") == missionId) steps.push_back(&row);
  }
  // Sorting makes the lower steps pay first whatever the table's order; rows with the same step
  // keep the order of the table.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const json::object* a, const json::object* b) { return IntOf(*a, "step") < IntOf(*b, "step"); });
  return steps;
}

// Whether the player's value of the step's mission reaches the step.
bool Achieved(PlayerContext& context, const EventOf& event, const json::object& step) {
  const json::object* record = FindBy(Missions(context, event), "challengeCommonId", IntOf(step, "challengeCommonId"));
  // A mission without a record counts as not reached, even for a step whose value is 0.
  return record != nullptr && IntOf(*record, "value") >= IntOf(step, "value");
}

// The row is tested before its type is read, so an unknown event id is refused like an event of
// another kind.
bool IsMcp(const EventOf& event) { return event.row != nullptr && TextOf(*event.row, "type") == kKindWord; }

// The answer of a claim: the changed records of the event's module, the
// granted tables and the rewards.
json::object ClaimAnswer(const EventOf& event, std::string_view list, json::array changed, json::object user,
                         json::array rewards) {
  // The module is built anew with just the changed record, under User, Challenge, the given list
  // name and Common, which are the same keys the stored state uses.
  json::object challenge{{list, json::object{{"Common", std::move(changed)}}}};
  json::object module{{"eventId", event.id()}, {"User", json::object{{"Challenge", std::move(challenge)}}}};
  return json::object{{"Event", json::object{{event.moduleKey, std::move(module)}}},
                      {"User", std::move(user)},
                      {"Reward", std::move(rewards)}};
}

// Grants the reward groups whole; the refusal when the player cannot take
// them all.
std::optional<HandlerResult> Pay(const MasterTables& masters, PlayerContext& context,
                                 const std::vector<std::int64_t>& groups, json::object& answerUser,
                                 json::array& rewards) {
  // The rewards of all groups are gathered before the check. Checking group by group could pay the
  // first and then refuse the second, leaving a claim half paid.
  std::vector<Rewards::Reward> paid;
  for (std::int64_t group : groups) {
    for (const Rewards::Reward& reward : Rewards::GroupRewards(masters, group)) paid.push_back(reward);
  }
  if (std::optional<std::string> why = Rewards::RefusalOfAll(masters, context, paid)) return Rewards::Refused(*why);
  // Granting starts only once the whole list has passed the check, so a returned refusal means
  // nothing was paid.
  Rewards::GrantAll(masters, context, paid, kReasonMission, answerUser, rewards);
  return std::nullopt;
}

HandlerResult Info(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!IsMcp(event)) return Refused("no such board event");
  // These two calls are made for their effect on the state: the answer then holds both lists, even
  // for a player with no records yet.
  Missions(context, event);
  Boards(context, event);
  return HandlerResult::Ok(json::object{{"Event", ObjectAt(context.player->state, "Event")}});
}

HandlerResult ReceivePanel(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!IsMcp(event)) return Refused("no such board event");
  if (Text(post, "challengeType") != "Common") return Refused("a board panel is a common mission");
  const json::object* step = event.Find(masters, "challenge/common/detail", Int(post, "challengeDetailId"));
  if (step == nullptr) return Refused("no such mission step");
  // Only the claimed step is tested. The value it has reached also covers the lower steps, as long
  // as the table's values rise with the steps.
  if (!Achieved(context, event, *step)) return Refused("the mission is not done");
  const std::int64_t missionId = IntOf(*step, "challengeCommonId");
  json::object& record = MissionRecord(Missions(context, event), missionId);
  const std::int64_t received = IntOf(record, "receivedStep");
  // The claimed step and the lower ones not yet received, all reached.
  std::vector<std::int64_t> groups;
  for (const json::object* row : StepsOf(masters, event, missionId)) {
    // With step 1 received and step 3 claimed, steps 2 and 3 are paid together.
    if (IntOf(*row, "step") > received && IntOf(*row, "step") <= IntOf(*step, "step"))
      groups.push_back(IntOf(*row, "rewardGroupId"));
  }
  json::object answerUser;
  json::array rewards;
  // A step that was already received leaves no groups, so nothing is paid and the received step is
  // not lowered.
  if (!groups.empty()) {
    if (std::optional<HandlerResult> refused = Pay(masters, context, groups, answerUser, rewards)) return *refused;
    // The record is looked up again because the grants in Pay write to the player's state.
    json::object& stored = MissionRecord(Missions(context, event), missionId);
    stored["receivedStep"] = IntOf(*step, "step");
  }
  json::array changed{MissionRecord(Missions(context, event), missionId)};
  return HandlerResult::Ok(
      ClaimAnswer(event, "Achieve", std::move(changed), std::move(answerUser), std::move(rewards)));
}

HandlerResult ReceiveBoard(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!IsMcp(event)) return Refused("no such board event");
  const std::int64_t boardId = Int(post, "boardId");
  const json::object* board = event.Find(masters, "challenge/board", boardId);
  if (board == nullptr) return Refused("no such board");
  const MasterRows& panels = masters.Rows(event.folder + "challenge/board/panel/" + std::to_string(boardId));
  for (const json::object& panel : panels) {
    const json::object* step = event.Find(masters, "challenge/common/detail", IntOf(panel, "challengeDetailId"));
    // A panel whose step is missing from the tables counts as not done, so the board stays closed.
    // This runs before any payment and also on a repeated claim.
    if (step == nullptr || !Achieved(context, event, *step)) return Refused("a panel of the board is not done");
  }
  json::object answerUser;
  json::array rewards;
  json::array& boards = Boards(context, event);
  const json::object* held = FindBy(boards, "boardId", boardId);
  // The time of receipt is the mark of a paid board; a record whose time is empty is still open to
  // a claim.
  if (held == nullptr || TextOf(*held, "receivedAt").empty()) {
    if (std::optional<HandlerResult> refused =
            Pay(masters, context, {IntOf(*board, "rewardGroupId")}, answerUser, rewards))
      return *refused;
    json::array& stored = Boards(context, event);
    json::object* record = FindBy(stored, "boardId", boardId);
    if (record == nullptr) {
      // The empty time and zero value are filled in just below, where a record held from earlier
      // gets the same two values.
      stored.push_back(json::object{{"id", NextId(stored, 1)}, {"boardId", boardId}, {"receivedAt", ""}, {"value", 0}});
      record = &stored.back().get_object();
    }
    (*record)["receivedAt"] = context.serverTime;
    (*record)["value"] = static_cast<std::int64_t>(panels.size());
  }
  // The lookup finds a row on both ways here: either the board was held before or its record was
  // made in the block above.
  json::array changed{*FindBy(Boards(context, event), "boardId", boardId)};
  return HandlerResult::Ok(ClaimAnswer(event, "Board", std::move(changed), std::move(answerUser), std::move(rewards)));
}

}  // namespace

// Only the kind's own paths are registered. The handlers keep a reference to the tables, which
// must outlive them.
void RegisterEventMcpHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  const std::string base = "event/" + std::string(kKindWord) + "/challenge/";
  registry.Register(base + "info", [&masters](const json::value& post, PlayerContext& context) {
    return Info(masters, post, context);
  });
  registry.Register(base + "receive", [&masters](const json::value& post, PlayerContext& context) {
    return ReceivePanel(masters, post, context);
  });
  registry.Register(base + "board/receive", [&masters](const json::value& post, PlayerContext& context) {
    return ReceiveBoard(masters, post, context);
  });
}

}  // namespace Velmo::Server
