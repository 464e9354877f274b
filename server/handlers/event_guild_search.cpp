#include "server/handlers/event_guild_search.h"

#include "server/handlers/handler_json.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// The guild a player leads in the event; null when none.
const json::object* LedGuild(const std::string& playerId, const json::object& state, std::string_view key,
                             std::int64_t eventId) {
  const json::value* events = state.if_contains("Event");
  const json::value* module =
      events != nullptr && events->is_object() ? events->get_object().if_contains(key) : nullptr;
  if (module == nullptr || !module->is_object() || IntOf(module->get_object(), "eventId") != eventId) return nullptr;
  const json::value* guild = module->get_object().if_contains("Guild");
  const json::value* info = guild != nullptr && guild->is_object() ? guild->get_object().if_contains("Info") : nullptr;
  if (info == nullptr || !info->is_array() || info->get_array().empty()) return nullptr;
  const json::object* own = info->get_array().front().if_object();
  return own != nullptr && TextOf(*own, "leaderPlayerId") == playerId ? own : nullptr;
}

// Every guild of the event, the caller's (from its copy of this request) first.
std::vector<json::object> EventGuilds(PlayerContext& context, std::string_view key, std::int64_t eventId) {
  std::vector<json::object> guilds;
  const std::string& self = context.player->playerId;
  if (const json::object* own = LedGuild(self, context.player->state, key, eventId)) guilds.push_back(*own);
  for (const std::string& id : context.players.PlayerIds()) {
    if (id == self) continue;
    const std::optional<Player> other = context.players.Find(id);
    if (!other) continue;
    if (const json::object* guild = LedGuild(id, other->state, key, eventId)) guilds.push_back(*guild);
  }
  return guilds;
}

// The id of the caller's own guild in the event (led or joined); 0 when none.
std::int64_t OwnGuildId(PlayerContext& context, std::string_view key, std::int64_t eventId) {
  const json::value* events = context.player->state.if_contains("Event");
  const json::value* module =
      events != nullptr && events->is_object() ? events->get_object().if_contains(key) : nullptr;
  if (module == nullptr || !module->is_object() || IntOf(module->get_object(), "eventId") != eventId) return 0;
  const json::value* guild = module->get_object().if_contains("Guild");
  const json::value* info = guild != nullptr && guild->is_object() ? guild->get_object().if_contains("Info") : nullptr;
  if (info == nullptr || !info->is_array() || info->get_array().empty() || !info->get_array().front().is_object()) {
    return 0;
  }
  return IntOf(info->get_array().front().get_object(), "id");
}

}  // namespace

std::int64_t NextGuildId(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId) {
  std::int64_t next = eventId * 100 + 1;
  for (const json::object& guild : EventGuilds(context, moduleKey, eventId)) {
    next = std::max(next, IntOf(guild, "id") + 1);
  }
  return next;
}

json::array SearchGuilds(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId,
                         std::string_view search, const json::value& post) {
  std::function<bool(const json::object&)> matches;
  if (search == "search/id") {
    const std::int64_t id = Int(post, "guildId");
    matches = [id](const json::object& guild) { return IntOf(guild, "id") == id; };
  } else if (search == "search/name") {
    const std::string name = Text(post, "guildName");
    matches = [name](const json::object& guild) {
      return !name.empty() && TextOf(guild, "guildName").find(name) != std::string::npos;
    };
  } else if (search == "search/policy") {
    // A guild matches when it holds every policy tag asked for.
    const std::int64_t policy = Int(post, "policy");
    matches = [policy](const json::object& guild) { return (IntOf(guild, "policy") & policy) == policy; };
  } else {
    matches = [](const json::object&) { return true; };
  }
  const std::int64_t own = OwnGuildId(context, moduleKey, eventId);
  json::array found;
  for (const json::object& guild : EventGuilds(context, moduleKey, eventId)) {
    if (found.size() >= kGuildSearchLimit) break;
    if (IntOf(guild, "id") != own && matches(guild)) found.push_back(guild);
  }
  return found;
}

}  // namespace Velmo::Server
