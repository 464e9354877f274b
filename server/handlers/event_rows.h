// What the event handlers that play by the content's event tables share:
// the posted event's schedule row with its folder of tables and its module
// key in the player's event state, the module itself, and the grant of a
// reward that may be one of the event's own items.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

#include <boost/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace Velmo::Server::EventRows {

namespace json = boost::json;

// The posted event of the schedule ("event/manager"), with its folder and
// its key in the player's event state; no row when the schedule lacks it.
struct EventOf {
  const json::object* row = nullptr;
  std::string folder;     // "event/<module>/"
  std::string moduleKey;  // "Pvr"

  EventOf(const MasterTables& masters, std::int64_t eventId);
  std::int64_t id() const;
  // Within [startAt, endAt], both included; the times are of one fixed
  // format, so they compare as text.
  bool CanPlay(const std::string& now) const;
  // A row of one of the event's tables ("lesson", "shop/item").
  const json::object* Find(const MasterTables& masters, std::string_view table, std::int64_t id) const;
};

// The kind words of the event endpoints' paths, in kind order.
inline constexpr std::string_view kKindWords[] = {"pvr", "tvr", "mcp", "prd", "dvr", "ccp", "bds", "ssp"};
// Registers the handler for "event/<name>" and "event/<kind>/<name>" of
// every kind.
void RegisterForEveryKind(HandlerRegistry& registry, std::string_view name, const Handler& handler);

// Registers, for every kind word not among `kinds`, a handler of
// "event/<kind>/<name>" for each name that refuses the request: an event
// of that kind has no such play (an Mcp event has no shop, for one).
void RefuseForOtherKinds(HandlerRegistry& registry, std::span<const std::string_view> kinds,
                         std::initializer_list<std::string_view> names);

// The event's module in the player's state, made on first use.
json::object& ModuleOf(PlayerContext& context, const EventOf& event);
// The player's status record of the event (its status bits: joined 1,
// ended 2), made unjoined on first use. The client reads the first row.
json::object& StatusOf(PlayerContext& context, const EventOf& event);
// Gives one reward: an event item to the module's items (its reward row
// names the event as its relation), anything else as the wallet does.
void GrantReward(const MasterTables& masters, PlayerContext& context, const EventOf& event, std::int64_t type,
                 std::int64_t masterId, std::int64_t quantity, std::int64_t reasonId, json::object& answerUser,
                 json::array& rewards);
// Adds points to the player's event total and grants the point rewards the
// new total passes; returns the total.
std::int64_t AddEventPoints(const MasterTables& masters, PlayerContext& context, const EventOf& event,
                            std::int64_t added, json::object& answerUser, json::array& rewards);

}  // namespace Velmo::Server::EventRows
