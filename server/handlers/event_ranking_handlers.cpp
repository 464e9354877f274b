/*
 * Answers the personal ranking requests of an event from the stored players and a list of rivals
 * read from a JSON file. One shared body serves two requests, the stretch around the caller and a
 * page of ranks: it resolves the posted event, fills a RankingAsk and hands it to PlayerRanking.
 * The result goes into a copy of the caller's event state. The handlers share the rivals through a
 * shared pointer but hold the master tables by reference, so the tables must outlive the registry.
 */
#include "server/handlers/event_ranking_handlers.h"

#include "server/handlers/event_ranking_guild_rewards.h"
#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <memory>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using namespace EventRows;

// The kinds whose events rank their players.
constexpr std::string_view kRankingKinds[] = {"pvr", "tvr", "prd", "dvr", "ccp", "bds", "ssp"};
// The registration loop picks by position: index 0 is the request around the player, index 1 the
// page of ranks.
constexpr std::string_view kRankingNames[] = {"ranking/content/mine", "ranking/content/range"};

// The ranking-reward table of the event (by term where the event ranks
// each term apart).
const MasterRows& RewardRanges(const MasterTables& masters, const EventOf& event, std::int64_t scheduleId) {
  // With a scheduleId of 3 the rows of ranking/reward/3 are tried first. A term without rows of
  // its own, or an id of 0 or less, falls back to the event's one table.
  const std::string table = event.folder + "ranking/reward";
  if (scheduleId > 0) {
    const MasterRows& term = masters.Rows(table + "/" + std::to_string(scheduleId));
    if (!term.empty()) return term;
  }
  return masters.Rows(table);
}

HandlerResult Answer(const MasterTables& masters, const std::vector<EventRival>& rivals, bool aroundMine,
                     const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  // The refusal by path does not cover an Mcp event posted on the common path, so the event itself
  // is checked here too.
  if (event.row == nullptr || event.moduleKey.empty() || event.moduleKey == "Mcp") {
    return HandlerResult::Error(ResultCode::kShowMessage, "the event has no ranking");
  }
  // The ask keeps a plain pointer to the rivals, so the list must live until the last
  // PlayerRanking call below; the handler's shared pointer sees to that.
  RankingAsk ask{event.moduleKey, event.id(), aroundMine, 1, Int(post, "scheduleId"), std::nullopt, &rivals};
  if (!aroundMine) {
    ask.range = RankRange{0, -1};  // a range the table lacks: nobody
    // A page of 2 with a row of id 2, startRank 101 and endRank 200 asks for ranks 101 to 200. The
    // loop does not stop at a match, so of two rows with one id the later wins.
    for (const json::object& row : RewardRanges(masters, event, ask.scheduleId)) {
      if (IntOf(row, "id") == Int(post, "page")) ask.range = RankRange{IntOf(row, "startRank"), IntOf(row, "endRank")};
    }
  }
  // The answer's event state is the caller's with the ranking in the
  // event's module; the stored state is left as it was.
  json::value events = context.player->state.contains("Event") ? context.player->state.at("Event") : json::object();
  if (!events.is_object()) events = json::object();
  // This reference points into events, so the module must be filled before events is moved into
  // the answer.
  json::object& module = ObjectAt(events.get_object(), event.moduleKey);
  module["eventId"] = event.id();
  const MasterRows& terms = masters.Rows(event.folder + "schedule");
  if (!aroundMine || event.moduleKey != "Ssp" || terms.empty()) {
    module["Ranking"] = PlayerRanking(context, ask);
    return HandlerResult::Ok(json::object{{"Event", std::move(events)}});
  }
  // A term event's mine answer holds the stretch of every term, each row
  // with its term.
  json::array myself, users;
  // The posted scheduleId plays no part here: each pass overwrites it with the term's own id.
  for (const json::object& term : terms) {
    ask.scheduleId = IntOf(term, "id");
    json::object ranking = PlayerRanking(context, ask);
    // PlayerRanking has to give both lists as arrays, since a missing key would come out of
    // operator[] as null.
    for (json::value& row : ranking["Myself"].as_array()) myself.push_back(std::move(row));
    for (json::value& row : ranking["User"].as_array()) users.push_back(std::move(row));
  }
  module["Ranking"] = json::object{{"Myself", std::move(myself)}, {"User", std::move(users)}};
  return HandlerResult::Ok(json::object{{"Event", std::move(events)}});
}

}  // namespace

std::vector<EventRival> LoadEventRivals(const std::string& file, std::string* error) {
  std::vector<EventRival> rivals;
  const json::object root = LoadObjectFile(file, error);
  const json::value* rows = root.if_contains("Rivals");
  if (rows == nullptr || !rows->is_array()) {
    // A message already set by LoadObjectFile is kept; this one only covers a file that was read
    // but has no list.
    if (error != nullptr && error->empty()) *error = file + " holds no \"Rivals\" list";
    return rivals;
  }
  for (const json::value& value : rows->get_array()) {
    const json::object* row = value.if_object();
    if (row == nullptr || IntOf(*row, "eventId") < 1 || TextOf(*row, "playerId").empty()) continue;
    // The profile fields are copied one by one, so other keys of the file's row do not reach the
    // user object.
    json::object user;
    user["nickName"] = TextOf(*row, "nickName");
    for (const char* key : {"level", "profileFavoriteCardId", "profileFavoriteCardExceed"})
      user[key] = IntOf(*row, key);
    rivals.push_back(
        EventRival{IntOf(*row, "eventId"), TextOf(*row, "playerId"), IntOf(*row, "point"), std::move(user)});
  }
  return rivals;
}

void RegisterEventRankingHandlers(HandlerRegistry& registry, const MasterTables& masters, const EventRivals& rivals) {
  for (const bool mine : {true, false}) {
    // Each handler owns a share of the rivals and dereferences it on every request, so the pointer
    // passed in must not be null.
    const Handler handler = [&masters, rivals, mine](const json::value& post, PlayerContext& context) {
      return Answer(masters, *rivals, mine, post, context);
    };
    RegisterForEveryKind(registry, mine ? kRankingNames[0] : kRankingNames[1], handler);
  }
  // This must follow the loop above, which also registered the mcp paths: the refusal takes their
  // place.
  RefuseForOtherKinds(registry, kRankingKinds, {kRankingNames[0], kRankingNames[1]});
  RegisterEventGuildRewardHandlers(registry, masters);
}

}  // namespace Velmo::Server
