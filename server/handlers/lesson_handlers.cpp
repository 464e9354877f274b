#include "server/handlers/lesson_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// The state key of the running lesson: its kind, stage, deck and turns.
constexpr std::string_view kRunningKey = "runningLesson";
constexpr int kTurns = 5;
// The drop item every lesson grants, and the reason code of lesson rewards.
constexpr std::int64_t kDropItemId = 101;
constexpr std::int64_t kLessonRewardReason = 20;
constexpr std::int64_t kItemRewardType = 4;

struct Kind {
  std::string_view name;    // "main" or "daily"
  std::string_view table;   // "Main" or "Daily"
  std::int64_t lessonType;  // 1 main, 2 daily
};
constexpr Kind kMain{"main", "Main", 1};
constexpr Kind kDaily{"daily", "Daily", 2};

json::object TurnData(OutcomeRandom& outcomes) {
  json::array turns;
  for (int n = 1; n <= kTurns; ++n) {
    turns.push_back(json::object{{"partnerIndex", outcomes.Between(0, 2)},
                                 {"eventPoint", 0},
                                 {"choice", json::array()},
                                 {"number", n},
                                 {"lotteryRewards", json::array()}});
  }
  return json::object{{"Turn", std::move(turns)}};
}

json::object& StageOf(json::object& lesson, const Kind& kind, std::int64_t masterId) {
  json::array& stages = ArrayAt(lesson, kind.table);
  if (json::object* held = FindBy(stages, "masterId", masterId)) return *held;
  stages.push_back(json::object{{"id", NextId(stages, 1)}, {"masterId", masterId}, {"isClear", 0}, {"colorPoint", 0}});
  return stages.back().get_object();
}

json::object& StatusOf(json::object& lesson, const Kind& kind, std::int64_t masterId, std::int64_t deckNo) {
  json::array& status = ArrayAt(lesson, "Status");
  json::object* held = FindBy(status, "lessonType", kind.lessonType);
  if (held == nullptr) {
    status.push_back(json::object{{"id", NextId(status, 1)}, {"lessonType", kind.lessonType}});
    held = &status.back().get_object();
  }
  (*held)["lessonId"] = masterId;
  (*held)["deckNo"] = deckNo;
  (*held)["eventId"] = 0;
  return *held;
}

void AddStocks(json::object& answer, const json::object& user) {
  for (const char* key : {"lpStock", "lpRecoveryAt", "apStock", "apRecoveryAt"}) {
    const json::value* v = user.if_contains(key);
    answer[key] = v != nullptr ? *v : json::value(nullptr);
  }
}

void SpendLessonPoint(json::object& user) {
  if (IntOf(user, "lpStock") > 0) user["lpStock"] = IntOf(user, "lpStock") - 1;
}

HandlerResult Start(const Kind& kind, OutcomeRandom& outcomes, const json::value& post, PlayerContext& context) {
  const std::int64_t masterId = Int(post, "masterId");
  if (masterId < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  json::object& user = User(context);
  json::object& lesson = ObjectAt(user, "Lesson");
  const json::object stage = StageOf(lesson, kind, masterId);
  json::object& running = StatusOf(lesson, kind, masterId, Int(post, "deckNo"));
  running["status"] = 1;
  const json::object status = running;
  SpendLessonPoint(user);
  json::object turns = TurnData(outcomes);
  context.player->state[kRunningKey] =
      json::object{{"kind", kind.name}, {"masterId", masterId}, {"deckNo", Int(post, "deckNo")}, {"Lesson", turns}};

  json::object answerLesson{{kind.table, json::array{stage}}, {"Status", json::array{status}}};
  if (kind.lessonType == kMain.lessonType) answerLesson["Daily"] = json::array();
  json::object answerUser{{"Lesson", std::move(answerLesson)}};
  AddStocks(answerUser, user);
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)}, {"Lesson", std::move(turns)}});
}

// The results of a lesson played on that stage: the server's dice decide
// the colour points, the character experience and the drop.
HandlerResult Finish(const Kind& kind, std::int64_t masterId, std::int64_t deckNo, std::int64_t turnsPlayed,
                     OutcomeRandom& outcomes, PlayerContext& context) {
  json::object& user = User(context);
  json::object& lesson = ObjectAt(user, "Lesson");
  json::object& stage = StageOf(lesson, kind, masterId);
  stage["isClear"] = 1;
  stage["colorPoint"] = IntOf(stage, "colorPoint") + outcomes.Between(50, 150);
  json::object& status = StatusOf(lesson, kind, masterId, deckNo);
  status["status"] = 0;

  json::array& talks = ArrayAt(ObjectAt(lesson, "Talk"), kind.table);
  json::object* talk = FindBy(talks, "lessonId", masterId);
  if (talk == nullptr) {
    talks.push_back(json::object{{"id", NextId(talks, 1)}, {"lessonId", masterId}, {"unlockedTalkTitleIds", 0}});
    talk = &talks.back().get_object();
  }
  (*talk)["unlockedTalkTitleIds"] = IntOf(*talk, "unlockedTalkTitleIds") | 1;

  json::array changedCharas;
  json::array& charas = ArrayAt(user, "Chara");
  if (!charas.empty() && charas.front().is_object()) {
    json::object& chara = charas.front().get_object();
    chara["experience"] = IntOf(chara, "experience") + outcomes.Between(10, 30);
    changedCharas.push_back(chara);
  }

  // Copies: the edits of the player record below may move its members.
  json::array stages{stage};
  json::array statuses{status};
  json::array talkRows{*talk};
  user["experience"] = IntOf(user, "experience") + 10 * turnsPlayed;
  const std::int64_t dropped = outcomes.Between(1, 3);
  json::object item = AddItem(user, kDropItemId, dropped);
  context.player->state.erase(kRunningKey);

  json::object answerUser{{"Item", json::array{std::move(item)}},
                          {"experience", user["experience"]},
                          {"training", 0},
                          {"Chara", std::move(changedCharas)},
                          {"Lesson", json::object{{kind.table, std::move(stages)},
                                                  {"Status", std::move(statuses)},
                                                  {"Talk", json::object{{kind.table, std::move(talkRows)}}}}}};
  AddStocks(answerUser, user);
  json::array reward{json::object{{"type", kItemRewardType},
                                  {"masterId", kDropItemId},
                                  {"number", dropped},
                                  {"reasonId", kLessonRewardReason},
                                  {"relationId", 0},
                                  {"isPaid", false}}};
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)}, {"Reward", std::move(reward)}});
}

const json::object* Running(PlayerContext& context) {
  const json::value* running = context.player->state.if_contains(kRunningKey);
  return running != nullptr ? running->if_object() : nullptr;
}

HandlerResult End(const Kind& kind, OutcomeRandom& outcomes, const json::value& post, PlayerContext& context) {
  const json::object* running = Running(context);
  if (running == nullptr || TextOf(*running, "kind") != kind.name) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no lesson of this kind is running");
  }
  const json::value* turn = post.is_object() ? post.get_object().if_contains("turn") : nullptr;
  const std::int64_t played =
      turn != nullptr && turn->is_array() ? static_cast<std::int64_t>(turn->get_array().size()) : 0;
  return Finish(kind, IntOf(*running, "masterId"), IntOf(*running, "deckNo"), played, outcomes, context);
}

HandlerResult Skip(const Kind& kind, OutcomeRandom& outcomes, const json::value& post, PlayerContext& context) {
  const std::int64_t masterId = Int(post, "masterId");
  if (masterId < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  SpendLessonPoint(User(context));
  return Finish(kind, masterId, Int(post, "deckNo"), kTurns, outcomes, context);
}

HandlerResult Restart(const json::value&, PlayerContext& context) {
  const json::object* running = Running(context);
  if (running == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no lesson is running");
  return HandlerResult::Ok(json::object{{"Lesson", running->at("Lesson")}});
}

HandlerResult Retire(const json::value&, PlayerContext& context) {
  json::array changed;
  json::array& status = ArrayAt(ObjectAt(User(context), "Lesson"), "Status");
  for (json::value& row : status) {
    json::object* record = row.if_object();
    if (record == nullptr || IntOf(*record, "status") < 1) continue;
    (*record)["status"] = 0;
    changed.push_back(*record);
  }
  context.player->state.erase(kRunningKey);
  return HandlerResult::Ok(
      json::object{{"User", json::object{{"Lesson", json::object{{"Status", std::move(changed)}}}}}});
}

}  // namespace

void RegisterLessonHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes) {
  for (const Kind* kind : {&kMain, &kDaily}) {
    const std::string base = "lesson/" + std::string(kind->name) + "/";
    registry.Register(base + "start", [kind, &outcomes](const json::value& post, PlayerContext& context) {
      return Start(*kind, outcomes, post, context);
    });
    registry.Register(base + "end", [kind, &outcomes](const json::value& post, PlayerContext& context) {
      return End(*kind, outcomes, post, context);
    });
    registry.Register(base + "skip", [kind, &outcomes](const json::value& post, PlayerContext& context) {
      return Skip(*kind, outcomes, post, context);
    });
  }
  registry.Register("lesson/restart", Restart);
  registry.Register("lesson/retire", Retire);
}

}  // namespace Velmo::Server
