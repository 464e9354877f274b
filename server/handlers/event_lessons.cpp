/*
 * Plays event lesson stages, either in two requests or in one. Start takes the cost, draws the
 * turns and stores them in the player's state; End settles that stored record against the turns
 * the client posts, while Skip draws and settles within a single request. Both ways meet in
 * Finish, which grants the results, counts the missions, updates the stage and erases the running
 * record. The stage, deck and turns of an end come from the stored record and not from the post,
 * so End only works after a Start of the same event.
 */
#include "server/handlers/event_lessons.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/lesson_play.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using namespace LessonPlay;
using namespace EventRows;

// Written into the running record by Start and compared by End, so a running lesson of another
// kind is not settled here.
constexpr std::string_view kKindName = "event";
constexpr std::int64_t kEventLessonType = 4;
// The reason of the tickets an event lesson grants.
constexpr std::int64_t kTicketReason = 21;
// The content's lesson missions the server counts.
constexpr std::int64_t kClearMission = 1;
constexpr std::int64_t kColorfulMission = 2;
// The kinds whose events have lessons.
constexpr std::string_view kLessonKinds[] = {"pvr", "tvr", "dvr", "ccp", "ssp"};

// The player has one status row for this lesson type, shared by all events, so a new start
// overwrites the stage, deck and event of the last one. The "status" value is left to the callers:
// Start sets 1 and Finish sets 0.
json::object& StatusOf(PlayerContext& context, std::int64_t eventId, std::int64_t masterId, std::int64_t deckNo) {
  json::array& status = ArrayAt(ObjectAt(User(context), "Lesson"), "Status");
  json::object* held = FindBy(status, "lessonType", kEventLessonType);
  if (held == nullptr) {
    status.push_back(json::object{{"id", NextId(status, 1)}, {"lessonType", kEventLessonType}});
    held = &status.back().get_object();
  }
  (*held)["lessonId"] = masterId;
  (*held)["deckNo"] = deckNo;
  (*held)["eventId"] = eventId;
  return *held;
}

// Gives the player's row of a stage, made on first use as not cleared and with an empty gauge.
// Finish later reads and updates the same row, so counts build up over repeated plays.
json::object& StageOf(json::object& module, std::int64_t masterId) {
  json::array& stages = ArrayAt(ObjectAt(ObjectAt(module, "User"), "Lesson"), "Main");
  if (json::object* held = FindBy(stages, "masterId", masterId)) return *held;
  stages.push_back(json::object{
      {"id", NextId(stages, 1)}, {"masterId", masterId}, {"isClear", 0}, {"colorPoint", 0}, {"colorfulCount", 0}});
  return stages.back().get_object();
}

// The tickets one turn wins: each row of the row's odds file by its rate
// in percent.
json::array DrawTickets(const MasterTables& masters, OutcomeRandom& outcomes, const EventOf& event,
                        const json::object& row) {
  json::array won;
  const std::string odds = event.folder + "lesson/ticket/odds/" + std::to_string(IntOf(row, "ticketOddsId"));
  for (const json::object& chance : masters.Rows(odds)) {
    // Rows are drawn independently, so a turn may win several tickets or none. A rate of 25
    // becomes a chance of 0.25. The quantity is tested first, so a row that grants nothing uses up
    // no draw of the seeded generator.
    if (IntOf(chance, "quantity") < 1 || !outcomes.Chance(static_cast<double>(IntOf(chance, "rate")) / 100.0)) continue;
    won.push_back(json::object{{"rewardType", IntOf(chance, "rewardType")},
                               {"itemId", IntOf(chance, "itemId")},
                               {"quantity", IntOf(chance, "quantity")}});
  }
  return won;
}

// The main lesson's turns with each turn's share of the row's event
// points (the rest of the division in the last turn) and its tickets.
json::object EventTurns(const MasterTables& masters, OutcomeRandom& outcomes, const EventOf& event,
                        const json::object& row, PlayerContext& context, std::int64_t deckNo) {
  json::object data = TurnData(masters, outcomes, row, DeckCards(User(context), deckNo));
  // The code relies on TurnData putting an array under "Turn".
  json::array& turns = data["Turn"].as_array();
  const auto count = static_cast<std::int64_t>(turns.size());
  const std::int64_t points = std::max<std::int64_t>(0, IntOf(row, "rewardEventPoint"));
  for (std::int64_t i = 0; i < count; ++i) {
    json::object& turn = turns[static_cast<std::size_t>(i)].as_object();
    // For example, 100 points over 3 turns give 33, 33 and 34, so the shares add up to the row's
    // value. With no turns the loop does not run and nothing is divided by zero.
    turn["eventPoint"] = points / count + (i == count - 1 ? points % count : 0);
    turn["lotteryRewards"] = DrawTickets(masters, outcomes, event, row);
  }
  return data;
}

// The stage's missions by the content's mission ids: 1 counts the clears,
// 2 the colourful turns played; a mission is achieved once its count
// reaches the row's value (and stays so).
void CountMissions(const json::object& row, const std::vector<PlayedTurn>& played, const std::string& now,
                   json::object& stage) {
  std::int64_t colorful = 0;
  for (const PlayedTurn& turn : played) colorful += turn.colorful ? 1 : 0;
  // A row has three mission slots, told apart by the number at the end of their keys; the stage
  // uses the same numbers for its counts and marks.
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    const std::int64_t mission = IntOf(row, "missionId" + n);
    // A clear mission gains 1 for each finished play, a colourful one gains the colourful turns of
    // this play, and another mission id gains nothing and leaves its slot untouched.
    const std::int64_t gained = mission == kClearMission ? 1 : mission == kColorfulMission ? colorful : 0;
    if (mission == 0 || gained == 0) continue;
    // The count keeps rising after the mission is achieved; only the mark and its time are held
    // back by the test below.
    const std::int64_t count = IntOf(stage, "missionCount" + n) + gained;
    stage["missionCount" + n] = count;
    const json::value* achieved = stage.if_contains("isAchievedMission" + n);
    // With a value of 5, a stored count of 3 and two colourful turns, the count reaches 5 and the
    // slot is marked. A value below 1 is treated as 1. The time key has no slot number, so it
    // holds the latest achievement of the three.
    if ((achieved == nullptr || !achieved->is_bool() || !achieved->get_bool()) &&
        count >= std::max<std::int64_t>(1, IntOf(row, "missionValue" + n))) {
      stage["isAchievedMission" + n] = true;
      stage["missionAchievedAt"] = now;
    }
  }
}

HandlerResult NotPlayable(const EventOf& event) {
  return HandlerResult::Error(ResultCode::kShowMessage,
                              event.row == nullptr ? "no such event" : "the event cannot be played now");
}

HandlerResult Start(const MasterTables& masters, OutcomeRandom& outcomes, const json::value& post,
                    PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!event.CanPlay(context.serverTime)) return NotPlayable(event);
  const std::int64_t masterId = Int(post, "masterId");
  const std::int64_t deckNo = Int(post, "deckNo");
  const json::object* row = event.Find(masters, "lesson", masterId);
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such event lesson stage");
  // Spending comes after the other checks, so a request refused for its event or stage costs the
  // player nothing.
  if (!SpendLessonPoints(masters, context, *row)) return Wallet::NotEnough("lesson points");
  json::object turns = EventTurns(masters, outcomes, event, *row, context, deckNo);
  // Called only to make the stage's row, so that the event state in the answer already holds it
  // before the first clear.
  StageOf(ModuleOf(context, event), masterId);
  json::object& running = StatusOf(context, event.id(), masterId, deckNo);
  running["status"] = 1;
  json::object answerUser{{"Lesson", json::object{{"Status", json::array{running}}}}};
  // Keeps what was drawn, so that End grants these turns' points and tickets. The turns are copied
  // here because the answer below moves them out.
  context.player->state[kRunningKey] = json::object{
      {"kind", kKindName}, {"eventId", event.id()}, {"masterId", masterId}, {"deckNo", deckNo}, {"Lesson", turns}};
  PointStock::AddStocks(answerUser, User(context));
  return HandlerResult::Ok(json::object{
      {"User", std::move(answerUser)}, {"Lesson", std::move(turns)}, {"Event", context.player->state.at("Event")}});
}

// The results of an event lesson: the main lesson's grants, then the
// event points and tickets of the turns played, the point rewards their
// new total passes and the cleared stage.
HandlerResult Finish(const MasterTables& masters, const EventOf& event, const json::object& row, std::int64_t deckNo,
                     const json::array& turns, const std::vector<PlayedTurn>& played, Gauge gauge,
                     PlayerContext& context) {
  json::object answerUser;
  json::array rewards;
  // The grants of the main lesson come first and fill the same two answer containers that the
  // event points and tickets then add to.
  GrantPlay(masters, row, deckNo, turns, played, context, answerUser, rewards);

  std::int64_t added = 0;
  for (const json::value& value : turns) {
    const json::object* turn = value.if_object();
    const std::int64_t number = turn != nullptr ? IntOf(*turn, "number") : 0;
    // Turn numbers start at 1, so turn 1 reads played[0]. A card id of 0 marks a turn that was not
    // played, which earns no points or tickets; the -1 that Skip uses passes this test.
    if (number < 1 || static_cast<std::size_t>(number) > played.size() ||
        played[static_cast<std::size_t>(number - 1)].userCardId == 0) {
      continue;
    }
    added += std::max<std::int64_t>(0, IntOf(*turn, "eventPoint"));
    const json::value* won = turn->if_contains("lotteryRewards");
    if (won == nullptr || !won->is_array()) continue;
    for (const json::value& ticket : won->get_array()) {
      const json::object* t = ticket.if_object();
      if (t == nullptr || IntOf(*t, "quantity") < 1) continue;
      GrantReward(masters, context, event, IntOf(*t, "rewardType"), IntOf(*t, "itemId"), IntOf(*t, "quantity"),
                  kTicketReason, answerUser, rewards);
    }
  }

  // Called once with the sum of the turns, also when that sum is 0, because the answer needs the
  // resulting total.
  const std::int64_t total = AddEventPoints(masters, context, event, added, answerUser, rewards);

  json::object& stage = StageOf(ModuleOf(context, event), IntOf(row, "id"));
  stage["isClear"] = 1;
  CountMissions(row, played, context.serverTime, stage);
  // The caller has already worked these out from the stage's stored gauge, so they replace the old
  // values and are not added to them.
  stage["colorPoint"] = gauge.colorPoint;
  stage["colorfulCount"] = gauge.colorfulCount;
  json::object& status = StatusOf(context, event.id(), IntOf(row, "id"), deckNo);
  status["status"] = 0;
  answerUser["Lesson"] = json::object{{"Status", json::array{status}}};
  // Without the record a repeated end is refused, so the results of one start are granted once.
  context.player->state.erase(kRunningKey);

  answerUser["training"] = 0;
  // These calls are made for the keys alone: the answer carries both lists even when no grant
  // touched them.
  ArrayAt(answerUser, "Chara");
  ArrayAt(answerUser, "Item");
  PointStock::AddStocks(answerUser, User(context));
  return HandlerResult::Ok(json::object{
      {"User", std::move(answerUser)},
      {"Reward", std::move(rewards)},
      {"Event", context.player->state.at("Event")},
      {"Extra", json::object{{"AddedEventPoint", added}, {"ExtendSpecialPoint", 0}, {"TotalEventPoint", total}}}});
}

HandlerResult End(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* running = Running(context);
  // The posted event must match the stored one, since everything after this point is settled from
  // the stored record.
  if (running == nullptr || TextOf(*running, "kind") != kKindName ||
      IntOf(*running, "eventId") != Int(post, "eventId")) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no lesson of this event is running");
  }
  // The play window is not asked again here, so a lesson started before the event closed can still
  // be ended.
  const EventOf event(masters, IntOf(*running, "eventId"));
  const json::object* row = event.row != nullptr ? event.Find(masters, "lesson", IntOf(*running, "masterId")) : nullptr;
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such event lesson stage");
  const std::int64_t deckNo = IntOf(*running, "deckNo");
  // The posted turns are judged by the stage's turn limit and the cards of the deck chosen at the
  // start; an empty result means they do not fit, and nothing has been granted yet.
  std::optional<std::vector<PlayedTurn>> played =
      PostedTurns(post, IntOf(*row, "turnLimit"), DeckCards(User(context), deckNo));
  if (!played) return HandlerResult::Error(ResultCode::kShowMessage, "the turns are not the game's");
  // Held by value, so the turns do not depend on the running record that Finish erases.
  const json::array turns = KeptTurns(*running);
  json::object& stage = StageOf(ModuleOf(context, event), IntOf(*row, "id"));
  // The gauge goes on from where the last play of this stage left it.
  const Gauge gauge = PlayGauge(masters, *row, turns, *played, User(context),
                                Gauge{IntOf(stage, "colorPoint"), IntOf(stage, "colorfulCount")});
  return Finish(masters, event, *row, deckNo, turns, *played, gauge, context);
}

// A skip plays the stage at once: its cost, then the results of every
// turn (their event points and tickets) without the drops of cards.
HandlerResult Skip(const MasterTables& masters, OutcomeRandom& outcomes, const json::value& post,
                   PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!event.CanPlay(context.serverTime)) return NotPlayable(event);
  const json::object* row = event.Find(masters, "lesson", Int(post, "masterId"));
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such event lesson stage");
  if (!SpendLessonPoints(masters, context, *row)) return Wallet::NotEnough("lesson points");
  json::object data = EventTurns(masters, outcomes, event, *row, context, 0);
  const json::array turns = data["Turn"].as_array();
  // Every turn counts as played, by no card, so no card's drop is granted.
  std::vector<PlayedTurn> played(turns.size(), PlayedTurn{-1, false});
  json::object& stage = StageOf(ModuleOf(context, event), IntOf(*row, "id"));
  // The stored gauge is handed on unchanged, so a skip neither raises nor resets it. As no turn is
  // marked colourful, a skip counts towards a clear mission but not a colourful one.
  const Gauge gauge{IntOf(stage, "colorPoint"), IntOf(stage, "colorfulCount")};
  return Finish(masters, event, *row, Int(post, "deckNo"), turns, played, gauge, context);
}

}  // namespace

// Registers start, end and skip on the common path and on the five kind paths, 18 in all. The
// handlers hold the generator and the tables by reference, so both must outlive the registry's use
// of them.
void RegisterEventLessonHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters) {
  std::vector<std::string> bases = {"event/lesson/"};
  for (std::string_view kind : kLessonKinds) bases.push_back("event/" + std::string(kind) + "/lesson/");
  for (const std::string& base : bases) {
    registry.Register(base + "start", [&outcomes, &masters](const json::value& post, PlayerContext& context) {
      return Start(masters, outcomes, post, context);
    });
    registry.Register(base + "end", [&masters](const json::value& post, PlayerContext& context) {
      return End(masters, post, context);
    });
    registry.Register(base + "skip", [&outcomes, &masters](const json::value& post, PlayerContext& context) {
      return Skip(masters, outcomes, post, context);
    });
  }
  RefuseForOtherKinds(registry, kLessonKinds, {"lesson/start", "lesson/end", "lesson/skip"});
}

}  // namespace Velmo::Server
