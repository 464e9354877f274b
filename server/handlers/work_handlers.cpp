#include "server/handlers/work_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// The item a played work grants, and the points per chosen appeal set.
constexpr std::int64_t kWorkRewardItemId = 1;
constexpr std::int64_t kWorkExperience = 10;
constexpr std::int64_t kLowestSetScore = 100;
constexpr std::int64_t kHighestSetScore = 300;
constexpr std::int64_t kRewardTypeItem = 4;

// The player's row of a work in a work table. Rows carry ids of their own
// (a long-running account's are nothing like the work ids), so a row is
// found by its work id and a new one takes the next free id.
json::object& WorkRow(json::array& table, std::int64_t workId) {
  if (json::object* row = FindBy(table, "workId", workId)) return *row;
  return table.emplace_back(json::object{{"id", NextId(table)}, {"workId", workId}}).get_object();
}

// The work tables of one work, as the answer's "Work" carries them.
json::object WorkTablesOf(json::object& user, std::int64_t workId) {
  json::object& work = ObjectAt(user, "Work");
  json::array score, stage, status;
  if (json::object* s = FindBy(ArrayAt(work, "Score"), "workId", workId)) score.push_back(*s);
  if (json::object* s = FindBy(ArrayAt(work, "Stage"), "workId", workId)) stage.push_back(*s);
  for (const json::value& s : ArrayAt(work, "Status")) status.push_back(s);
  return json::object{{"Score", std::move(score)}, {"Stage", std::move(stage)}, {"Status", std::move(status)}};
}

// The player tables of a work answer, with the items the play changed.
json::object WorkUser(json::object& user, std::int64_t workId, json::array items) {
  return json::object{
      {"Memory", json::object{}},
      {"Currency", ArrayAt(user, "Currency")},
      {"Item", std::move(items)},
      {"Card", json::array{}},
      {"Chara", json::array{}},
      {"Work", WorkTablesOf(user, workId)},
      {"experience", Int(user, "experience")},
      {"lpStock", Int(user, "lpStock")},
      {"lpRecoveryAt", user.contains("lpRecoveryAt") ? user.at("lpRecoveryAt") : json::value("")},
      {"apStock", Int(user, "apStock")},
      {"apRecoveryAt", user.contains("apRecoveryAt") ? user.at("apRecoveryAt") : json::value("")},
  };
}

std::int64_t StoredScore(json::object& user, std::int64_t workId) {
  const json::object* score = FindBy(ArrayAt(ObjectAt(user, "Work"), "Score"), "workId", workId);
  return score != nullptr ? Int(*score, "score") : 0;
}

// The player runs one work at a time: one running-work row, which keeps
// its id from play to play.
void EndRunningWork(json::object& user) {
  for (json::value& entry : ArrayAt(ObjectAt(user, "Work"), "Status")) {
    if (json::object* record = entry.if_object()) (*record)["status"] = 0;
  }
}

HandlerResult Start(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t workId = Int(post, "workId");
  const std::int64_t usedAp = Int(post, "usedAp");
  if (workId < 1 || usedAp < 0) return HandlerResult::Error(ResultCode::kShowMessage, "no such work");
  if (Int(user, "apStock") < usedAp) return HandlerResult::Error(ResultCode::kShowMessage, "not enough points");
  user["apStock"] = Int(user, "apStock") - usedAp;
  user["apRecoveryAt"] = context.serverTime;
  json::array& status = ArrayAt(ObjectAt(user, "Work"), "Status");
  if (status.empty() || !status.front().is_object()) status = json::array{json::object{{"id", NextId(status)}}};
  status.erase(status.begin() + 1, status.end());
  json::object& running = status.front().get_object();
  running["workId"] = workId;
  running["deckNo"] = Int(post, "deckNo");
  running["usedAp"] = usedAp;
  running["useEventItemId"] = 0;
  running["status"] = 1;
  return HandlerResult::Ok(
      json::object{{"User", WorkUser(user, workId, json::array{})},
                   {"Extra", json::object{{"BeforeWorkScore", StoredScore(user, workId)}, {"CurrentWorkScore", 0}}}});
}

// A skip scores as one turn of three sets; an end scores its posted sets.
HandlerResult Finish(const json::value& post, PlayerContext& context, OutcomeRandom& outcomes, bool skipped) {
  json::object& user = User(context);
  const std::int64_t workId = Int(post, "workId");
  if (workId < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such work");
  std::int64_t sets = 3;
  if (!skipped) {
    sets = 0;
    const json::value* turns = post.is_object() ? post.get_object().if_contains("turns") : nullptr;
    if (turns != nullptr && turns->is_array()) {
      for (const json::value& turn : turns->get_array()) {
        const json::value* skills = turn.is_object() ? turn.get_object().if_contains("skill") : nullptr;
        if (skills != nullptr && skills->is_array()) sets += static_cast<std::int64_t>(skills->get_array().size());
      }
    }
  }
  std::int64_t gained = 0;
  for (std::int64_t i = 0; i < sets; ++i) gained += outcomes.Between(kLowestSetScore, kHighestSetScore);

  // Made before the rows are held: a key added to the work record moves
  // its members.
  json::object& work = ObjectAt(user, "Work");
  ArrayAt(work, "Score");
  ArrayAt(work, "Stage");
  json::object& score = WorkRow(work.at("Score").get_array(), workId);
  const std::int64_t before = Int(score, "score");
  score["score"] = before + gained;
  json::object& stage = WorkRow(work.at("Stage").get_array(), workId);
  stage["nextLevel"] = std::max<std::int64_t>(Int(stage, "nextLevel"), 1) + 1;
  if (!stage.contains("isComplete")) stage["isComplete"] = 0;
  EndRunningWork(user);
  user["experience"] = Int(user, "experience") + kWorkExperience;

  json::array& items = ArrayAt(user, "Item");
  json::object* item = FindBy(items, "itemId", kWorkRewardItemId);
  if (item == nullptr) {
    item = &UpsertById(items, json::object{{"id", NextId(items)}, {"itemId", kWorkRewardItemId}, {"number", 0}});
  }
  (*item)["number"] = Int(*item, "number") + 1;
  json::array changed{*item};
  return HandlerResult::Ok(json::object{
      {"User", WorkUser(user, workId, std::move(changed))},
      {"Extra", json::object{{"BeforeWorkScore", before}, {"CurrentWorkScore", gained}}},
      {"Reward", json::array{json::object{{"type", kRewardTypeItem}, {"masterId", kWorkRewardItemId}, {"number", 1}}}},
  });
}

HandlerResult Retire(PlayerContext& context) {
  json::object& user = User(context);
  EndRunningWork(user);
  json::object answer = WorkUser(user, 0, json::array{});
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

}  // namespace

void RegisterWorkHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes) {
  registry.Register("work/start", Start);
  registry.Register("work/skip", [&outcomes](const json::value& post, PlayerContext& context) {
    return Finish(post, context, outcomes, true);
  });
  registry.Register("work/end", [&outcomes](const json::value& post, PlayerContext& context) {
    return Finish(post, context, outcomes, false);
  });
  registry.Register("work/retire", [](const json::value&, PlayerContext& context) { return Retire(context); });
}

}  // namespace Velmo::Server
