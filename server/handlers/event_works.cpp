#include "server/handlers/event_works.h"

#include "server/handlers/card_growth.h"
#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/lesson_play.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"
#include "server/handlers/work_scores.h"
#include "server/result_code.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using namespace EventRows;

constexpr int kWorkTeamSlots = 12;
constexpr std::int64_t kWorkRewardReason = 21;
constexpr std::int64_t kSecondsPerMinute = 60;
// The last event work end, kept beside the player's record so that the same
// end sent again (a client cut off after the answer arrived resends it when
// it resumes) gets that answer again instead of a second payment.
constexpr const char* kLastEndKey = "EventWorkLastEnd";
// The kinds whose events have works (every kind but the campaign).
constexpr std::string_view kWorkKinds[] = {"pvr", "tvr", "prd", "dvr", "ccp", "bds", "ssp"};

// A work or an encore: its tables below the event's folder, the key of its
// id in the player's records and the record of the event's state.
struct Kind {
  std::string_view table;   // "work", "encore"
  std::string_view idKey;   // "workId", "encoreId"
  std::string_view record;  // "Work", "Encore"
  bool encore;
};
constexpr Kind kWork{"work", "workId", "Work", false};
constexpr Kind kEncore{"encore", "encoreId", "Encore", true};

std::string TableOf(const EventOf& event, const Kind& kind, std::string_view rest, std::int64_t id) {
  return event.folder + std::string(kind.table) + "/" + std::string(rest) + "/" + std::to_string(id);
}

// Makes every key of the event's module the plays use, so that no later
// insertion moves a record a caller holds.
json::object& Module(PlayerContext& context, const EventOf& event) {
  ObjectAt(context.player->state, "User");
  json::object& module = ModuleOf(context, event);
  json::object& user = ObjectAt(module, "User");
  for (const Kind* kind : {&kWork, &kEncore}) {
    json::object& records = ObjectAt(user, kind->record);
    for (std::string_view table : {"Score", "Stage", "Status"}) ArrayAt(records, table);
  }
  ArrayAt(user, "Point");
  ArrayAt(user, "Item");
  return module;
}

json::array& Records(PlayerContext& context, const EventOf& event, const Kind& kind, std::string_view table) {
  return ArrayAt(ObjectAt(ObjectAt(Module(context, event), "User"), kind.record), table);
}

// The player's record of one work in one of its tables, made on first use
// with the next free id.
json::object& RecordOf(PlayerContext& context, const EventOf& event, const Kind& kind, std::string_view table,
                       std::int64_t id) {
  json::array& rows = Records(context, event, kind, table);
  if (json::object* row = FindBy(rows, kind.idKey, id)) return *row;
  return rows.emplace_back(json::object{{"id", NextId(rows)}, {kind.idKey, id}}).get_object();
}

const json::object* FindRecord(PlayerContext& context, const EventOf& event, const Kind& kind, std::string_view table,
                               std::int64_t id) {
  return FindBy(std::as_const(Records(context, event, kind, table)), kind.idKey, id);
}

// An encore is open while its stage record's end lies ahead.
bool EncoreOpen(PlayerContext& context, const EventOf& event, std::int64_t encoreId) {
  const json::object* stage = FindRecord(context, event, kEncore, "Stage", encoreId);
  return stage != nullptr && TextOf(*stage, "endAt") > context.serverTime;
}

bool AnyEncoreOpen(PlayerContext& context, const EventOf& event) {
  for (const json::value& stage : Records(context, event, kEncore, "Stage")) {
    if (stage.is_object() && TextOf(stage.get_object(), "endAt") > context.serverTime) return true;
  }
  return false;
}

// The level a play plays: the stage record's next level, the last level
// once complete or when the table lacks the next one.
const json::object* PlayedLevel(const MasterTables& masters, PlayerContext& context, const EventOf& event,
                                const Kind& kind, std::int64_t id) {
  const std::string levels = TableOf(event, kind, "stage", id);
  const MasterRows& rows = masters.Rows(levels);
  if (rows.empty()) return nullptr;
  const json::object* stage = FindRecord(context, event, kind, "Stage", id);
  if (stage != nullptr && IntOf(*stage, "isComplete") == 1) return &rows.back();
  const std::int64_t next = stage != nullptr ? std::max<std::int64_t>(IntOf(*stage, "nextLevel"), 1) : 1;
  const json::object* row = masters.Find(levels, next);
  return row != nullptr ? row : &rows.back();
}

HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// The posted event and work (or encore) with its level; a message for
// what is missing.
struct Played {
  EventOf event;
  const json::object* row = nullptr;
  const json::object* level = nullptr;
  const char* refusal = nullptr;
};

Played Find(const MasterTables& masters, PlayerContext& context, const Kind& kind, std::int64_t eventId,
            std::int64_t id) {
  Played played{EventOf(masters, eventId)};
  if (!played.event.CanPlay(context.serverTime)) {
    played.refusal = played.event.row == nullptr ? "no such event" : "the event cannot be played now";
    return played;
  }
  played.row = played.event.Find(masters, kind.table, id);
  played.level = played.row != nullptr ? PlayedLevel(masters, context, played.event, kind, id) : nullptr;
  if (played.level == nullptr)
    played.refusal = kind.encore ? "no such encore" : "no such event work";
  else if (kind.encore && !EncoreOpen(context, played.event, id))
    played.refusal = "the encore is over";
  return played;
}

bool SpendPoints(const MasterTables& masters, PlayerContext& context, std::int64_t usedAp) {
  return PointStock::Spend(masters, User(context), PointStock::Point::kActivity, usedAp, context.serverTime);
}

json::object Stocks(PlayerContext& context) {
  json::object user;
  PointStock::AddStocks(user, User(context));
  return user;
}

HandlerResult Start(const MasterTables& masters, const Kind& kind, const json::value& post, PlayerContext& context) {
  // A new run: an end of the old one is no longer repeated.
  context.player->state.erase(kLastEndKey);
  const std::int64_t id = Int(post, kind.idKey);
  const Played played = Find(masters, context, kind, Int(post, "eventId"), id);
  if (played.refusal != nullptr) return Refused(played.refusal);
  if (!WorkScores::IsBoostPoints(Int(post, "usedAp"))) return Refused("a play spends 1 to 5 activity points");
  if (!SpendPoints(masters, context, Int(post, "usedAp"))) return Wallet::NotEnough("activity points");
  // The player runs one work of the event at a time: one status record,
  // which keeps its id from play to play.
  json::array& status = Records(context, played.event, kind, "Status");
  if (status.empty() || !status.front().is_object()) status = json::array{json::object{{"id", NextId(status)}}};
  status.erase(status.begin() + 1, status.end());
  json::object& running = status.front().get_object();
  running[kind.idKey] = id;
  running["deckNo"] = Int(post, "deckNo");
  running["usedAp"] = Int(post, "usedAp");
  running["useEventItemId"] = 0;
  running["status"] = 1;
  return HandlerResult::Ok(json::object{{"User", Stocks(context)}, {"Event", context.player->state.at("Event")}});
}

// The score of a play: the part skills of the event's own table, then the
// appeal sets the end carries; a play without turns (a kind without the
// appeal chance, or a skip) scores its three turns as a skip does.
std::int64_t ScoreOf(const MasterTables& masters, PlayerContext& context, const Played& played, const Kind& kind,
                     std::int64_t deckNo, std::int64_t usedAp, const json::value& post, bool skipped) {
  json::object& user = User(context);
  const std::int64_t attribute = IntOf(*played.row, "attribute");
  const std::int64_t boost = WorkScores::Boost(masters, usedAp);
  const std::int64_t id = IntOf(*played.row, "id");
  float score = skipped ? 0.0f
                        : WorkScores::PassiveScore(masters, user, TableOf(played.event, kind, "skill/passive", id),
                                                   deckNo, attribute, boost);
  const json::value* turns = post.is_object() ? post.get_object().if_contains("turns") : nullptr;
  const bool dealt = !skipped && turns != nullptr && turns->is_array() && !turns->get_array().empty();
  score += dealt ? WorkScores::PickedScore(masters, user, post, attribute)
                 : WorkScores::SkipScore(masters, user, deckNo, attribute, boost);
  return WorkScores::Whole(score);
}

// After a work, the encores its odds open (none while one is open): each
// stays open for its row's minutes.
void OfferEncore(const MasterTables& masters, OutcomeRandom& outcomes, PlayerContext& context, const EventOf& event,
                 std::int64_t workId) {
  if (AnyEncoreOpen(context, event)) return;
  for (const json::object& odds : masters.Rows(event.folder + "work/odds")) {
    if (IntOf(odds, "workId") != workId) continue;
    const json::object* encore = event.Find(masters, "encore", IntOf(odds, "encoreId"));
    const std::int64_t rate = IntOf(odds, "rate");
    if (encore == nullptr || rate <= 0 || !outcomes.Chance(static_cast<double>(rate) / 100.0)) continue;
    json::object& stage = RecordOf(context, event, kEncore, "Stage", IntOf(*encore, "id"));
    if (!stage.contains("nextLevel")) stage["nextLevel"] = 1;
    if (!stage.contains("isComplete")) stage["isComplete"] = 0;
    stage["receivedAt"] = "";
    stage["endAt"] = PointStock::Later(context.serverTime, IntOf(*encore, "expireTime") * kSecondsPerMinute);
    return;
  }
}

// One play of the level the work (or encore) stands at, as a plain work
// plays: the score goes on from the level's stored score and clears the
// level once it reaches the level's score (its reward and reward group
// granted, the next level, the last one completing it); every play gives
// the level's experience and its event points.
json::object Play(const MasterTables& masters, OutcomeRandom& outcomes, PlayerContext& context, const Played& played,
                  const Kind& kind, std::int64_t deckNo, std::int64_t usedAp, const json::value& post, bool skipped) {
  const EventOf& event = played.event;
  const json::object& level = *played.level;
  const std::int64_t id = IntOf(*played.row, "id");
  const std::int64_t gained = ScoreOf(masters, context, played, kind, deckNo, usedAp, post, skipped);

  json::object answerUser;
  json::array rewards;
  json::object& user = User(context);
  std::vector<std::int64_t> cards = skipped ? std::vector<std::int64_t>{} : WorkScores::PlayedCards(post);
  if (cards.empty()) cards = CardGrowth::TeamCards(user, "Work", deckNo, kWorkTeamSlots);
  CardGrowth::Grow(masters, user, cards, IntOf(level, "cardExperience"), IntOf(level, "charaExperience"), answerUser);
  Wallet::AddExperience(masters, user, IntOf(level, "userExperience"));

  const std::string levels = TableOf(event, kind, "stage", id);
  const std::int64_t levelNo = IntOf(level, "id");
  const bool last = masters.Find(levels, levelNo + 1) == nullptr;
  bool cleared = false;
  std::int64_t before = 0;
  {
    RecordOf(context, event, kind, "Score", id);
    json::object& stage = RecordOf(context, event, kind, "Stage", id);
    json::object& score = *FindBy(Records(context, event, kind, "Score"), kind.idKey, id);
    const bool wasComplete = IntOf(stage, "isComplete") == 1;
    before = IntOf(score, "score");
    cleared = !wasComplete && before + gained >= IntOf(level, "score");
    if (!stage.contains("isComplete")) stage["isComplete"] = 0;
    if (!stage.contains("nextLevel")) stage["nextLevel"] = 1;
    if (!stage.contains("receivedAt")) stage["receivedAt"] = "";
    if (cleared) {
      stage["nextLevel"] = last ? levelNo : levelNo + 1;
      if (last) stage["isComplete"] = 1;
    }
    score["score"] = cleared || wasComplete ? 0 : before + gained;
    // An encore's score runs until the encore closes.
    score["expireAt"] = kind.encore ? TextOf(stage, "endAt") : std::string();
    for (json::value& status : Records(context, event, kind, "Status")) {
      if (json::object* record = status.if_object()) (*record)["status"] = 0;
    }
  }
  if (cleared) {
    Rewards::Grant(masters, context, Rewards::FromRow(level), kWorkRewardReason, answerUser, rewards);
    Rewards::GrantAll(masters, context, Rewards::GroupRewards(masters, IntOf(level, "rewardGroupId")),
                      kWorkRewardReason, answerUser, rewards);
  }
  const std::int64_t added = std::max<std::int64_t>(0, IntOf(level, "rewardEventPoint"));
  const std::int64_t total = AddEventPoints(masters, context, event, added, answerUser, rewards);
  if (!kind.encore) OfferEncore(masters, outcomes, context, event, id);

  json::object& now = User(context);
  for (std::string_view table : {"Card", "Chara", "Item"}) ArrayAt(answerUser, table);
  answerUser["Memory"] = json::object{};
  answerUser["Currency"] = ArrayAt(now, "Currency");
  answerUser["Work"] = json::object{};
  answerUser["experience"] = Int(now, "experience");
  PointStock::AddStocks(answerUser, now);
  json::object extra{{"AddedEventPoint", added}, {"TotalEventPoint", total}, {"ExtendSpecialPoint", 0}};
  extra[kind.encore ? "BeforeEncoreScore" : "BeforeWorkScore"] = before;
  extra[kind.encore ? "CurrentEncoreScore" : "CurrentWorkScore"] = gained;
  return json::object{{"User", std::move(answerUser)},
                      {"Extra", std::move(extra)},
                      {"Reward", std::move(rewards)},
                      {"Event", context.player->state.at("Event")}};
}

bool RepeatsLastEnd(const json::object& kept, const Kind& kind, const json::value& post) {
  return IntOf(kept, "eventId") == Int(post, "eventId") && IntOf(kept, "workId") == Int(post, "workId") &&
         TextOf(kept, "kind") == kind.table && WorkScores::SameTurns(kept, post);
}

// The kept answer with what came to the player since: the card,
// character and item rows it names read again by id, the point stocks and
// the event's state as they stand.
json::object ReplayedAnswer(PlayerContext& context, const json::object& kept) {
  json::object answer =
      kept.contains("answer") && kept.at("answer").is_object() ? kept.at("answer").get_object() : json::object{};
  json::object& user = User(context);
  json::value& keptUser = answer["User"];
  if (!keptUser.is_object()) keptUser = json::object{};
  json::object& answerUser = keptUser.get_object();
  for (const char* table : {"Card", "Chara", "Item"}) {
    json::value* rows = answerUser.if_contains(table);
    if (rows == nullptr || !rows->is_array()) continue;
    *rows = WorkScores::RowsAsStored(user, table, rows->get_array());
  }
  answerUser["Currency"] = ArrayAt(user, "Currency");
  answerUser["experience"] = Int(user, "experience");
  PointStock::AddStocks(answerUser, user);
  answer["Event"] = context.player->state.at("Event");
  return answer;
}

HandlerResult End(const MasterTables& masters, OutcomeRandom& outcomes, const Kind& kind, const json::value& post,
                  PlayerContext& context) {
  const std::int64_t id = Int(post, "workId");
  const EventOf event(masters, Int(post, "eventId"));
  const json::object* running = nullptr;
  if (event.row != nullptr) {
    for (const json::value& status : Records(context, event, kind, "Status")) {
      const json::object* record = status.if_object();
      if (record != nullptr && IntOf(*record, "status") >= 1 && IntOf(*record, kind.idKey) == id) running = record;
    }
  }
  if (running == nullptr) {
    // No run to end: the same end again gets its first answer, paying
    // nothing twice; any other end is refused.
    const json::value* kept = context.player->state.if_contains(kLastEndKey);
    if (kept != nullptr && kept->is_object() && RepeatsLastEnd(kept->get_object(), kind, post)) {
      return HandlerResult::Ok(ReplayedAnswer(context, kept->get_object()));
    }
    return Refused(kind.encore ? "no running encore" : "no running event work");
  }
  const std::int64_t deckNo = IntOf(*running, "deckNo");
  const std::int64_t usedAp = IntOf(*running, "usedAp");
  // An encore that closed while it ran still ends: the run was paid for.
  Played played = Find(masters, context, kind, event.id(), id);
  if (played.refusal != nullptr && played.level == nullptr) return Refused(played.refusal);
  if (!WorkScores::PlayableTurns(User(context), deckNo, post)) return Refused("the turns are not the game's");
  json::object answer = Play(masters, outcomes, context, played, kind, deckNo, usedAp, post, false);
  const json::value* turns = post.is_object() ? post.get_object().if_contains("turns") : nullptr;
  context.player->state[kLastEndKey] = json::object{{"kind", kind.table},
                                                    {"eventId", event.id()},
                                                    {"workId", id},
                                                    {"turns", turns ? *turns : json::value(json::array{})},
                                                    {"answer", answer}};
  return HandlerResult::Ok(std::move(answer));
}

// A skip starts and ends the play in one.
HandlerResult Skip(const MasterTables& masters, OutcomeRandom& outcomes, const Kind& kind, const json::value& post,
                   PlayerContext& context) {
  context.player->state.erase(kLastEndKey);
  const Played played = Find(masters, context, kind, Int(post, "eventId"), Int(post, kind.idKey));
  if (played.refusal != nullptr) return Refused(played.refusal);
  if (!WorkScores::IsBoostPoints(Int(post, "usedAp"))) return Refused("a play spends 1 to 5 activity points");
  if (!SpendPoints(masters, context, Int(post, "usedAp"))) return Wallet::NotEnough("activity points");
  return HandlerResult::Ok(
      Play(masters, outcomes, context, played, kind, Int(post, "deckNo"), Int(post, "usedAp"), post, true));
}

// A retire stops the run; an encore's also closes the encore.
HandlerResult Retire(const MasterTables& masters, const Kind& kind, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (event.row == nullptr) return Refused("no such event");
  for (json::value& status : Records(context, event, kind, "Status")) {
    if (json::object* record = status.if_object()) (*record)["status"] = 0;
  }
  if (kind.encore) {
    for (json::value& stage : Records(context, event, kind, "Stage")) {
      if (json::object* record = stage.if_object()) (*record)["endAt"] = "";
    }
  }
  return HandlerResult::Ok(json::object{{"Event", context.player->state.at("Event")}});
}

using Action = HandlerResult (*)(const MasterTables&, OutcomeRandom&, const Kind&, const json::value&, PlayerContext&);

}  // namespace

void RegisterEventWorkHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters) {
  std::vector<std::string> bases = {"event/"};
  for (std::string_view kind : kWorkKinds) bases.push_back("event/" + std::string(kind) + "/");
  const std::pair<std::string_view, Action> actions[] = {
      {"start", [](const MasterTables& m, OutcomeRandom&, const Kind& k, const json::value& p,
                   PlayerContext& c) { return Start(m, k, p, c); }},
      {"end", &End},
      {"skip", &Skip},
      {"retire", [](const MasterTables& m, OutcomeRandom&, const Kind& k, const json::value& p,
                    PlayerContext& c) { return Retire(m, k, p, c); }},
  };
  for (const std::string& base : bases) {
    for (const Kind* kind : {&kWork, &kEncore}) {
      for (const auto& entry : actions) {
        const Action action = entry.second;
        const std::string_view name = entry.first;
        const std::string path = base + std::string(kind->table) + "/" + std::string(name);
        std::optional<HandlerRegistry::Endpoint> before = registry.Find(path);
        Handler fallback = before ? before->handler : Handler{};
        const EndpointAccess access = before ? before->access : EndpointAccess::Session();
        registry.Register(
            path,
            [&outcomes, &masters, kind, action, fallback](const json::value& post, PlayerContext& context) {
              // An event the content set does not hold keeps its earlier answer.
              if (fallback && EventOf(masters, Int(post, "eventId")).row == nullptr) return fallback(post, context);
              return action(masters, outcomes, *kind, post, context);
            },
            access);
      }
    }
  }
  RefuseForOtherKinds(registry, kWorkKinds,
                      {"work/start", "work/end", "work/skip", "work/retire", "encore/start", "encore/end",
                       "encore/skip", "encore/retire"});
}

}  // namespace Velmo::Server
