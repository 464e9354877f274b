/*
 * Builds an event's player and guild rankings afresh on each call from the players' event modules;
 * no ranking is kept between calls. PlayerRanking collects entries through Add, sorts them,
 * numbers them with Ranks and answers the rows that Window selects. GuildRanking starts from the
 * list of guilds, adds each member's points to its guild, then uses the same Ranks and PageStart.
 * Both read the caller from the request's context and skip that id while walking the store, so the
 * caller is not counted twice.
 */
#include "server/handlers/event_ranking.h"

#include "server/handlers/event_guild_search.h"
#include "server/handlers/friend_handlers.h"
#include "server/handlers/handler_json.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// Owns copies rather than pointers: another player's state lives only for one turn of the loop
// that reads it, while the entries must last until the answer's rows are built. The guild name
// stays empty for rivals and for players without a guild.
struct Ranked {
  std::string playerId;
  std::int64_t point = 0;
  json::object user;
  std::string guildName;
};

}  // namespace

std::int64_t EventPointOf(const json::object& module, std::int64_t scheduleId) {
  const json::value* user = module.if_contains("User");
  const json::value* points = user != nullptr && user->is_object() ? user->get_object().if_contains("Point") : nullptr;
  if (points == nullptr || !points->is_array() || points->get_array().empty()) return 0;
  // Rows are looked up, not added together. With a first row of 500 points for schedule 0 and a
  // second of 120 for schedule 3, asking for 3 gives 120, for 4 gives 0, and for 0 gives the 500
  // of the first row.
  if (scheduleId > 0) {
    for (const json::value& row : points->get_array()) {
      if (row.is_object() && IntOf(row.get_object(), "scheduleId") == scheduleId)
        return IntOf(row.get_object(), "point");
    }
    return 0;
  }
  const json::value& first = points->get_array().front();
  return first.is_object() ? IntOf(first.get_object(), "point") : 0;
}

namespace {

// A player ranks once it has taken part: joined the event or earned points
// in it (any event request makes the module, so its presence says nothing).
bool TookPart(const json::object& module) {
  // The status rows matter only while the first total is 0: they let in a player who has joined
  // but not scored yet. One row with a status of 1 or more is enough.
  if (EventPointOf(module) > 0) return true;
  const json::value* user = module.if_contains("User");
  const json::value* status = user != nullptr && user->is_object() ? user->get_object().if_contains("Status") : nullptr;
  if (status == nullptr || !status->is_array()) return false;
  for (const json::value& row : status->get_array()) {
    if (row.is_object() && IntOf(row.get_object(), "status") >= 1) return true;
  }
  return false;
}

void Add(std::vector<Ranked>& ranked, const std::string& playerId, const json::object& state,
         const json::object& module, std::int64_t scheduleId) {
  // A term's ranking asks for at least one point in that term as well, so a player who joined
  // without scoring appears in the whole-event ranking with 0 points but in no term's.
  if (!TookPart(module) || (scheduleId > 0 && EventPointOf(module, scheduleId) < 1)) return;
  const json::value* user = state.if_contains("User");
  const json::object* guild = OwnGuildInfo(&module);
  ranked.push_back(Ranked{playerId, EventPointOf(module, scheduleId),
                          user != nullptr && user->is_object() ? user->get_object() : json::object{},
                          guild != nullptr ? TextOf(*guild, "guildName") : std::string()});
}

// The rank of each entry of a list sorted highest first: one more than
// the entries above it, shared by equal points.
template <class T>
std::vector<std::int64_t> Ranks(const std::vector<T>& sorted) {
  // Works only on a sorted list, because each entry is compared with just the one before it. For
  // 100, 90, 90, 80 the third entry copies rank 2 from the second, and the fourth takes its index
  // 3 plus one, rank 4.
  std::vector<std::int64_t> ranks(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    ranks[i] = i > 0 && sorted[i].point == sorted[i - 1].point ? ranks[i - 1] : static_cast<std::int64_t>(i) + 1;
  }
  return ranks;
}

// The first index of the page asked for; `mine` is the caller's index.
std::size_t PageStart(const RankingAsk& ask, std::int64_t mine) {
  // Integer division finds the page that holds the caller: index 45 is on page index 2, which
  // starts at 40. A page asked for by number is turned from 1-based to 0-based, and 0 or a
  // negative number reads as page 1.
  const std::int64_t page = ask.aroundMine ? mine / kRankingPageSize : std::max<std::int64_t>(ask.page, 1) - 1;
  return static_cast<std::size_t>(page * kRankingPageSize);
}

// The indexes [first, last) of the ranked players a personal ranking
// answers: the stretch around the caller's index, every rank of the range,
// or the page.
std::pair<std::size_t, std::size_t> Window(const RankingAsk& ask, const std::vector<std::int64_t>& ranks,
                                           std::int64_t mine) {
  const std::size_t size = ranks.size();
  if (ask.aroundMine) {
    // Up to 21 rows with the caller in the middle: index 25 gives [15, 36). At the ends the
    // stretch is cut short and not shifted, so index 3 gives [0, 14).
    const std::int64_t first = std::max<std::int64_t>(0, mine - kRankingStretch);
    return {static_cast<std::size_t>(first), std::min(size, static_cast<std::size_t>(mine + kRankingStretch + 1))};
  }
  // Players who share a rank stay together. With ranks 1, 2, 2, 4 the range 2 to 3 gives [1, 3),
  // both players of rank 2; a range that no rank falls into gives an empty stretch.
  if (ask.range) {
    // Ranks ascend along the list, so the range is one stretch of it.
    const auto first = std::lower_bound(ranks.begin(), ranks.end(), ask.range->startRank);
    const auto last = std::upper_bound(first, ranks.end(), ask.range->endRank);
    return {static_cast<std::size_t>(first - ranks.begin()), static_cast<std::size_t>(last - ranks.begin())};
  }
  // Clamped to the list's size, so a page past the end comes out empty instead of starting beyond
  // the last player.
  const std::size_t first = std::min(size, PageStart(ask, mine));
  return {first, std::min(size, first + static_cast<std::size_t>(kRankingPageSize))};
}

struct RankedGuild {
  json::object info;
  std::int64_t point = 0;
};

json::object GuildRow(const RankedGuild& guild, std::int64_t rank) {
  return json::object{{"id", IntOf(guild.info, "id")},
                      {"guildName", TextOf(guild.info, "guildName")},
                      {"ranking", rank},
                      {"point", guild.point},
                      {"profileFavoriteCardId", IntOf(guild.info, "profileFavoriteCardId")},
                      {"profileFavoriteCardExceed", IntOf(guild.info, "profileFavoriteCardExceed")}};
}

}  // namespace

const json::object* EventModuleOf(const json::object& state, std::string_view key, std::int64_t eventId) {
  const json::value* events = state.if_contains("Event");
  const json::value* module =
      events != nullptr && events->is_object() ? events->get_object().if_contains(key) : nullptr;
  // A module under the right key may belong to another event; it then counts as none, so its
  // points do not leak into this ranking. The pointer returned leads into `state` and lives no
  // longer than it.
  if (module == nullptr || !module->is_object() || IntOf(module->get_object(), "eventId") != eventId) return nullptr;
  return &module->get_object();
}

// Accepts null so that the result of EventModuleOf can be passed straight in. A first entry that
// is not an object also gives null.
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
    Add(ranked, self, context.player->state, *module, ask.scheduleId);
  }
  for (const std::string& id : context.players.PlayerIds()) {
    if (id == self) continue;
    const std::optional<Player> other = context.players.Find(id);
    if (!other) continue;
    if (const json::object* module = EventModuleOf(other->state, ask.moduleKey, ask.eventId)) {
      Add(ranked, id, other->state, *module, ask.scheduleId);
    }
  }
  // The rivals hold no term points: they rank in whole-event rankings.
  if (ask.rivals != nullptr && ask.scheduleId == 0) {
    for (const EventRival& rival : *ask.rivals) {
      if (rival.eventId == ask.eventId) ranked.push_back(Ranked{rival.playerId, rival.point, rival.user, {}});
    }
  }
  // The player id breaks ties, which keeps the order of equal scores the same from call to call;
  // std::sort alone does not promise that. Ranks and the binary searches in Window both depend on
  // this order.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return a.point != b.point ? a.point > b.point : a.playerId < b.playerId;
  });
  const std::vector<std::int64_t> ranks = Ranks(ranked);
  // Stays 0 when the caller is not ranked, which is also the index of the top player, so the index
  // alone does not show whether the caller was found.
  std::int64_t mine = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (ranked[i].playerId == self) mine = static_cast<std::int64_t>(i);
  }

  json::array myself;
  // Comparing the id at `mine` tells a caller in first place from one who is not ranked; the
  // latter gets an empty "Myself". The empty check must come first, since index 0 does not exist
  // in an empty list.
  if (!ranked.empty() && ranked[static_cast<std::size_t>(mine)].playerId == self) {
    myself.push_back(json::object{{"point", ranked[static_cast<std::size_t>(mine)].point},
                                  {"ranking", ranks[static_cast<std::size_t>(mine)]},
                                  {"isJoin", true},
                                  {"scheduleId", ask.scheduleId}});
  }
  json::array rows;
  // For a caller who is not ranked `mine` is 0, so the stretch around it is the top of the list,
  // at most 11 rows.
  const auto [first, last] = Window(ask, ranks, mine);
  for (std::size_t i = first; i < last; ++i) {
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

std::int64_t GuildPointOf(PlayerContext& context, std::string_view moduleKey, std::int64_t eventId,
                          std::int64_t guildId) {
  std::int64_t sum = 0;
  auto count = [&](const json::object& state) {
    const json::object* module = EventModuleOf(state, moduleKey, eventId);
    const json::object* own = OwnGuildInfo(module);
    // A guild found implies a module, so the dereference needs no check of its own. The points are
    // the whole-event total, not a term's.
    if (own != nullptr && IntOf(*own, "id") == guildId) sum += EventPointOf(*module);
  };
  const std::string& self = context.player->playerId;
  count(context.player->state);
  for (const std::string& id : context.players.PlayerIds()) {
    if (id == self) continue;
    if (const std::optional<Player> other = context.players.Find(id)) count(other->state);
  }
  return sum;
}

json::array GuildRanking(PlayerContext& context, const RankingAsk& ask) {
  std::vector<RankedGuild> ranked;
  // Every listed guild starts at 0 and stays in the ranking even when no member has scored.
  for (json::object& info : EventGuilds(context, ask.moduleKey, ask.eventId)) {
    ranked.push_back(RankedGuild{std::move(info), 0});
  }
  // Every member's points count for its guild, the caller's from its copy
  // of this request.
  auto count = [&](const json::object& state) {
    const json::object* module = EventModuleOf(state, ask.moduleKey, ask.eventId);
    const json::object* own = OwnGuildInfo(module);
    if (own == nullptr) return;
    // Points go only to guilds already in the list; a member whose guild is not there adds to
    // nothing.
    for (RankedGuild& guild : ranked) {
      if (IntOf(guild.info, "id") == IntOf(*own, "id")) guild.point += EventPointOf(*module);
    }
  };
  const std::string& self = context.player->playerId;
  count(context.player->state);
  for (const std::string& id : context.players.PlayerIds()) {
    if (id == self) continue;
    if (const std::optional<Player> other = context.players.Find(id)) count(other->state);
  }
  // Equal sums are ordered by guild id, so that pages do not shuffle between calls.
  std::sort(ranked.begin(), ranked.end(), [](const RankedGuild& a, const RankedGuild& b) {
    return a.point != b.point ? a.point > b.point : IntOf(a.info, "id") < IntOf(b.info, "id");
  });
  const std::vector<std::int64_t> ranks = Ranks(ranked);

  const json::object* own = OwnGuildInfo(EventModuleOf(context.player->state, ask.moduleKey, ask.eventId));
  const std::int64_t ownId = own != nullptr ? IntOf(*own, "id") : 0;
  std::int64_t mine = 0;
  json::array rows;
  // Must run before the page is cut: it places the caller's own row at the front and finds the
  // index PageStart needs. Without a guild no such row is added and `mine` stays 0, which leads to
  // the first page.
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (ownId == 0 || IntOf(ranked[i].info, "id") != ownId) continue;
    mine = static_cast<std::int64_t>(i);
    rows.push_back(GuildRow(ranked[i], ranks[i]));
  }
  // The start is not clamped here; the loop's size check makes a page past the end add nothing.
  // The caller's guild can appear twice, once in front and once in its page, so an answer holds up
  // to 21 rows.
  const std::size_t first = PageStart(ask, mine);
  for (std::size_t i = first; i < ranked.size() && i < first + kRankingPageSize; ++i) {
    rows.push_back(GuildRow(ranked[i], ranks[i]));
  }
  return rows;
}

}  // namespace Velmo::Server
