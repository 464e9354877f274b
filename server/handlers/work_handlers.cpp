#include "server/handlers/work_handlers.h"

#include "server/handlers/player_tables.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace json = boost::json;
using namespace Tables;

namespace {

// The item a played work grants, and the points per chosen appeal set.
constexpr std::int64_t kWorkRewardItemId = 1;
constexpr std::int64_t kWorkExperience = 10;
constexpr std::int64_t kLowestSetScore = 100;
constexpr std::int64_t kHighestSetScore = 300;
constexpr std::int64_t kRewardTypeItem = 3;

// The work tables of one work, as the answer's "Work" carries them.
json::object WorkTablesOf(json::object& user, std::int64_t workId) {
  json::object& work = Object(user, "Work");
  json::array score, stage, status;
  if (json::object* s = Find(Array(work, "Score"), workId, "workId")) score.push_back(*s);
  if (json::object* s = Find(Array(work, "Stage"), workId, "workId")) stage.push_back(*s);
  for (const json::value& s : Array(work, "Status")) status.push_back(s);
  return json::object{{"Score", std::move(score)}, {"Stage", std::move(stage)}, {"Status", std::move(status)}};
}

// The player tables of a work answer, with the items the play changed.
json::object WorkUser(json::object& user, std::int64_t workId, json::array items) {
  return json::object{
      {"Memory", json::object{}},
      {"Currency", Array(user, "Currency")},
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
  const json::object* score = Find(Array(Object(user, "Work"), "Score"), workId, "workId");
  return score != nullptr ? Int(*score, "score") : 0;
}

HandlerResult Start(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t workId = PostInt(post, "workId");
  const std::int64_t usedAp = PostInt(post, "usedAp");
  if (workId < 1 || usedAp < 0) return HandlerResult::Error(ResultCode::kShowMessage, "no such work");
  if (Int(user, "apStock") < usedAp) return HandlerResult::Error(ResultCode::kShowMessage, "not enough points");
  user["apStock"] = Int(user, "apStock") - usedAp;
  user["apRecoveryAt"] = context.serverTime;
  json::array& status = Array(Object(user, "Work"), "Status");
  status.clear();
  status.push_back(json::object{{"id", workId},
                                {"workId", workId},
                                {"deckNo", PostInt(post, "deckNo")},
                                {"usedAp", usedAp},
                                {"useEventItemId", 0},
                                {"status", 1}});
  return HandlerResult::Ok(
      json::object{{"User", WorkUser(user, workId, json::array{})},
                   {"Extra", json::object{{"BeforeWorkScore", StoredScore(user, workId)}, {"CurrentWorkScore", 0}}}});
}

// A skip scores as one turn of three sets; an end scores its posted sets.
HandlerResult Finish(const json::value& post, PlayerContext& context, OutcomeRandom& outcomes, bool skipped) {
  json::object& user = User(context);
  const std::int64_t workId = PostInt(post, "workId");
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

  json::object& work = Object(user, "Work");
  const std::int64_t before = StoredScore(user, workId);
  Upsert(Array(work, "Score"), json::object{{"id", workId}, {"workId", workId}, {"score", before + gained}});
  const json::object* stage = Find(Array(work, "Stage"), workId, "workId");
  const std::int64_t nextLevel = (stage != nullptr ? Int(*stage, "nextLevel") : 1) + 1;
  Upsert(Array(work, "Stage"),
         json::object{{"id", workId}, {"workId", workId}, {"nextLevel", nextLevel}, {"isComplete", 0}});
  Array(work, "Status").clear();
  user["experience"] = Int(user, "experience") + kWorkExperience;

  json::array& items = Array(user, "Item");
  json::object* item = Find(items, kWorkRewardItemId, "itemId");
  if (item == nullptr) {
    item = &Upsert(items, json::object{{"id", NextId(items)}, {"itemId", kWorkRewardItemId}, {"number", 0}});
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
  json::array& status = Array(Object(user, "Work"), "Status");
  for (json::value& entry : status) {
    if (json::object* record = entry.if_object()) (*record)["status"] = 0;
  }
  json::object answer = WorkUser(user, 0, json::array{});
  Object(answer, "Work")["Status"] = status;
  status.clear();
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
