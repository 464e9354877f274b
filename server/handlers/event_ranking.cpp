#include "server/handlers/event_ranking.h"

#include "server/handlers/friend_handlers.h"
#include "server/handlers/handler_json.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

struct Ranked {
  std::string playerId;
  std::int64_t point = 0;
  json::object user;
  std::string guildName;
};

std::int64_t PointOf(const json::object& module) {
  const json::value* user = module.if_contains("User");
  const json::value* points = user != nullptr && user->is_object() ? user->get_object().if_contains("Point") : nullptr;
  if (points == nullptr || !points->is_array() || points->get_array().empty()) return 0;
  const json::value& first = points->get_array().front();
  return first.is_object() ? IntOf(first.get_object(), "point") : 0;
}

void Add(std::vector<Ranked>& ranked, const std::string& playerId, const json::object& state,
         const json::object& module) {
  const json::value* user = state.if_contains("User");
  const json::object* guild = OwnGuildInfo(&module);
  ranked.push_back(Ranked{playerId, PointOf(module),
                          user != nullptr && user->is_object() ? user->get_object() : json::object{},
                          guild != nullptr ? TextOf(*guild, "guildName") : std::string()});
}

}  // namespace

const json::object* EventModuleOf(const json::object& state, std::string_view key, std::int64_t eventId) {
  const json::value* events = state.if_contains("Event");
  const json::value* module =
      events != nullptr && events->is_object() ? events->get_object().if_contains(key) : nullptr;
  if (module == nullptr || !module->is_object() || IntOf(module->get_object(), "eventId") != eventId) return nullptr;
  return &module->get_object();
}

const json::object* OwnGuildInfo(const json::object* module) {
  const json::value* guild = module != nullptr ? module->if_contains("Guild") : nullptr;
  const json::value* info = guild != nullptr && guild->is_object() ? guild->get_object().if_contains("Info") : nullptr;
  if (info == nullptr || !info->is_array() || info->get_array().empty()) return nullptr;
  return info->get_array().front().if_object();
}

json::object PlayerRanking(PlayerContext& context, const RankingAsk& ask) {
  std::vector<Ranked> ranked;
  const std::string& self = context.player->playerId;
  // The caller's own copy holds this request's state; the store's may be older.
  if (const json::object* module = EventModuleOf(context.player->state, ask.moduleKey, ask.eventId)) {
    Add(ranked, self, context.player->state, *module);
  }
  for (const std::string& id : context.players.PlayerIds()) {
    if (id == self) continue;
    const std::optional<Player> other = context.players.Find(id);
    if (!other) continue;
    if (const json::object* module = EventModuleOf(other->state, ask.moduleKey, ask.eventId)) {
      Add(ranked, id, other->state, *module);
    }
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return a.point != b.point ? a.point > b.point : a.playerId < b.playerId;
  });
  std::vector<std::int64_t> ranks(ranked.size());
  std::int64_t mine = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    ranks[i] = i > 0 && ranked[i].point == ranked[i - 1].point ? ranks[i - 1] : static_cast<std::int64_t>(i) + 1;
    if (ranked[i].playerId == self) mine = static_cast<std::int64_t>(i);
  }

  json::array myself;
  if (!ranked.empty() && ranked[static_cast<std::size_t>(mine)].playerId == self) {
    myself.push_back(json::object{{"point", ranked[static_cast<std::size_t>(mine)].point},
                                  {"ranking", ranks[static_cast<std::size_t>(mine)]},
                                  {"isJoin", true},
                                  {"scheduleId", ask.scheduleId}});
  }
  const std::int64_t page = ask.aroundMine ? mine / kRankingPageSize : std::max<std::int64_t>(ask.page, 1) - 1;
  json::array rows;
  const auto first = static_cast<std::size_t>(page * kRankingPageSize);
  for (std::size_t i = first; i < ranked.size() && i < first + kRankingPageSize; ++i) {
    json::object row = ProfileOf(ranked[i].playerId, ranked[i].user);
    row["point"] = ranked[i].point;
    row["ranking"] = ranks[i];
    row["isJoin"] = true;
    row["scheduleId"] = ask.scheduleId;
    row["guildName"] = ranked[i].guildName;
    rows.push_back(std::move(row));
  }
  return json::object{{"Myself", std::move(myself)}, {"User", std::move(rows)}};
}

}  // namespace Velmo::Server
