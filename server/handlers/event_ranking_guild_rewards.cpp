/*
 * Answers three calls on a guild's point rewards: showing them, receiving one and receiving all.
 * Each call builds a GuildCall, and Prepare must fill it before anything else reads its guild,
 * rows or unlocked id. Receive then checks the guild and the time window, pays through Grant,
 * which also records the reward in the player's module, and answers with Events. The unlocked id
 * is worked out anew from the members' points in each call and goes only into the answer.
 */
#include "server/handlers/event_ranking_guild_rewards.h"

#include "server/handlers/event_ranking.h"
#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using namespace EventRows;

// Sixty bits fit a signed 64-bit number without touching its sign. The stored bit sets depend on
// this value: with another one, the bits already saved would stand for other reward ids.
constexpr std::int64_t kIdsPerGroup = 60;

HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// The state of one request. It holds references and the addresses of master rows, so the tables
// and the context must outlive it and stay in place.
struct GuildCall {
  const MasterTables& masters;
  PlayerContext& context;
  EventOf event;
  std::int64_t guildId = 0;
  std::vector<const json::object*> rows;  // the team point rewards by id
  std::int64_t unlocked = 0;              // the last id unlocked

  GuildCall(const MasterTables& m, PlayerContext& c, std::int64_t eventId)
      : masters(m), context(c), event(m, eventId) {}

  json::object& module() { return ModuleOf(context, event); }
  json::array& received() { return ArrayAt(ObjectPath(module(), {"User", "Guild", "Point"}), "Reward"); }

  bool IsReceived(std::int64_t id) {
    // Must use the same mapping as MarkReceived. A group with no entry yet means that none of its
    // rewards has been received.
    const auto [group, bit] = GuildRewardBit(id);
    for (const json::value& entry : received()) {
      if (entry.is_object() && IntOf(entry.get_object(), "groupNo") == group &&
          ((IntOf(entry.get_object(), "receivedMasterIds") >> bit) & 1) != 0)
        return true;
    }
    return false;
  }
  void MarkReceived(std::int64_t id) {
    const auto [group, bit] = GuildRewardBit(id);
    json::array& entries = received();
    json::object* entry = FindBy(entries, "groupNo", group);
    // The first reward of a group creates its entry with an empty bit set. The pointer is taken
    // again after the push, as the array may have moved its elements.
    if (entry == nullptr) {
      entries.push_back(json::object{{"id", NextId(entries, 1)},
                                     {"groupNo", group},
                                     {"receivedMasterIds", 0},
                                     {"guildId", guildId},
                                     {"unlockedMasterId", 0}});
      entry = &entries.back().get_object();
    }
    (*entry)["receivedMasterIds"] = IntOf(*entry, "receivedMasterIds") | (std::int64_t{1} << bit);
  }
  bool InReceiveWindow() const {
    const std::string& now = context.serverTime;
    // The times are compared as text, which matches their order in time only while all three share
    // one fixed-width format, largest unit first. Both ends count as inside.
    return event.row != nullptr && TextOf(*event.row, "guildCloseAt") <= now && now <= TextOf(*event.row, "endAt");
  }
  void Grant(const json::object& row, json::object& answerUser, json::array& rewards) {
    // Does not look whether the reward was paid before; callers ask IsReceived first.
    GrantReward(masters, context, event, IntOf(row, "rewardTypeId"), IntOf(row, "masterId"), IntOf(row, "quantity"),
                IntOf(row, "reasonId"), answerUser, rewards);
    MarkReceived(IntOf(row, "id"));
  }
  // The event state of the answer: the caller's, with the guild's unlock.
  json::value Events() {
    // Fetched before the copy because at() throws when "Event" is missing. `events` is a copy, so
    // the unlock written below does not reach the player's stored state.
    module();
    json::value events = context.player->state.at("Event");
    json::object& answered = events.as_object()[event.moduleKey].as_object();
    ObjectPath(answered, {"Misc", "Guild", "Point"})["Reward"] = json::array{json::object{
        {"id", 1}, {"groupNo", 1}, {"receivedMasterIds", 0}, {"guildId", guildId}, {"unlockedMasterId", unlocked}}};
    return events;
  }
};

// The call of a Tvr event's guild member, with the rewards its guild's
// points unlock; a refusal otherwise.
std::optional<HandlerResult> Prepare(GuildCall& call) {
  // An empty result means the call may go on. A player without a guild is not refused here: the
  // content call still answers, with an unlocked id of 0, and Receive does its own refusing.
  if (call.event.row == nullptr || call.event.moduleKey != "Tvr") return Refused("the event has no guilds");
  const json::object* own = OwnGuildInfo(&call.module());
  call.guildId = own != nullptr ? IntOf(*own, "id") : 0;
  for (const json::object& row : call.masters.Rows(call.event.folder + "team/point/reward")) {
    // Rows without a reward type are left out altogether, so they neither hold back the unlocking
    // nor can be received.
    if (IntOf(row, "rewardTypeId") != 0) call.rows.push_back(&row);
  }
  std::stable_sort(call.rows.begin(), call.rows.end(),
                   [](const json::object* a, const json::object* b) { return IntOf(*a, "id") < IntOf(*b, "id"); });
  if (call.guildId < 1) return std::nullopt;
  const std::int64_t points = GuildPointOf(call.context, call.event.moduleKey, call.event.id(), call.guildId);
  // Stops at the first reward the points do not reach, even if a later one asks for less. With ids
  // 1, 2, 3 at 100, 300, 200 points, a sum of 250 unlocks only id 1.
  for (const json::object* row : call.rows) {
    if (IntOf(*row, "point") > points) break;
    call.unlocked = IntOf(*row, "id");
  }
  return std::nullopt;
}

HandlerResult Content(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  GuildCall call(masters, context, Int(post, "eventId"));
  if (auto refused = Prepare(call)) return *refused;
  return HandlerResult::Ok(json::object{{"Event", call.Events()}});
}

HandlerResult Receive(const MasterTables& masters, const json::value& post, PlayerContext& context, bool all) {
  GuildCall call(masters, context, Int(post, "eventId"));
  if (auto refused = Prepare(call)) return *refused;
  if (call.guildId < 1) return Refused("the player has no guild");
  if (!call.InReceiveWindow()) return Refused("the guild point rewards cannot be received now");
  json::object answerUser;
  json::array rewards;
  // Rewards received earlier are passed over, so with nothing left to pay the answer is still a
  // success with an empty reward list.
  if (all) {
    for (const json::object* row : call.rows) {
      if (IntOf(*row, "id") <= call.unlocked && !call.IsReceived(IntOf(*row, "id")))
        call.Grant(*row, answerUser, rewards);
    }
  } else {
    const std::int64_t id = Int(post, "teamPointRewardId");
    const auto row =
        std::find_if(call.rows.begin(), call.rows.end(), [id](const json::object* r) { return IntOf(*r, "id") == id; });
    // Both refusals come before Grant, so a refused call pays and records nothing.
    if (row == call.rows.end()) return Refused("no such guild point reward");
    if (id > call.unlocked) return Refused("the guild has not unlocked the reward");
    // A reward received already (a resend after a lost answer) is
    // answered again and not paid twice.
    if (!call.IsReceived(id)) call.Grant(**row, answerUser, rewards);
  }
  // Events copies the state after the grants, so the answer already shows the new received bits.
  return HandlerResult::Ok(
      json::object{{"User", std::move(answerUser)}, {"Reward", std::move(rewards)}, {"Event", call.Events()}});
}

}  // namespace

// Ids count from 1 and bits from 0, so a multiple of sixty closes its group: id 1 gives {1, 0}, id
// 60 gives {1, 59} and id 61 gives {2, 0}.
std::pair<std::int64_t, std::int64_t> GuildRewardBit(std::int64_t rewardId) {
  const std::int64_t rest = rewardId % kIdsPerGroup;
  return {rewardId / kIdsPerGroup + (rest != 0 ? 1 : 0), rest != 0 ? rest - 1 : kIdsPerGroup - 1};
}

void RegisterEventGuildRewardHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  // The handlers keep a reference to the tables, which must therefore live as long as the registry
  // can call them.
  const auto bind = [&masters](auto handler) {
    return [&masters, handler](const json::value& post, PlayerContext& context) {
      return handler(masters, post, context);
    };
  };
  RegisterForEveryKind(registry, "guild/point/reward/content", bind(Content));
  RegisterForEveryKind(
      registry, "guild/point/reward/receive",
      bind([](const MasterTables& m, const json::value& p, PlayerContext& c) { return Receive(m, p, c, false); }));
  RegisterForEveryKind(
      registry, "guild/point/reward/lump",
      bind([](const MasterTables& m, const json::value& p, PlayerContext& c) { return Receive(m, p, c, true); }));
}

}  // namespace Velmo::Server
