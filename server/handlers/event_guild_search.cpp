/*
 * Answers guild questions by scanning the players' event modules, without a separate guild table.
 * EventGuilds does the scan, and both SearchGuilds and NextGuildId work on its result.
 * SearchGuilds turns the search word into a test, skips the caller's own guild and passes each hit
 * through ListedGuild, which refreshes the leader's data. The caller's state is read from the
 * request's context and other players' through Find, so changes made earlier in the same request
 * count.
 */
#include "server/handlers/event_guild_search.h"

#include "server/handlers/event_ranking.h"
#include "server/handlers/friend_handlers.h"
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
  // Members who joined hold a summary too, so comparing the leader id yields one row per guild
  // instead of one per member.
  const json::object* own = OwnGuildInfo(EventModuleOf(state, key, eventId));
  return own != nullptr && TextOf(*own, "leaderPlayerId") == playerId ? own : nullptr;
}

}  // namespace

std::vector<json::object> EventGuilds(PlayerContext& context, std::string_view key, std::int64_t eventId) {
  std::vector<json::object> guilds;
  const std::string& self = context.player->playerId;
  if (const json::object* own = LedGuild(self, context.player->state, key, eventId)) guilds.push_back(*own);
  for (const std::string& id : context.players.PlayerIds()) {
    // The caller was handled above from the context; taking it again here would list its guild
    // twice.
    if (id == self) continue;
    const std::optional<Player> other = context.players.Find(id);
    if (!other) continue;
    if (const json::object* guild = LedGuild(id, other->state, key, eventId)) guilds.push_back(*guild);
  }
  return guilds;
}

namespace {

// The id of the caller's own guild in the event (led or joined); 0 when none.
std::int64_t OwnGuildId(PlayerContext& context, std::string_view key, std::int64_t eventId) {
  const json::object* own = OwnGuildInfo(EventModuleOf(context.player->state, key, eventId));
  return own != nullptr ? IntOf(*own, "id") : 0;
}

}  // namespace

json::array GuildlessPlayers(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId) {
  json::array rows;
  for (const std::string& id : context.players.PlayerIds()) {
    // Tested before Find, so no more players are looked up once the limit is reached.
    if (rows.size() >= kGuildSearchLimit) break;
    if (id == context.player->playerId) continue;
    const std::optional<Player> other = context.players.Find(id);
    const json::object* module = other ? EventModuleOf(other->state, moduleKey, eventId) : nullptr;
    // A player without the event's module is skipped as well as one that has a guild.
    if (module == nullptr || OwnGuildInfo(module) != nullptr) continue;
    const json::value* user = other->state.if_contains("User");
    json::object row = ProfileOf(id, user != nullptr && user->is_object() ? user->get_object() : json::object{});
    row["isGuildJoin"] = 0;
    row["isAlreadyInviteOrAccept"] = 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::int64_t NextGuildId(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId) {
  // Takes the highest id plus one, not the number of guilds, so gaps do no harm: for event 12 the
  // first id is 1201, and with 1201 and 1204 present the next is 1205.
  std::int64_t next = eventId * 100 + 1;
  for (const json::object& guild : EventGuilds(context, moduleKey, eventId)) {
    next = std::max(next, IntOf(guild, "id") + 1);
  }
  return next;
}

json::object ListedGuild(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId,
                         const json::object& summary) {
  json::object listed = summary;
  const std::string leader = TextOf(summary, "leaderPlayerId");
  // Declared outside the branch because state may point into it until the end of the function.
  std::optional<Player> other;
  const json::object* state = nullptr;
  if (leader == context.player->playerId) {
    state = &context.player->state;
  } else if ((other = context.players.Find(leader))) {
    state = &other->state;
  }
  if (state == nullptr) return listed;
  const json::value* user = state->if_contains("User");
  if (user != nullptr && user->is_object()) listed["nickName"] = TextOf(user->get_object(), "nickName");
  const json::object* module = EventModuleOf(*state, moduleKey, eventId);
  const json::value* guild = module != nullptr ? module->if_contains("Guild") : nullptr;
  const json::value* members =
      guild != nullptr && guild->is_object() ? guild->get_object().if_contains("User") : nullptr;
  const std::size_t count = members != nullptr && members->is_array() ? members->get_array().size() : 0;
  // The leader counts even when the member list is missing or empty, so the count is at least 1.
  listed["memberCount"] = static_cast<std::int64_t>(std::max<std::size_t>(1, count));
  return listed;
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
      // An empty name must be refused here, since find("") succeeds on every string. The match is
      // a case-sensitive substring.
      return !name.empty() && TextOf(guild, "guildName").find(name) != std::string::npos;
    };
  } else if (search == "search/policy") {
    // A guild matches when it holds every policy tag asked for.
    const std::int64_t policy = Int(post, "policy");
    // Asking for 5 (bits 1 and 4) matches a guild with 7 but not one with 4; asking for 0 matches
    // every guild.
    matches = [policy](const json::object& guild) { return (IntOf(guild, "policy") & policy) == policy; };
  } else {
    matches = [](const json::object&) { return true; };
  }
  const std::int64_t own = OwnGuildId(context, moduleKey, eventId);
  json::array found;
  for (const json::object& guild : EventGuilds(context, moduleKey, eventId)) {
    if (found.size() >= kGuildSearchLimit) break;
    if (IntOf(guild, "id") != own && matches(guild)) found.push_back(ListedGuild(context, moduleKey, eventId, guild));
  }
  return found;
}

}  // namespace Velmo::Server
