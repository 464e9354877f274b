/*
 * Serves an event's info, start and end requests. Start sets the joined bit of the player's status
 * and end sets the ended bit after paying the ranking reward, and the two bits keep a repeated
 * request from doing its work twice. All three answer with a copy of the event state to which the
 * player's own ranking is added. Each action is wrapped so that an event missing from the tables
 * goes to the handler registered earlier on the same path, which is why this registration has to
 * come after that one.
 */
#include "server/handlers/event_top_handlers.h"

#include "server/handlers/event_kind_terms.h"
#include "server/handlers/event_ranking.h"
#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/result_code.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using EventRows::EventOf;
using EventRows::StatusOf;

// The status bits of the player's record of an event: joined, ended.
constexpr std::int64_t kJoinedBit = 1;
constexpr std::int64_t kEndedBit = 2;
constexpr std::int64_t kRankingReason = 28;

HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

std::string Text(const json::object& row, std::string_view key) { return TextOf(row, key); }

// Within [startAt, completedAt]: the times are of one fixed format, so
// they compare as text; an empty end leaves that side open.
bool CanShow(const EventOf& event, const std::string& now) {
  if (event.row == nullptr) return false;
  // completedAt decides when it is filled and endAt stands in when it is empty; the end is open
  // only if both are empty.
  const std::string end =
      Text(*event.row, "completedAt").empty() ? Text(*event.row, "endAt") : Text(*event.row, "completedAt");
  return Text(*event.row, "startAt") <= now && (end.empty() || now <= end);
}

// Play and the ranking aggregation are over.
bool CanClose(const EventOf& event, const std::string& now) {
  if (event.row == nullptr) return false;
  const std::string aggregated = Text(*event.row, "rankingAggregatedAt");
  // Strictly after, because play is still allowed at endAt itself. Without an aggregation time
  // only endAt counts.
  return now > Text(*event.row, "endAt") && (aggregated.empty() || now > aggregated);
}

// What the handlers read: the tables and the content set's rivals.
struct Sources {
  // Both members are references, so a Sources is made for one request and must not be kept beyond
  // it.
  const MasterTables& masters;
  const std::vector<EventRival>& rivals;
};

// The stretch around the player's own rank among the stored players and
// the rivals.
json::object OwnRanking(const Sources& sources, PlayerContext& context, const EventOf& event) {
  // No range is given, since the stretch is centred on the player, and schedule 0 names no single
  // term.
  const RankingAsk ask{event.moduleKey, event.id(), true, 1, 0, std::nullopt, &sources.rivals};
  return PlayerRanking(context, ask);
}

// The player's state with the player's own ranking in the event's module;
// the ranking itself is not stored.
json::object EventAnswer(const Sources& sources, PlayerContext& context, const EventOf& event) {
  // Called for its effect: it makes sure that the state has the event's module, which the at and
  // as_object calls below rely on.
  EventRows::ModuleOf(context, event);
  json::object events = context.player->state.at("Event").as_object();
  json::object ranking = OwnRanking(sources, context, event);
  // Only the player's own rows are taken over, not the User list. A missing list becomes an empty
  // one because the next step needs an array to work on.
  json::object mine{{"Myself", ranking.contains("Myself") ? ranking.at("Myself") : json::value(json::array{})}};
  EventKindTerms::AddTermScores(sources.masters, context, event, &sources.rivals, mine["Myself"].as_array());
  // Comes last, since the term scores must be in the list before it is moved into the copy.
  events[event.moduleKey].as_object()["Ranking"] = std::move(mine);
  return events;
}

std::int64_t OwnRank(const Sources& sources, PlayerContext& context, const EventOf& event) {
  const json::object ranking = OwnRanking(sources, context, event);
  const json::value* mine = ranking.if_contains("Myself");
  // No usable row means no rank, given as 0; End reads anything below 1 as no reward.
  if (mine == nullptr || !mine->is_array() || mine->get_array().empty() || !mine->get_array().front().is_object())
    return 0;
  return IntOf(mine->get_array().front().get_object(), "ranking");
}

HandlerResult Info(const Sources& sources, const json::value& post, PlayerContext& context) {
  const MasterTables& masters = sources.masters;
  const EventOf event(masters, Int(post, "eventId"));
  // There is no check of the time here, so info also answers before the event opens and after it
  // is over.
  if (event.row == nullptr) return Refused("no such event");
  return HandlerResult::Ok(json::object{
      {"User", json::object{}}, {"Reward", json::array{}}, {"Event", EventAnswer(sources, context, event)}});
}

HandlerResult Start(const Sources& sources, const json::value& post, PlayerContext& context) {
  const MasterTables& masters = sources.masters;
  const EventOf event(masters, Int(post, "eventId"));
  // Also refuses an event without a row. Joining is possible for as long as the event is shown,
  // which can be longer than it can be played.
  if (!CanShow(event, context.serverTime)) return Refused("the event is not open");
  json::object& status = StatusOf(context, event);
  // Joined already (a start sent again): nothing changes.
  if ((IntOf(status, "status") & kJoinedBit) == 0) {
    // The bit is added with an or, so other bits stay set: a status of 2 would become 3.
    status["status"] = IntOf(status, "status") | kJoinedBit;
    status["joinedAt"] = context.serverTime;
  }
  return HandlerResult::Ok(json::object{{"Event", EventAnswer(sources, context, event)}});
}

HandlerResult End(const Sources& sources, const json::value& post, PlayerContext& context) {
  const MasterTables& masters = sources.masters;
  const EventOf event(masters, Int(post, "eventId"));
  if (event.row == nullptr) return Refused("no such event");
  // Kept as a number and not as a reference, because the grants below may change the state before
  // the record is written.
  const std::int64_t held = IntOf(StatusOf(context, event), "status");
  if ((held & kJoinedBit) == 0) return Refused("the player has not joined the event");
  json::object answerUser;
  json::array rewards;
  // An end sent again skips the whole block and is answered with empty User and Reward, so nothing
  // is granted twice.
  if ((held & kEndedBit) == 0) {
    if (!CanClose(event, context.serverTime)) return Refused("the event is still running");
    // The rank is worked out at the moment of closing, from the players and rivals as they stand
    // then.
    const std::int64_t rank = OwnRank(sources, context, event);
    for (const json::object& row : masters.Rows(event.folder + "ranking/reward")) {
      // Rank 7 passes over a row for 1 to 3 and takes the one for 4 to 10, where the loop stops,
      // so at most one row pays. A rank of 0 skips every row.
      if (rank < 1 || rank < IntOf(row, "startRank") || rank > IntOf(row, "endRank")) continue;
      std::vector<Rewards::Reward> goods = Rewards::GroupRewards(masters, IntOf(row, "rewardGroupId"));
      for (Rewards::Reward& reward : goods) {
        // Event items in the reward group are tied to this event, so that they count as its own.
        if (reward.type == Rewards::kEventItem) reward.eventId = event.id();
      }
      Rewards::GrantAll(masters, context, goods, kRankingReason, answerUser, rewards);
      break;
    }
    json::object& status = StatusOf(context, event);
    // Set even when no reward row fitted: the event is closed for the player either way, and a
    // later end pays nothing.
    status["status"] = held | kEndedBit;
    status["endedAt"] = context.serverTime;
  }
  // The event state is built after the status was written, so the answer shows the ended bit and
  // any granted items.
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)},
                                        {"Reward", std::move(rewards)},
                                        {"Extra", json::object{{"Benefit", 0}}},
                                        {"Event", EventAnswer(sources, context, event)}});
}

using Action = HandlerResult (*)(const Sources&, const json::value&, PlayerContext&);

}  // namespace

void RegisterEventTopHandlers(HandlerRegistry& registry, const MasterTables& masters, const EventRivals& rivals) {
  const std::pair<std::string_view, Action> actions[] = {{"info", &Info}, {"start", &Start}, {"end", &End}};
  std::vector<std::string> bases = {"event/"};
  // One common base and eight kind bases, each with three actions, make 27 paths.
  for (std::string_view kind : EventRows::kKindWords) bases.push_back("event/" + std::string(kind) + "/");
  for (const std::string& base : bases) {
    for (const auto& [name, bound] : actions) {
      const Action action = bound;  // copied: clang 14 captures no structured binding
      const std::string path = base + std::string(name);
      // The earlier handler must be fetched before Register puts the new one on the same path;
      // afterwards the lookup would no longer find it.
      std::optional<HandlerRegistry::Endpoint> before = registry.Find(path);
      // Stays empty when the path had no handler. The action then runs for an unknown event too
      // and refuses it itself.
      Handler fallback = before ? before->handler : Handler{};
      // The lambda holds copies of the rivals pointer, the action and the fallback, as it outlives
      // this loop; the tables are held by reference and must outlive the registry.
      registry.Register(path, [&masters, rivals, action, fallback](const json::value& post, PlayerContext& context) {
        // An event the content set does not hold keeps its earlier answer.
        if (fallback && EventOf(masters, Int(post, "eventId")).row == nullptr) return fallback(post, context);
        return action(Sources{masters, *rivals}, post, context);
      });
    }
  }
}

}  // namespace Velmo::Server
