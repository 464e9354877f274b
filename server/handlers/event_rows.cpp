/*
 * Turns a posted event id into its schedule row, table folder and state key, and builds the steps
 * the event handlers share on top of that. A handler makes an EventOf first, checks it, and passes
 * it on. ModuleOf is the way into the stored state: the status record and the points are both
 * reached through it, and missing levels are made on the way. The references handed back point
 * into the player's state, so they hold only as long as the lists around them do not grow or get
 * replaced.
 */
#include "server/handlers/event_rows.h"

#include "server/handlers/event_kind_terms.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/result_code.h"

#include <algorithm>
#include <cctype>

namespace Velmo::Server::EventRows {

using namespace HandlerJson;

EventOf::EventOf(const MasterTables& masters, std::int64_t eventId) {
  // An id of 0 or less is not looked up. Without a row the folder and key stay empty, so callers
  // must test row before using them.
  row = eventId > 0 ? masters.Find("event/manager", eventId) : nullptr;
  if (row == nullptr) return;
  folder = "event/" + TextOf(*row, "moduleName") + "/";
  moduleKey = TextOf(*row, "type");
  // The type pvr gives the key Pvr. The cast to unsigned char is needed because toupper is
  // undefined for negative values. Note that the key comes from type while the folder comes from
  // moduleName.
  if (!moduleKey.empty()) moduleKey[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(moduleKey[0])));
}

std::int64_t EventOf::id() const { return row != nullptr ? IntOf(*row, "id") : 0; }

bool EventOf::CanPlay(const std::string& now) const {
  return row != nullptr && TextOf(*row, "startAt") <= now && now <= TextOf(*row, "endAt");
}

// Gives null when the event has no row, so a caller that tests the result need not test the event
// first.
const json::object* EventOf::Find(const MasterTables& masters, std::string_view table, std::int64_t id) const {
  return row != nullptr ? masters.Find(folder + std::string(table), id) : nullptr;
}

void RegisterForEveryKind(HandlerRegistry& registry, std::string_view name, const Handler& handler) {
  // The name deck/save yields event/deck/save and eight kind paths such as event/pvr/deck/save.
  registry.Register("event/" + std::string(name), handler);
  for (std::string_view kind : kKindWords)
    registry.Register("event/" + std::string(kind) + "/" + std::string(name), handler);
}

void RefuseForOtherKinds(HandlerRegistry& registry, std::span<const std::string_view> kinds,
                         std::initializer_list<std::string_view> names) {
  const Handler refuse = [](const json::value&, PlayerContext&) {
    return HandlerResult::Error(ResultCode::kShowMessage, "an event of this kind has no such play");
  };
  // The common path is left alone; it serves every kind, so its handler has to check the event
  // itself.
  for (std::string_view kind : kKindWords) {
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
    for (std::string_view name : names)
      registry.Register("event/" + std::string(kind) + "/" + std::string(name), refuse);
  }
}

json::object& ModuleOf(PlayerContext& context, const EventOf& event) {
  // Needs an event whose row was found, because the module is filed under its key. Events of one
  // type share a module, and eventId names the one touched last.
  json::object& module = ObjectAt(ObjectAt(context.player->state, "Event"), event.moduleKey);
  module["eventId"] = event.id();
  return module;
}

json::object& StatusOf(PlayerContext& context, const EventOf& event) {
  // If the first row is missing or not an object, the whole list is replaced by one fresh row with
  // status 0.
  json::array& status = ArrayAt(ObjectAt(ModuleOf(context, event), "User"), "Status");
  if (status.empty() || !status.front().is_object())
    status = json::array{json::object{{"id", event.id()}, {"status", 0}, {"joinedAt", ""}, {"endedAt", ""}}};
  return status.front().get_object();
}

void GrantReward(const MasterTables& masters, PlayerContext& context, const EventOf& event, std::int64_t type,
                 std::int64_t masterId, std::int64_t quantity, std::int64_t reasonId, json::object& answerUser,
                 json::array& rewards) {
  // The event's id goes along with every reward, whatever its type.
  Rewards::Grant(masters, context, Rewards::Reward{type, masterId, quantity, event.id()}, reasonId, answerUser,
                 rewards);
}

std::int64_t AddEventPoints(const MasterTables& masters, PlayerContext& context, const EventOf& event,
                            std::int64_t added, json::object& answerUser, json::array& rewards) {
  json::array& points = ArrayAt(ObjectAt(ModuleOf(context, event), "User"), "Point");
  // The old total is read before the row is overwritten, since the reward loop below needs both
  // ends of the step.
  const std::int64_t before =
      !points.empty() && points.front().is_object() ? IntOf(points.front().get_object(), "point") : 0;
  const std::int64_t total = before + added;
  // The first row is the event's total; a term event's term rows follow it.
  const json::object totalRow{{"id", 1}, {"scheduleId", 0}, {"point", total}};
  if (points.empty() || !points.front().is_object())
    points = json::array{totalRow};
  else
    points.front() = totalRow;
  // The term rows stand behind the total, so the total row must be in place before this call.
  EventKindTerms::AddTermPoints(masters, context, event, added, answerUser, rewards);
  for (const json::object& reward : masters.Rows(event.folder + "point/reward")) {
    const std::int64_t at = IntOf(reward, "point");
    // Going from 90 to 120 points grants the rewards at 100 and 120, not the one at 90, which was
    // reached before, nor one at 150. Adding 0 or less grants nothing here.
    if (at <= before || at > total) continue;
    GrantReward(masters, context, event, IntOf(reward, "rewardTypeId"), IntOf(reward, "masterId"),
                IntOf(reward, "quantity"), IntOf(reward, "reasonId"), answerUser, rewards);
  }
  return total;
}

}  // namespace Velmo::Server::EventRows
