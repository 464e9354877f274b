/*
 * Serves the event requests from the player's stored state. RegisterEventHandlers loads the
 * schedule once and binds each request name to Answer, which finds the kind of the posted event,
 * makes sure its module exists, runs the action listed for the name and fills in what the action
 * left out of the answer. Actions share one EventCall: some change the module or user in place,
 * others build a changed copy of the event state for the answer alone. Because the event state is
 * copied into the answer after the action has run, stored changes show up in it without further
 * work.
 */
#include "server/handlers/event_handlers.h"

#include "server/handlers/event_guild_lists.h"
#include "server/handlers/event_guild_search.h"
#include "server/handlers/event_ranking.h"

#include <boost/json.hpp>

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

namespace Velmo::Server {

namespace json = boost::json;

namespace {

// The position of a word is the kind's index, which the schedule stores and Answer uses on
// kModuleKeys. Both arrays must be extended together and in the same order. The words serve both
// as the type in the schedule file and as a part of the request path.
constexpr std::array<std::string_view, 8> kKindWords = {"pvr", "tvr", "mcp", "prd", "dvr", "ccp", "bds", "ssp"};
// The module key of each kind in the event state, in kind order.
constexpr std::array<std::string_view, 8> kModuleKeys = {"Pvr", "Tvr", "Mcp", "Prd", "Dvr", "Ccp", "Bds", "Ssp"};

// Event id -> index into the kind lists.
using Schedule = std::map<std::int64_t, std::size_t>;

// Returns a schedule in every case, possibly an empty one, so callers need no null check. An empty
// file name counts as no schedule and sets no error; a file that can't be read or parsed, or that
// lacks the list, sets the error if the caller passed a place for it.
std::shared_ptr<const Schedule> LoadSchedule(const std::string& file, std::string* error) {
  auto schedule = std::make_shared<Schedule>();
  if (file.empty()) return schedule;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  boost::system::error_code ec;
  json::value root = json::parse(text.str(), ec);
  // A failed parse and a root that is no object both end as null here, so the one test below
  // covers them together with a missing list.
  const json::value* events = (!ec && root.is_object()) ? root.get_object().if_contains("Events") : nullptr;
  if (!events || !events->is_array()) {
    if (error) *error = file + " holds no \"Events\" list";
    return schedule;
  }
  for (const json::value& event : events->get_array()) {
    const json::object* row = event.if_object();
    const json::value* id = row ? row->if_contains("id") : nullptr;
    const json::value* type = row ? row->if_contains("type") : nullptr;
    // A malformed row is dropped without an error and the rest still load. A row whose type is not
    // among the kind words is left out too, and when an id occurs twice the later row with a known
    // type wins.
    if (!id || !id->is_int64() || !type || !type->is_string()) continue;
    for (std::size_t k = 0; k < kKindWords.size(); ++k) {
      if (type->get_string() == kKindWords[k]) (*schedule)[id->get_int64()] = k;
    }
  }
  return schedule;
}

// Gives 0 for a post that is no object, a missing key or a value not held as a signed integer,
// such as 1.5 or "7". Callers can't tell these from a posted 0.
std::int64_t IntOf(const json::value& post, std::string_view key) {
  const json::object* object = post.if_object();
  const json::value* value = object ? object->if_contains(key) : nullptr;
  return value && value->is_int64() ? value->get_int64() : 0;
}

// Gives an empty string when the key is missing or holds something other than a string.
std::string TextOf(const json::value& post, std::string_view key) {
  const json::object* object = post.if_object();
  const json::value* value = object ? object->if_contains(key) : nullptr;
  return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

// Creates the object when the key is missing and replaces a value of another type, discarding it.
// The reference points into parent, so adding a further key to parent may leave it dangling.
json::object& ObjectAt(json::object& parent, std::string_view key) {
  json::value& value = parent[key];
  if (!value.is_object()) value = json::object();
  return value.get_object();
}

// Works as ObjectAt does, for arrays: a missing or differently typed value becomes an empty array.
json::array& ArrayAt(json::object& parent, std::string_view key) {
  json::value& value = parent[key];
  if (!value.is_array()) value = json::array();
  return value.get_array();
}

// One request as the handlers see it: the player's stored state, the event
// module of the posted event (none for an event of no kind) and the answer.
struct EventCall {
  // The three references are borrowed from the request being served, so an EventCall must not
  // outlive it.
  const json::value& post;
  PlayerContext& context;
  OutcomeRandom& outcomes;
  std::int64_t eventId = 0;
  std::string_view moduleKey;
  // Points into the player's state. Answer sets it after both top-level keys exist, and a later
  // addition to the state's top level or to its Event object could move what it points to.
  json::object* module = nullptr;
  json::object answer;

  json::object& state() { return context.player->state; }
  json::object& user() { return ObjectAt(state(), "User"); }
  // eventUser and guild dereference module, so they may be called only for a scheduled event.
  // Answer keeps to this by running no action while module is null.
  json::object& eventUser() { return ObjectAt(*module, "User"); }
  json::object& guild() { return ObjectAt(*module, "Guild"); }
};

// Leaves exactly one status row, so a repeated start replaces the earlier row and its joinedAt
// with the current server time.
void Join(EventCall& call) {
  json::array& status = ArrayAt(call.eventUser(), "Status");
  status = json::array{json::object{{"id", call.eventId}, {"status", 1}, {"joinedAt", call.context.serverTime}}};
}

// Tests contains before indexing, because user[key] on a missing key would store a null in the
// player's record. A missing stock is reported as 0 and a missing recovery time as the server
// time, without being stored.
void Stocks(EventCall& call, json::object& into) {
  json::object& user = call.user();
  for (std::string_view key : {"lpStock", "apStock"}) into[key] = user.contains(key) ? user[key] : json::value(0);
  for (std::string_view key : {"lpRecoveryAt", "apRecoveryAt"}) {
    into[key] = user.contains(key) ? user[key] : json::value(call.context.serverTime);
  }
}

void SpendAp(EventCall& call) {
  json::object& user = call.user();
  const std::int64_t stock = user.contains("apStock") && user["apStock"].is_int64() ? user["apStock"].get_int64() : 0;
  // The result stops at 0: a stock of 30 with usedAp 10 leaves 20, while a stock of 5 with usedAp
  // 10 leaves 0. It is stored before Stocks runs, so the answer shows the stock after spending.
  user["apStock"] = std::max<std::int64_t>(0, stock - IntOf(call.post, "usedAp"));
  json::object answerUser;
  Stocks(call, answerUser);
  call.answer["User"] = std::move(answerUser);
}

// A work or encore result: scores from the generator, event points added,
// the player's tables as they stand.
void WorkResult(EventCall& call) {
  const std::int64_t score = call.outcomes.Between(1000, 5000);
  json::array& points = ArrayAt(call.eventUser(), "Point");
  std::int64_t total = score;
  // Only the first point row is carried on: with 1500 stored and a score of 2000 the total is
  // 3500. The list is then replaced by a single row with that total, so any further rows are
  // dropped.
  if (!points.empty() && points.front().is_object()) total += IntOf(points.front(), "point");
  points = json::array{json::object{{"id", 1}, {"scheduleId", 0}, {"point", total}}};
  json::object user;
  Stocks(call, user);
  // The answer's currency and item lists are empty arrays whatever the player holds; the stored
  // tables are not touched.
  for (std::string_view key : {"Currency", "Item"}) user[key] = json::array();
  user["experience"] = call.user().contains("experience") ? call.user()["experience"] : json::value(0);
  call.answer["User"] = std::move(user);
  // AddedEventPoint and CurrentWorkScore are the same number, as the score is added to the points
  // one to one, while TotalEventPoint is the sum just stored.
  call.answer["Extra"] =
      json::object{{"AddedEventPoint", score}, {"TotalEventPoint", total}, {"CurrentWorkScore", score}};
  call.answer["Reward"] = json::array();
}

void GuildRegister(EventCall& call) {
  // The id is taken before the new summary is written, while the scan still sees the guilds as
  // they were. Writing first would put the unfinished guild among those scanned.
  const std::int64_t id = NextGuildId(call.context, call.moduleKey, call.eventId);
  json::object& guild = call.guild();
  guild["Info"] = json::array{json::object{{"id", id},
                                           {"guildName", TextOf(call.post, "guildName")},
                                           {"comment", TextOf(call.post, "comment")},
                                           {"policy", IntOf(call.post, "policy")},
                                           {"leaderPlayerId", call.context.player->playerId},
                                           {"memberCount", 1}}};
  // The caller is both the leader in the summary and the first member row. The two must name the
  // same player, since the guild scan recognises a guild by finding its leader's id in the
  // leader's own record.
  guild["User"] = json::array{json::object{{"playerId", call.context.player->playerId}, {"isGuildJoin", 1}}};
  // Called for its side effect: it makes an empty board if there is none and leaves an existing
  // one as it is.
  ArrayAt(guild, "Board");
}

// The board keeps the newest message first.
void BoardPost(EventCall& call) {
  json::array& board = ArrayAt(call.guild(), "Board");
  // The front message is the newest and has the highest id, so one more is unique on this board: a
  // front id of 7 gives 8, and an empty board starts at 1. Inserting anywhere but the front would
  // break this.
  const std::int64_t id = board.empty() ? 1 : IntOf(board.front(), "id") + 1;
  json::object message{{"id", id},
                       {"messageId", IntOf(call.post, "messageId")},
                       {"playerId", call.context.player->playerId},
                       {"postAt", call.context.serverTime}};
  board.insert(board.begin(), message);
  // The answer carries just the new message. As Event is now set, Answer does not add the full
  // event state.
  call.answer["Event"] = json::object{
      {"Tvr", json::object{{"eventId", call.eventId}, {"Guild", json::object{{"Board", json::array{message}}}}}}};
}

void BoardGet(EventCall& call) {
  // Pages around lastId. With messages 5 to 1 and lastId 3, type 0 picks the older 2 and 1, and
  // type 1 the newer 5 and 4; another type picks none. The message lastId itself is left out, and
  // the order stays newest first. A post without either field counts as type 0 and lastId 0, which
  // finds nothing on a board whose ids start at 1.
  const std::int64_t lastId = IntOf(call.post, "lastId");
  const std::int64_t type = IntOf(call.post, "type");
  json::array picked;
  for (const json::value& message : ArrayAt(call.guild(), "Board")) {
    const std::int64_t id = IntOf(message, "id");
    if ((type == 0 && id < lastId) || (type == 1 && id > lastId)) picked.push_back(message);
  }
  call.answer["Event"] = json::object{
      {"Tvr", json::object{{"eventId", call.eventId}, {"Guild", json::object{{"Board", std::move(picked)}}}}}};
}

// Empties the two lists instead of erasing their keys, so the answer carries empty arrays for
// them. The board is not touched.
void GuildDestroy(EventCall& call) {
  json::object& guild = call.guild();
  guild["Info"] = json::array();
  guild["User"] = json::array();
}

// The ranking pages answer the event state with the module's ranking of
// the players the server keeps; the ranking is not stored.
void RankingAnswer(EventCall& call, bool aroundMine) {
  // Works on a copy, so the ranking put in below never reaches the stored state. at and as_object
  // throw on a missing key or a wrong type; Answer has created Event and the module as objects
  // before an action runs.
  json::object events = call.state().at("Event").as_object();
  // A post without page or scheduleId asks with 0 for each.
  RankingAsk ask{call.moduleKey, call.eventId, aroundMine, IntOf(call.post, "page"), IntOf(call.post, "scheduleId")};
  events[call.moduleKey].as_object()["Ranking"] = PlayerRanking(call.context, ask);
  call.answer["Event"] = std::move(events);
}
// The guild ranking pages answer it in the module's guild record.
void GuildRankingAnswer(EventCall& call, bool aroundMine) {
  json::object events = call.state().at("Event").as_object();
  json::value& guild = events[call.moduleKey].as_object()["Guild"];
  // The module may have no guild record yet, in which case the indexing above has just added a
  // null. It is made an object in the copy alone.
  if (!guild.is_object()) guild = json::object();
  RankingAsk ask{call.moduleKey, call.eventId, aroundMine, IntOf(call.post, "page"), 0};
  guild.get_object()["Ranking"] = GuildRanking(call.context, ask);
  call.answer["Event"] = std::move(events);
}
// A guild search answers the event state with the guilds found in the
// module's guild record; nothing is stored.
template <const char* Search>
void GuildSearch(EventCall& call) {
  json::object events = call.state().at("Event").as_object();
  json::value& guild = events[call.moduleKey].as_object()["Guild"];
  if (!guild.is_object()) guild = json::object();
  // In the answer, the guilds found take the place of the caller's own summary under Info. The
  // stored summary stays, because events is a copy.
  guild.get_object()["Info"] = SearchGuilds(call.context, call.moduleKey, call.eventId, Search, call.post);
  call.answer["Event"] = std::move(events);
}
// The recommended players answer in the module's guild member rows.
void GuildRecommendedPlayers(EventCall& call) {
  json::object events = call.state().at("Event").as_object();
  json::value& guild = events[call.moduleKey].as_object()["Guild"];
  if (!guild.is_object()) guild = json::object();
  // Replaces the member rows in the copied record, so the answer shows the candidates where the
  // guild's own members would otherwise stand.
  guild.get_object()["User"] = GuildlessPlayers(call.context, call.moduleKey, call.eventId);
  call.answer["Event"] = std::move(events);
}

// The player lists of a guild answer in the module's guild member rows,
// the guilds asking the caller in its guild summaries; nothing is stored.
template <const char* List>
void GuildPlayers(EventCall& call) {
  json::object events = call.state().at("Event").as_object();
  json::value& guild = events[call.moduleKey].as_object()["Guild"];
  if (!guild.is_object()) guild = json::object();
  // List is the template argument and tells GuildPlayerRows which list is wanted, so one function
  // serves the five paths that answer with player rows.
  const GuildListAsk ask{call.moduleKey, call.eventId, List, call.post};
  guild.get_object()["User"] = GuildPlayerRows(call.context, ask);
  call.answer["Event"] = std::move(events);
}
// Differs from GuildPlayers in the place it fills: the rows are guilds, so they go under Info
// instead of User, and the member rows in the copy stay as stored.
template <const char* List>
void GuildsAsking(EventCall& call) {
  json::object events = call.state().at("Event").as_object();
  json::value& guild = events[call.moduleKey].as_object()["Guild"];
  if (!guild.is_object()) guild = json::object();
  const GuildListAsk ask{call.moduleKey, call.eventId, List, call.post};
  guild.get_object()["Info"] = GuildsAskingCaller(call.context, ask);
  call.answer["Event"] = std::move(events);
}
// An application or invitation given, withdrawn or refused.
template <const char* Path>
void GuildAsk(EventCall& call) {
  // Sets nothing in the answer, so Answer follows with the event state as it stands after this
  // call.
  KeepGuildAsk(call.context, GuildListAsk{call.moduleKey, call.eventId, Path, call.post});
}

// A string literal can't be a template argument for a const char* parameter, so each path needs a
// named array with static storage. The text is handed on as the path, so it must stay what the
// receiving function expects.
constexpr char kListApply[] = "list/apply";
constexpr char kListInvite[] = "list/invite";
constexpr char kListFriend[] = "list/friend";
constexpr char kUserSearchId[] = "user/search/id";
constexpr char kUserSearchName[] = "user/search/name";
constexpr char kUserListApply[] = "user/list/apply";
constexpr char kUserListInvite[] = "user/list/invite";
constexpr char kApply[] = "apply";
constexpr char kUserCancel[] = "user/cancel";
constexpr char kUserReject[] = "user/reject";
constexpr char kInvite[] = "invite";
constexpr char kCancel[] = "cancel";
constexpr char kReject[] = "reject";

// SearchGuilds compares these texts with its own literals, and a text it doesn't know matches
// every guild. The recommend search relies on that, while a misspelling in one of the others would
// silently widen its search.
constexpr char kSearchId[] = "search/id";
constexpr char kSearchName[] = "search/name";
constexpr char kSearchPolicy[] = "search/policy";
constexpr char kSearchRecommend[] = "search/recommend";

// The table below holds plain function pointers taking an EventCall, so these wrappers fix the
// aroundMine flag.
void RankingMine(EventCall& call) { RankingAnswer(call, true); }
void RankingRange(EventCall& call) { RankingAnswer(call, false); }
void GuildRankingMine(EventCall& call) { GuildRankingAnswer(call, true); }
void GuildRankingRange(EventCall& call) { GuildRankingAnswer(call, false); }

using Action = void (*)(EventCall&);

// What a request name changes beyond answering the event state; names not
// listed only answer it.
const std::map<std::string, Action, std::less<>>& Actions() {
  // Keys are request names without the "event/" prefix or a kind word. A name must also be in
  // EventRequestPaths, as registration walks that list and not this map. The map is built once, on
  // first use.
  static const std::map<std::string, Action, std::less<>> actions = {
      {"start", &Join},
      {"work/start", &SpendAp},
      {"encore/start", &SpendAp},
      {"work/end", &WorkResult},
      {"work/skip", &WorkResult},
      {"encore/end", &WorkResult},
      {"encore/skip", &WorkResult},
      {"guild/register", &GuildRegister},
      {"guild/destroy", &GuildDestroy},
      {"guild/board/post", &BoardPost},
      {"guild/board/get", &BoardGet},
      {"guild/list/recommend", &GuildRecommendedPlayers},
      {"guild/list/apply", &GuildPlayers<kListApply>},
      {"guild/list/invite", &GuildPlayers<kListInvite>},
      {"guild/list/friend", &GuildPlayers<kListFriend>},
      {"guild/user/search/id", &GuildPlayers<kUserSearchId>},
      {"guild/user/search/name", &GuildPlayers<kUserSearchName>},
      {"guild/user/list/apply", &GuildsAsking<kUserListApply>},
      {"guild/user/list/invite", &GuildsAsking<kUserListInvite>},
      {"guild/apply", &GuildAsk<kApply>},
      {"guild/user/cancel", &GuildAsk<kUserCancel>},
      {"guild/user/reject", &GuildAsk<kUserReject>},
      {"guild/invite", &GuildAsk<kInvite>},
      {"guild/cancel", &GuildAsk<kCancel>},
      {"guild/reject", &GuildAsk<kReject>},
      {"guild/search/id", &GuildSearch<kSearchId>},
      {"guild/search/name", &GuildSearch<kSearchName>},
      {"guild/search/policy", &GuildSearch<kSearchPolicy>},
      {"guild/search/recommend", &GuildSearch<kSearchRecommend>},
      {"ranking/content/mine", &RankingMine},
      {"ranking/content/range", &RankingRange},
      {"ranking/guild/content/mine", &GuildRankingMine},
      {"ranking/guild/content/range", &GuildRankingRange},
  };
  return actions;
}

// The answers that carry the player's tables beside the event state.
bool AnswersUser(std::string_view name) {
  static constexpr std::string_view kWithUser[] = {"info",
                                                   "challenge/receive",
                                                   "challenge/board/receive",
                                                   "mcp/challenge/board/receive",
                                                   "roulette/execute",
                                                   "guild/point/reward/lump",
                                                   "guild/point/reward/receive",
                                                   "memory/story/unlock",
                                                   "gift/append",
                                                   "rehearsal/execute",
                                                   "lesson/end",
                                                   "lesson/skip",
                                                   "lesson/start",
                                                   "recovery/point/item"};
  for (std::string_view with : kWithUser) {
    if (name == with) return true;
  }
  return false;
}

// Runs one request in a fixed order: create the state's keys, resolve the module, run the action,
// then complete the answer. For an eventId scheduled as "tvr", the kind index is 1 and the module
// is the state's "Tvr" object, created if this is the player's first request for such an event.
HandlerResult Answer(const Schedule& schedule, OutcomeRandom& outcomes, const std::string& name,
                     const json::value& post, PlayerContext& context) {
  EventCall call{post, context, outcomes};
  call.eventId = IntOf(post, "eventId");
  // Both keys exist before any reference into the state is taken: adding a
  // key may move the others.
  ObjectAt(call.state(), "User");
  json::object& events = ObjectAt(call.state(), "Event");
  // An event that is not in the schedule leaves module null, so the player's state gets no module
  // for it and the request is answered with the state as it stands.
  if (auto kind = schedule.find(call.eventId); kind != schedule.end()) {
    call.moduleKey = kModuleKeys[kind->second];
    call.module = &ObjectAt(events, call.moduleKey);
    (*call.module)["eventId"] = call.eventId;
  }
  if (call.module) {
    if (auto action = Actions().find(name); action != Actions().end()) action->second(call);
  }
  // An action that filled in User keeps its version. Otherwise the listed names get an object,
  // which holds the stocks for the lesson requests and the point item and is empty for the rest.
  if (!call.answer.contains("User") && AnswersUser(name)) {
    json::object user;
    if (name == "recovery/point/item" || name.starts_with("lesson/")) Stocks(call, user);
    call.answer["User"] = std::move(user);
  }
  // Must come after the action, so that the copy includes what it changed. Ranking, search, list
  // and board actions have already set their own Event, which is kept.
  if (!call.answer.contains("Event")) call.answer["Event"] = call.state().at("Event");
  return HandlerResult::Ok(std::move(call.answer));
}

}  // namespace

// Each name is registered once without a kind and once under each kind word, which makes nine
// paths per name. A name missing from Actions still gets an answer with the stored state.
const std::vector<std::string>& EventRequestPaths() {
  static const std::vector<std::string> paths = {"center/choice",
                                                 "challenge/board/receive",
                                                 "challenge/info",
                                                 "challenge/receive",
                                                 "deck/content",
                                                 "deck/save",
                                                 "encore/end",
                                                 "encore/retire",
                                                 "encore/skip",
                                                 "encore/start",
                                                 "end",
                                                 "gift/append",
                                                 "guild/accept",
                                                 "guild/apply",
                                                 "guild/badge",
                                                 "guild/board/get",
                                                 "guild/board/latest",
                                                 "guild/board/post",
                                                 "guild/cancel",
                                                 "guild/content",
                                                 "guild/destroy",
                                                 "guild/exclude",
                                                 "guild/invite",
                                                 "guild/leader/change",
                                                 "guild/leave",
                                                 "guild/list/apply",
                                                 "guild/list/friend",
                                                 "guild/list/invite",
                                                 "guild/list/recommend",
                                                 "guild/modify",
                                                 "guild/point/reward/content",
                                                 "guild/point/reward/lump",
                                                 "guild/point/reward/receive",
                                                 "guild/register",
                                                 "guild/reject",
                                                 "guild/search/id",
                                                 "guild/search/name",
                                                 "guild/search/policy",
                                                 "guild/search/recommend",
                                                 "guild/user/accept",
                                                 "guild/user/cancel",
                                                 "guild/user/list/apply",
                                                 "guild/user/list/invite",
                                                 "guild/user/reject",
                                                 "guild/user/search/id",
                                                 "guild/user/search/name",
                                                 "info",
                                                 "item/get",
                                                 "lesson/end",
                                                 "lesson/skip",
                                                 "lesson/start",
                                                 "mcp/challenge/board/receive",
                                                 "memory/story/end",
                                                 "memory/story/info",
                                                 "memory/story/start",
                                                 "memory/story/unlock/ending",
                                                 "memory/story/unlock",
                                                 "ranking/content/mine",
                                                 "ranking/content/range",
                                                 "ranking/guild/content/mine",
                                                 "ranking/guild/content/range",
                                                 "recovery/point/item",
                                                 "rehearsal/execute",
                                                 "roulette/execute",
                                                 "shop/item/buy",
                                                 "shop/item/info",
                                                 "start",
                                                 "status",
                                                 "work/end",
                                                 "work/retire",
                                                 "work/skip",
                                                 "work/start"};
  return paths;
}

void RegisterEventHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const std::string& fixtureFile,
                           std::string* error) {
  std::shared_ptr<const Schedule> schedule = LoadSchedule(fixtureFile, error);
  for (const std::string& name : EventRequestPaths()) {
    // Every handler shares ownership of the one schedule, which therefore lives on after this
    // function returns. The generator is held by reference, so the caller must keep it alive as
    // long as the registry can run these handlers.
    Handler handler = [schedule, &outcomes, name](const json::value& post, PlayerContext& context) {
      return Answer(*schedule, outcomes, name, post, context);
    };
    // A name without an action of its own only answers the stored state.
    const HandlerAnswers answers = Actions().contains(name) ? HandlerAnswers::Rules : HandlerAnswers::StoredState;
    registry.Register("event/" + name, handler, EndpointAccess::Session(), answers);
    for (std::string_view kind : kKindWords) {
      // The kind in the path does not choose the module: "event/tvr/work/end" and "event/work/end"
      // run the same handler, and the posted eventId decides through the schedule.
      registry.Register("event/" + std::string(kind) + "/" + name, handler, EndpointAccess::Session(), answers);
    }
  }
}

}  // namespace Velmo::Server
