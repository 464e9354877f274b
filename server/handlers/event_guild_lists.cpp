/*
 * Keeps applications and invitations as rows of event id, guild id and side in the record of the
 * player they concern, and answers the guild lists by scanning those records. KeepGuildAsk decides
 * whether a request may change a row and SetAsk writes it; both list functions filter with
 * HasGuildAsk. The guild's side has no index, so a guild's own lists walk the stored players. The
 * caller's record is changed in place, while another player's is a copy from Find that has to go
 * back through Put.
 */
#include "server/handlers/event_guild_lists.h"

#include "server/handlers/event_guild_search.h"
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

constexpr std::string_view kAsksKey = "guildAsks";
constexpr std::string_view kApply = "apply";
constexpr std::string_view kInvite = "invite";
constexpr std::int64_t kFriends = 3;

// The three fields together are a row's key. A row that is not an object never matches, so SetAsk
// leaves it where it is.
bool IsAsk(const json::value& row, std::int64_t eventId, std::int64_t guildId, std::string_view side) {
  const json::object* r = row.if_object();
  return r != nullptr && IntOf(*r, "eventId") == eventId && IntOf(*r, "guildId") == guildId &&
         TextOf(*r, "side") == side;
}

// Erases the matching row before it adds one, so asking twice still leaves one row, now at the end
// of the array. With `keep` false, dropping an ask that is not there changes nothing.
void SetAsk(json::object& state, std::int64_t eventId, std::int64_t guildId, std::string_view side, bool keep) {
  json::array& asks = ArrayAt(state, kAsksKey);
  const auto gone = std::remove_if(asks.begin(), asks.end(),
                                   [&](const json::value& row) { return IsAsk(row, eventId, guildId, side); });
  asks.erase(gone, asks.end());
  if (keep) asks.push_back(json::object{{"eventId", eventId}, {"guildId", guildId}, {"side", side}});
}

// The guild id of a player's module of the event; 0 without a guild.
std::int64_t GuildIdOf(const json::object* module) {
  const json::object* own = OwnGuildInfo(module);
  return own != nullptr ? IntOf(*own, "id") : 0;
}

std::int64_t CallerGuildId(PlayerContext& context, const GuildListAsk& ask) {
  return GuildIdOf(EventModuleOf(context.player->state, ask.moduleKey, ask.eventId));
}

// A member row for a player of the event; `asked` marks one the caller's
// guild has already invited.
json::object MemberRow(const std::string& id, const json::object& state, const json::object& module, bool asked) {
  const json::value* user = state.if_contains("User");
  json::object row = ProfileOf(id, user != nullptr && user->is_object() ? user->get_object() : json::object{});
  row["point"] = EventPointOf(module);
  row["isGuildJoin"] = GuildIdOf(&module) != 0 ? 1 : 0;
  row["isAlreadyInviteOrAccept"] = asked ? 1 : 0;
  return row;
}

std::vector<std::string> FriendIds(const json::object& state) {
  std::vector<std::string> ids;
  const json::value* rows = state.if_contains("Friends");
  if (rows == nullptr || !rows->is_array()) return ids;
  for (const json::value& row : rows->get_array()) {
    const json::object* r = row.if_object();
    if (r != nullptr && IntOf(*r, "status") == kFriends) ids.push_back(TextOf(*r, "targetPlayerId"));
  }
  return ids;
}

}  // namespace

bool HasGuildAsk(const json::object& state, std::int64_t eventId, std::int64_t guildId, std::string_view side) {
  // Looks the key up without creating it, since the state is const; no array counts as no ask.
  const json::value* asks = state.if_contains(kAsksKey);
  if (asks == nullptr || !asks->is_array()) return false;
  return std::any_of(asks->get_array().begin(), asks->get_array().end(),
                     [&](const json::value& row) { return IsAsk(row, eventId, guildId, side); });
}

void DropGuildAsks(json::object& state, std::int64_t eventId) {
  json::array& asks = ArrayAt(state, kAsksKey);
  // Matches on the event alone, so both sides and all guilds go while rows of other events stay.
  const auto gone = std::remove_if(asks.begin(), asks.end(), [&](const json::value& row) {
    const json::object* r = row.if_object();
    return r != nullptr && IntOf(*r, "eventId") == eventId;
  });
  asks.erase(gone, asks.end());
}

json::array GuildPlayerRows(PlayerContext& context, const GuildListAsk& ask) {
  const std::int64_t ownGuild = CallerGuildId(context, ask);
  const std::int64_t postedGuild = Int(ask.post, "guildId");
  const std::string value = Text(ask.post, "value");
  const std::vector<std::string> friends = FriendIds(context.player->state);
  json::array rows;
  // Stops at the limit, so a long result is the first kGuildSearchLimit matches in PlayerIds
  // order. A list word not handled below leaves `shown` false and gives no rows.
  for (const std::string& id : context.players.PlayerIds()) {
    if (rows.size() >= kGuildSearchLimit) break;
    if (id == context.player->playerId) continue;
    const std::optional<Player> other = context.players.Find(id);
    const json::object* module = other ? EventModuleOf(other->state, ask.moduleKey, ask.eventId) : nullptr;
    if (module == nullptr) continue;
    bool shown = false;
    if (ask.list == "list/apply") {
      shown = postedGuild != 0 && HasGuildAsk(other->state, ask.eventId, postedGuild, kApply);
    } else if (ask.list == "list/invite") {
      shown = postedGuild != 0 && HasGuildAsk(other->state, ask.eventId, postedGuild, kInvite);
    } else if (ask.list == "list/friend") {
      shown = std::find(friends.begin(), friends.end(), id) != friends.end();
    } else if (ask.list == "user/search/id") {
      shown = !value.empty() && id == value;
    } else if (ask.list == "user/search/name") {
      const json::value* user = other->state.if_contains("User");
      const std::string name = user != nullptr && user->is_object() ? TextOf(user->get_object(), "nickName") : "";
      // The empty test is needed because find on an empty string succeeds at 0 and would list
      // everyone. The match is by bytes and case: "ann" finds "Joanna" but not "Anna".
      shown = !value.empty() && name.find(value) != std::string::npos;
    }
    if (!shown) continue;
    // The lists of the guild's own asks show them as they stand; the
    // others mark the players the caller's guild has invited already.
    const bool ownList = ask.list == "list/apply" || ask.list == "list/invite";
    // For a caller in guild 7, a found player who holds an invite row of guild 7 gets the mark 1;
    // a caller without a guild marks nobody.
    const bool asked = !ownList && ownGuild != 0 && HasGuildAsk(other->state, ask.eventId, ownGuild, kInvite);
    rows.push_back(MemberRow(id, other->state, *module, asked));
  }
  return rows;
}

json::array GuildsAskingCaller(PlayerContext& context, const GuildListAsk& ask) {
  const std::string_view side = ask.list == "user/list/apply" ? kApply : kInvite;
  json::array rows;
  // Starts from the guilds that exist now, so a row left for a vanished guild shows nothing.
  for (json::object& guild : EventGuilds(context, ask.moduleKey, ask.eventId)) {
    if (rows.size() >= kGuildSearchLimit) break;
    if (HasGuildAsk(context.player->state, ask.eventId, IntOf(guild, "id"), side))
      rows.push_back(ListedGuild(context, ask.moduleKey, ask.eventId, guild));
  }
  return rows;
}

// The path picks the side and the direction: apply and user/cancel touch the caller's "apply" row
// and user/reject its "invite" row, while for the guild invite and cancel touch "invite" and
// reject touches "apply". Only apply and invite add a row. A request that fails a check returns
// without a change or an error.
void KeepGuildAsk(PlayerContext& context, const GuildListAsk& ask) {
  if (ask.list == "apply" || ask.list == "user/cancel" || ask.list == "user/reject") {
    // The caller's own application or the invitation it holds.
    const std::int64_t guildId = Int(ask.post, "guildId");
    if (guildId == 0) return;
    const std::vector<json::object> guilds = EventGuilds(context, ask.moduleKey, ask.eventId);
    const bool known = std::any_of(guilds.begin(), guilds.end(),
                                   [&](const json::object& guild) { return IntOf(guild, "id") == guildId; });
    const bool apply = ask.list == "apply";
    // Just applying needs a known guild and a caller without one; a withdrawal goes through either
    // way, so a row for a vanished guild can still be removed.
    if (apply && (!known || CallerGuildId(context, ask) != 0)) return;
    SetAsk(context.player->state, ask.eventId, guildId, ask.list == "user/reject" ? kInvite : kApply, apply);
    return;
  }
  if (ask.list != "invite" && ask.list != "cancel" && ask.list != "reject") return;
  // The caller's guild acts on another player's record.
  const std::int64_t ownGuild = CallerGuildId(context, ask);
  const std::string target = Text(ask.post, "playerId");
  if (ownGuild == 0 || target.empty() || target == context.player->playerId) return;
  std::optional<Player> other = context.players.Find(target);
  if (!other || EventModuleOf(other->state, ask.moduleKey, ask.eventId) == nullptr) return;
  const bool invite = ask.list == "invite";
  if (invite && GuildIdOf(EventModuleOf(other->state, ask.moduleKey, ask.eventId)) != 0) return;
  SetAsk(other->state, ask.eventId, ownGuild, ask.list == "reject" ? kApply : kInvite, invite);
  // Without this Put the change would stay in the local copy.
  context.players.Put(*other);
}

}  // namespace Velmo::Server
