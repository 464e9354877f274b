/*
 * Keeps a separate point count for each schedule term of an event and reads the player's scores
 * term by term. A term's id links the schedule row, the stored point row, the reward table and the
 * ranking ask. Points go to the term running at the context's server time, and the scores are
 * gathered over the whole schedule.
 */
#include "server/handlers/event_kind_terms.h"

#include "server/handlers/handler_json.h"

namespace Velmo::Server::EventKindTerms {

using namespace HandlerJson;
using EventRows::EventOf;

namespace {

const MasterRows& Terms(const MasterTables& masters, const EventOf& event) {
  return masters.Rows(event.folder + "schedule");
}

}  // namespace

std::int64_t CurrentTermId(const MasterTables& masters, const EventOf& event, const std::string& now) {
  if (event.row == nullptr) return 0;
  // The first matching row wins, so where two terms share a boundary moment the earlier row in the
  // table takes it.
  for (const json::object& term : Terms(masters, event)) {
    // The times are of one fixed format, so they compare as text.
    if (TextOf(term, "startAt") <= now && now <= TextOf(term, "endAt")) return IntOf(term, "id");
  }
  return 0;
}

void AddTermPoints(const MasterTables& masters, PlayerContext& context, const EventOf& event, std::int64_t added,
                   json::object& answerUser, json::array& rewards) {
  const std::int64_t term = CurrentTermId(masters, event, context.serverTime);
  if (term < 1 || added <= 0) return;
  json::array& points = ArrayAt(ObjectAt(EventRows::ModuleOf(context, event), "User"), "Point");
  json::object* row = nullptr;
  for (json::value& candidate : points) {
    if (candidate.is_object() && IntOf(candidate.get_object(), "scheduleId") == term) row = &candidate.get_object();
  }
  if (row == nullptr) {
    points.push_back(
        json::object{{"id", static_cast<std::int64_t>(points.size()) + 1}, {"scheduleId", term}, {"point", 0}});
    row = &points.back().get_object();
  }
  const std::int64_t before = IntOf(*row, "point");
  const std::int64_t total = before + added;
  (*row)["point"] = total;
  // The total is stored before this loop, which compares copied numbers only, so nothing a grant
  // changes in the state alters which rewards pass.
  for (const json::object& reward : masters.Rows(event.folder + "point/reward/" + std::to_string(term))) {
    const std::int64_t at = IntOf(reward, "point");
    // With 80 points before and 50 added, rewards at 100 and 130 are granted, while one at 80 was
    // passed earlier.
    if (at <= before || at > total) continue;
    EventRows::GrantReward(masters, context, event, IntOf(reward, "rewardTypeId"), IntOf(reward, "masterId"),
                           IntOf(reward, "quantity"), IntOf(reward, "reasonId"), answerUser, rewards);
  }
}

void AddTermScores(const MasterTables& masters, PlayerContext& context, const EventOf& event,
                   const std::vector<EventRival>* rivals, json::array& myself) {
  if (event.row == nullptr) return;
  for (const json::object& term : Terms(masters, event)) {
    const RankingAsk ask{event.moduleKey, event.id(), true, 1, IntOf(term, "id"), std::nullopt, rivals};
    const json::object ranking = PlayerRanking(context, ask);
    const json::value* mine = ranking.if_contains("Myself");
    if (mine == nullptr || !mine->is_array()) continue;
    for (const json::value& score : mine->get_array()) myself.push_back(score);
  }
}

}  // namespace Velmo::Server::EventKindTerms
