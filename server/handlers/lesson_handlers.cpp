/*
 * Runs a lesson stage from its cost to its results, for main and daily stages alike, through a
 * Kind that names their tables. Start spends the points and keeps the drawn turns under
 * kRunningKey; End checks the posted turns, replays the gauge over the kept ones and hands over to
 * Finish, while Skip spends the points and goes to Finish with no turns. Restart and Retire read
 * or drop the same record, of which a player has one, so a new start replaces whatever lesson was
 * kept. Answers are built from copies of the stored rows.
 */
#include "server/handlers/lesson_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/handlers/lesson_play.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using namespace LessonPlay;

struct Kind {
  std::string_view name;    // "main" or "daily"
  std::string_view table;   // "Main" or "Daily"
  std::int64_t lessonType;  // 1 main, 2 daily
  std::string_view master;  // the stage table
};
constexpr Kind kMain{"main", "Main", 1, "lesson/main"};
constexpr Kind kDaily{"daily", "Daily", 2, "lesson/daily"};

// An absent stage gets an uncleared row with an empty gauge, so callers need no null check. The
// reference points into the stage list and holds only until that list is next changed.
json::object& StageOf(json::object& lesson, const Kind& kind, std::int64_t masterId) {
  json::array& stages = ArrayAt(lesson, kind.table);
  if (json::object* held = FindBy(stages, "masterId", masterId)) return *held;
  stages.push_back(json::object{
      {"id", NextId(stages, 1)}, {"masterId", masterId}, {"isClear", 0}, {"colorPoint", 0}, {"colorfulCount", 0}});
  return stages.back().get_object();
}

// There is one row per lesson type, reused by each stage of it: starting main stage 12 after main
// stage 11 overwrites lessonId 11 with 12. The caller sets "status", 1 for running and 0 for
// ended.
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

HandlerResult Start(const MasterTables& masters, const Kind& kind, OutcomeRandom& outcomes, const json::value& post,
                    PlayerContext& context) {
  const std::int64_t masterId = Int(post, "masterId");
  const json::object* row = masters.Find(kind.master, masterId);
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  // The stage is looked up before this, so an unknown id costs nothing, and no lesson state is
  // written until the points are paid.
  if (!SpendLessonPoints(masters, context, *row)) return Wallet::NotEnough("lesson points");
  json::object& user = User(context);
  json::object& lesson = ObjectAt(user, "Lesson");
  const json::object stage = StageOf(lesson, kind, masterId);
  json::object& running = StatusOf(lesson, kind, masterId, Int(post, "deckNo"));
  running["status"] = 1;
  const json::object status = running;
  // Drawn once, then stored as well as answered: End works from the kept partners and drops and
  // takes only turn numbers and card ids from the client.
  json::object turns = TurnData(masters, outcomes, *row, DeckCards(User(context), Int(post, "deckNo")));
  context.player->state[kRunningKey] =
      json::object{{"kind", kind.name}, {"masterId", masterId}, {"deckNo", Int(post, "deckNo")}, {"Lesson", turns}};

  json::object answerLesson{{kind.table, json::array{stage}}, {"Status", json::array{status}}};
  if (kind.lessonType == kMain.lessonType) answerLesson["Daily"] = json::array();
  json::object answerUser{{"Lesson", std::move(answerLesson)}};
  PointStock::AddStocks(answerUser, user);
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)}, {"Lesson", std::move(turns)}});
}

// The gauge the player's record of the stage keeps.
Gauge StoredGauge(PlayerContext& context, const Kind& kind, std::int64_t masterId) {
  json::object& stage = StageOf(ObjectAt(User(context), "Lesson"), kind, masterId);
  return Gauge{IntOf(stage, "colorPoint"), IntOf(stage, "colorfulCount")};
}

// The results of a lesson played on that stage: the stage row's
// experience to the player, to every card of the deck and to their
// characters, the drops of the choices played, the stage's reward, and
// the synchro gauge as the turns played it.
HandlerResult Finish(const MasterTables& masters, const Kind& kind, const json::object& row, std::int64_t deckNo,
                     const json::array& turns, const std::vector<PlayedTurn>& played, Gauge gauge,
                     PlayerContext& context) {
  const std::int64_t masterId = IntOf(row, "id");
  json::object answerUser;
  json::array rewards;

  // The grants come before the references below are taken, because they edit the player record and
  // could leave such references dangling.
  GrantPlay(masters, row, deckNo, turns, played, context, answerUser, rewards);

  json::object& stored = User(context);
  json::object& lesson = ObjectAt(stored, "Lesson");
  json::object& stage = StageOf(lesson, kind, masterId);
  stage["isClear"] = 1;
  stage["colorPoint"] = gauge.colorPoint;
  stage["colorfulCount"] = gauge.colorfulCount;
  json::object& status = StatusOf(lesson, kind, masterId, deckNo);
  status["status"] = 0;

  // The lowest bit of the talk set is switched on and the others stay: 4 becomes 5, and 5 stays 5
  // on a second clear.
  json::array& talks = ArrayAt(ObjectAt(lesson, "Talk"), kind.table);
  json::object* talk = FindBy(talks, "lessonId", masterId);
  if (talk == nullptr) {
    talks.push_back(json::object{{"id", NextId(talks, 1)}, {"lessonId", masterId}, {"unlockedTalkTitleIds", 0}});
    talk = &talks.back().get_object();
  }
  (*talk)["unlockedTalkTitleIds"] = IntOf(*talk, "unlockedTalkTitleIds") | 1;

  // Copies: the edits of the player record below may move its members.
  json::array stages{stage};
  json::array statuses{status};
  json::array talkRows{*talk};
  context.player->state.erase(kRunningKey);

  answerUser["training"] = 0;
  answerUser["Lesson"] = json::object{{kind.table, std::move(stages)},
                                      {"Status", std::move(statuses)},
                                      {"Talk", json::object{{kind.table, std::move(talkRows)}}}};
  // Makes both lists present even when the grants added nothing to them; lists already filled are
  // left as they are.
  ArrayAt(answerUser, "Chara");
  ArrayAt(answerUser, "Item");
  PointStock::AddStocks(answerUser, stored);
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)}, {"Reward", std::move(rewards)}});
}

// The kept kind must match, so a main end does not close a running daily lesson. Each refusal here
// leaves the running record in place.
HandlerResult End(const MasterTables& masters, const Kind& kind, const json::value& post, PlayerContext& context) {
  const json::object* running = Running(context);
  if (running == nullptr || TextOf(*running, "kind") != kind.name) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no lesson of this kind is running");
  }
  const json::object* row = masters.Find(kind.master, IntOf(*running, "masterId"));
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  const std::int64_t deckNo = IntOf(*running, "deckNo");
  std::optional<std::vector<PlayedTurn>> played =
      PostedTurns(post, IntOf(*row, "turnLimit"), DeckCards(User(context), deckNo));
  if (!played) return HandlerResult::Error(ResultCode::kShowMessage, "the turns are not the game's");
  // KeptTurns returns a copy, so the turns do not depend on the running record, which Finish
  // erases.
  const json::array turns = KeptTurns(*running);
  // PlayGauge also marks in the played list which turns were colourful, so it must run before
  // Finish grants the drops.
  const Gauge gauge =
      PlayGauge(masters, *row, turns, *played, User(context), StoredGauge(context, kind, IntOf(*row, "id")));
  return Finish(masters, kind, *row, deckNo, turns, *played, gauge, context);
}

// A skip plays the stage at once: its cost, then the results without the
// drops of turns.
HandlerResult Skip(const MasterTables& masters, const Kind& kind, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find(kind.master, Int(post, "masterId"));
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  if (!SpendLessonPoints(masters, context, *row)) return Wallet::NotEnough("lesson points");
  // The stored gauge goes in unchanged, so a skip clears the stage without filling the gauge.
  return Finish(masters, kind, *row, Int(post, "deckNo"), json::array(), {},
                StoredGauge(context, kind, IntOf(*row, "id")), context);
}

// Answers the stored draw as it is, so a restart neither rolls new drops nor spends points.
HandlerResult Restart(const json::value&, PlayerContext& context) {
  const json::object* running = Running(context);
  if (running == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no lesson is running");
  return HandlerResult::Ok(json::object{{"Lesson", running->at("Lesson")}});
}

// Resets each status row that is running, of either kind, and answers only those, so with nothing
// running the list is empty. The points spent at the start are not given back here.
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

void RegisterLessonHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters) {
  // kMain and kDaily outlive the loop, so capturing the pointer by value is enough; outcomes and
  // masters are captured by reference and must live as long as the handlers can be called.
  for (const Kind* kind : {&kMain, &kDaily}) {
    const std::string base = "lesson/" + std::string(kind->name) + "/";
    registry.Register(base + "start", [kind, &outcomes, &masters](const json::value& post, PlayerContext& context) {
      return Start(masters, *kind, outcomes, post, context);
    });
    registry.Register(base + "end", [kind, &masters](const json::value& post, PlayerContext& context) {
      return End(masters, *kind, post, context);
    });
    registry.Register(base + "skip", [kind, &masters](const json::value& post, PlayerContext& context) {
      return Skip(masters, *kind, post, context);
    });
  }
  registry.Register("lesson/restart", Restart);
  registry.Register("lesson/retire", Retire);
}

}  // namespace Velmo::Server
