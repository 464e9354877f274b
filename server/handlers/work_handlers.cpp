#include "server/handlers/work_handlers.h"

#include "server/handlers/card_growth.h"
#include "server/handlers/handler_json.h"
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

namespace json = boost::json;
using namespace HandlerJson;

namespace {

constexpr int kWorkTeamSlots = 12;
constexpr std::int64_t kWorkRewardReason = 21;
// The last end a player's run took, kept beside the player's record so
// that the same end sent again (a client cut off after the answer arrived
// resends it when it resumes) gets that answer again instead of a second
// payment.
constexpr const char* kLastEndKey = "WorkLastEnd";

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

// The player tables of a work answer around the rows the play changed.
json::object WorkUser(json::object& user, std::int64_t workId, const json::object& changed = {}) {
  json::object answer{
      {"Memory", json::object{}}, {"Currency", ArrayAt(user, "Currency")},
      {"Item", json::array{}},    {"Card", json::array{}},
      {"Chara", json::array{}},
  };
  for (const auto& [key, value] : changed) answer[key] = value;
  answer["Work"] = WorkTablesOf(user, workId);
  answer["experience"] = Int(user, "experience");
  answer["lpStock"] = Int(user, "lpStock");
  answer["lpRecoveryAt"] = user.contains("lpRecoveryAt") ? user.at("lpRecoveryAt") : json::value("");
  answer["apStock"] = Int(user, "apStock");
  answer["apRecoveryAt"] = user.contains("apRecoveryAt") ? user.at("apRecoveryAt") : json::value("");
  return answer;
}

std::int64_t StoredScore(json::object& user, std::int64_t workId) {
  const json::object* score = FindBy(ArrayAt(ObjectAt(user, "Work"), "Score"), "workId", workId);
  return score != nullptr ? Int(*score, "score") : 0;
}

std::string StageTable(std::int64_t workId) { return "work/stage/" + std::to_string(workId); }

// The level a play of the work plays: the stage row's next level, the last
// level for a complete work or one whose next level the table lacks.
const json::object* PlayedLevel(const MasterTables& masters, json::object& user, std::int64_t workId) {
  const MasterRows& levels = masters.Rows(StageTable(workId));
  if (levels.empty()) return nullptr;
  const json::object* stage = FindBy(ArrayAt(ObjectAt(user, "Work"), "Stage"), "workId", workId);
  if (stage != nullptr && IntOf(*stage, "isComplete") == 1) return &levels.back();
  const std::int64_t next = stage != nullptr ? std::max<std::int64_t>(IntOf(*stage, "nextLevel"), 1) : 1;
  const json::object* row = masters.Find(StageTable(workId), next);
  return row != nullptr ? row : &levels.back();
}

// Takes the activity points, counted as the client counts them; false when
// the player has fewer.
bool SpendPoints(const MasterTables& masters, PlayerContext& context, std::int64_t usedAp) {
  return PointStock::Spend(masters, User(context), PointStock::Point::kActivity, usedAp, context.serverTime);
}

// The player runs one work at a time: one running-work row, which keeps
// its id from play to play.
void EndRunningWork(json::object& user) {
  for (json::value& entry : ArrayAt(ObjectAt(user, "Work"), "Status")) {
    if (json::object* record = entry.if_object()) (*record)["status"] = 0;
  }
}

json::object* RunningWork(json::object& user, std::int64_t workId) {
  for (json::value& entry : ArrayAt(ObjectAt(user, "Work"), "Status")) {
    json::object* record = entry.if_object();
    if (record != nullptr && IntOf(*record, "status") >= 1 && IntOf(*record, "workId") == workId) return record;
  }
  return nullptr;
}

HandlerResult Start(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  // A new run: an end of the old one is no longer repeated. (Erased before
  // the rows are held: erasing moves the record's members.)
  context.player->state.erase(kLastEndKey);
  json::object& user = User(context);
  const std::int64_t workId = Int(post, "workId");
  const std::int64_t usedAp = Int(post, "usedAp");
  if (masters.Find("work", workId) == nullptr || PlayedLevel(masters, user, workId) == nullptr) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no such work");
  }
  if (!WorkScores::IsBoostPoints(usedAp)) {
    return HandlerResult::Error(ResultCode::kShowMessage, "a play spends 1 to 5 activity points");
  }
  if (!SpendPoints(masters, context, usedAp)) {
    return HandlerResult::Error(ResultCode::kShowMessage, "not enough points");
  }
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
      json::object{{"User", WorkUser(user, workId)},
                   {"Extra", json::object{{"BeforeWorkScore", StoredScore(user, workId)}, {"CurrentWorkScore", 0}}}});
}

const json::value* Turns(const json::value& post) {
  return post.is_object() ? post.get_object().if_contains("turns") : nullptr;
}

bool RepeatsLastEnd(const json::object& kept, std::int64_t workId, const json::value& post) {
  return IntOf(kept, "workId") == workId && WorkScores::SameTurns(kept, post);
}

// The kept answer with the player tables as they stand now: the rows the
// end changed, read again by id, and the totals of today, so a resent end
// takes back nothing that came to the player since.
json::object ReplayedAnswer(json::object& user, const json::object& kept) {
  json::object answer =
      kept.contains("answer") && kept.at("answer").is_object() ? kept.at("answer").get_object() : json::object{};
  const std::int64_t workId = IntOf(kept, "workId");
  json::object changed;
  if (const json::value* keptUser = answer.if_contains("User"); keptUser != nullptr && keptUser->is_object()) {
    for (const char* table : {"Card", "Chara", "Item"}) {
      const json::value* rows = keptUser->get_object().if_contains(table);
      if (rows == nullptr || !rows->is_array()) continue;
      changed[table] = WorkScores::RowsAsStored(user, table, rows->get_array());
    }
    if (const json::value* memory = keptUser->get_object().if_contains("Memory")) changed["Memory"] = *memory;
  }
  answer["User"] = WorkUser(user, workId, changed);
  return answer;
}

// One play of the level the work stands at. The score goes on from the
// level's stored score; it clears the level once it reaches the level's
// score: the level's reward and its reward group are granted, the stored
// score starts again for the next level, and clearing the last level
// completes the work. Every play gives the level's experience to the
// player, to the cards that played and to their characters. The score is
// the client's own (work_scores.h), counted on the cards as they stood
// when the play began.
HandlerResult Finish(const MasterTables& masters, const json::value& post, PlayerContext& context, bool skipped) {
  json::object& user = User(context);
  const std::int64_t workId = Int(post, "workId");
  const json::object* level = masters.Find("work", workId) != nullptr ? PlayedLevel(masters, user, workId) : nullptr;
  if (level == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such work");

  const std::int64_t attribute = IntOf(*masters.Find("work", workId), "attribute");
  std::vector<std::int64_t> cards;
  std::int64_t gained = 0;
  if (skipped) {
    // A skip starts and ends the work in one.
    if (!WorkScores::IsBoostPoints(Int(post, "usedAp"))) {
      return HandlerResult::Error(ResultCode::kShowMessage, "a play spends 1 to 5 activity points");
    }
    if (!SpendPoints(masters, context, Int(post, "usedAp"))) {
      return HandlerResult::Error(ResultCode::kShowMessage, "not enough points");
    }
    const std::int64_t deckNo = Int(post, "deckNo");
    cards = CardGrowth::TeamCards(user, "Work", deckNo, kWorkTeamSlots);
    gained = WorkScores::Whole(
        WorkScores::SkipScore(masters, user, deckNo, attribute, WorkScores::Boost(masters, Int(post, "usedAp"))));
  } else {
    const json::object* running = RunningWork(user, workId);
    if (running == nullptr) {
      // No run to end: the same end again gets its first answer, paying
      // nothing twice; any other end is refused.
      const json::value* kept = context.player->state.if_contains(kLastEndKey);
      if (kept != nullptr && kept->is_object() && RepeatsLastEnd(kept->get_object(), workId, post)) {
        return HandlerResult::Ok(ReplayedAnswer(user, kept->get_object()));
      }
      return HandlerResult::Error(ResultCode::kShowMessage, "no running work");
    }
    const std::int64_t deckNo = IntOf(*running, "deckNo");
    if (!WorkScores::PlayableTurns(user, deckNo, post)) {
      return HandlerResult::Error(ResultCode::kShowMessage, "the turns are not the game's");
    }
    const std::int64_t boost = WorkScores::Boost(masters, IntOf(*running, "usedAp"));
    cards = WorkScores::PlayedCards(post);
    if (cards.empty()) cards = CardGrowth::TeamCards(user, "Work", deckNo, kWorkTeamSlots);
    gained = WorkScores::Whole(WorkScores::PassiveScore(masters, user, workId, deckNo, attribute, boost) +
                               WorkScores::PickedScore(masters, user, post, attribute));
  }

  json::object answerUser;
  json::array rewards;
  CardGrowth::Grow(masters, user, cards, IntOf(*level, "cardExperience"), IntOf(*level, "charaExperience"), answerUser);
  Wallet::AddExperience(masters, user, IntOf(*level, "userExperience"));

  // Made before the rows are held: a key added to the work record moves
  // its members.
  json::object& work = ObjectAt(user, "Work");
  ArrayAt(work, "Score");
  ArrayAt(work, "Stage");
  json::object& stage = WorkRow(work.at("Stage").get_array(), workId);
  const bool wasComplete = IntOf(stage, "isComplete") == 1;
  const std::int64_t before = StoredScore(user, workId);
  const bool cleared = !wasComplete && before + gained >= IntOf(*level, "score");
  const std::int64_t levelNo = IntOf(*level, "id");
  const bool last = masters.Find(StageTable(workId), levelNo + 1) == nullptr;
  if (!stage.contains("isComplete")) stage["isComplete"] = 0;
  if (!stage.contains("nextLevel")) stage["nextLevel"] = 1;
  if (cleared) {
    stage["nextLevel"] = last ? levelNo : levelNo + 1;
    if (last) stage["isComplete"] = 1;
  }
  WorkRow(work.at("Score").get_array(), workId)["score"] = cleared || wasComplete ? 0 : before + gained;
  EndRunningWork(user);
  if (cleared) {
    Rewards::Grant(masters, context, Rewards::FromRow(*level), kWorkRewardReason, answerUser, rewards);
    Rewards::GrantAll(masters, context, Rewards::GroupRewards(masters, IntOf(*level, "rewardGroupId")),
                      kWorkRewardReason, answerUser, rewards);
  }
  json::object answer{
      {"User", WorkUser(User(context), workId, answerUser)},
      {"Extra", json::object{{"BeforeWorkScore", before}, {"CurrentWorkScore", gained}}},
      {"Reward", std::move(rewards)},
  };
  if (skipped) {
    context.player->state.erase(kLastEndKey);
  } else {
    const json::value* turns = Turns(post);
    context.player->state[kLastEndKey] =
        json::object{{"workId", workId}, {"turns", turns ? *turns : json::value(json::array{})}, {"answer", answer}};
  }
  return HandlerResult::Ok(std::move(answer));
}

HandlerResult Retire(PlayerContext& context) {
  json::object& user = User(context);
  EndRunningWork(user);
  return HandlerResult::Ok(json::object{{"User", WorkUser(user, 0)}});
}

}  // namespace

// The work ends score by the rules, not by the dice.
void RegisterWorkHandlers(HandlerRegistry& registry, OutcomeRandom& /*outcomes*/, const MasterTables& masters) {
  registry.Register("work/start", Wallet::WithMasters<Start>(masters));
  registry.Register("work/skip", [&masters](const json::value& post, PlayerContext& context) {
    return Finish(masters, post, context, true);
  });
  registry.Register("work/end", [&masters](const json::value& post, PlayerContext& context) {
    return Finish(masters, post, context, false);
  });
  registry.Register("work/retire", [](const json::value&, PlayerContext& context) { return Retire(context); });
}

}  // namespace Velmo::Server
