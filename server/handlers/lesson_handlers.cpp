#include "server/handlers/lesson_handlers.h"

#include "server/handlers/card_growth.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <charconv>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// The state key of the running lesson: its kind, stage, deck and turns.
constexpr std::string_view kRunningKey = "runningLesson";
constexpr std::int64_t kLessonRewardReason = 20;
// The most cards of a lesson deck, and the partners of a stage row.
constexpr int kDeckCards = 5;
constexpr int kPartners = 3;
// A card's choice in a turn drops its flower item with this chance.
constexpr double kDropChance = 0.5;
// The constant added to each normal drop of a colourful turn.
constexpr std::int64_t kColorfulDropConstant = 45;

struct Kind {
  std::string_view name;    // "main" or "daily"
  std::string_view table;   // "Main" or "Daily"
  std::int64_t lessonType;  // 1 main, 2 daily
  std::string_view master;  // the stage table
};
constexpr Kind kMain{"main", "Main", 1, "lesson/main"};
constexpr Kind kDaily{"daily", "Daily", 2, "lesson/daily"};

// A member list of a kept record; empty when it is none.
const json::array& ArrayOf(const json::object& record, std::string_view key) {
  static const json::array kNone;
  const json::value* value = record.if_contains(key);
  return value != nullptr && value->is_array() ? value->get_array() : kNone;
}

// The owned cards of the lesson deck, in deck order.
std::vector<const json::object*> DeckCards(json::object& user, std::int64_t deckNo) {
  std::vector<const json::object*> cards;
  const json::object* deck = FindBy(ArrayAt(ObjectAt(user, "Deck"), "Lesson"), "deckNo", deckNo);
  if (deck == nullptr) return cards;
  json::array& owned = ArrayAt(user, "Card");
  for (int i = 1; i <= kDeckCards; ++i) {
    const std::int64_t id = IntOf(*deck, "userCardId" + std::to_string(i));
    if (const json::object* card = id > 0 ? FindById(owned, id) : nullptr) cards.push_back(card);
  }
  return cards;
}

// The flower item of a card's attribute and rarity; 0 when none.
std::int64_t FlowerOf(const MasterTables& masters, const json::object& card) {
  const json::object* master = masters.Find("card", IntOf(card, "masterId"));
  if (master == nullptr) return 0;
  for (const json::object& item : masters.Rows("item")) {
    if (TextOf(item, "type") == "Flower" && IntOf(item, "attribute") == IntOf(*master, "attribute") &&
        IntOf(item, "rarity") == IntOf(*master, "rarity")) {
      return IntOf(item, "id");
    }
  }
  return 0;
}

// The turns of the stage, decided in advance: as many as its turn limit,
// each with a partner of the stage's characters and every deck card's
// choice with what it drops.
json::object TurnData(const MasterTables& masters, OutcomeRandom& outcomes, const json::object& stage,
                      const std::vector<const json::object*>& cards) {
  std::int64_t partners = 0;
  for (int i = 1; i <= kPartners; ++i) {
    if (IntOf(stage, "charaId" + std::to_string(i)) > 0) partners = i;
  }
  json::array turns;
  for (std::int64_t n = 1; n <= std::max<std::int64_t>(1, IntOf(stage, "turnLimit")); ++n) {
    json::array choices;
    for (const json::object* card : cards) {
      json::array normals;
      const std::int64_t flower = FlowerOf(masters, *card);
      if (flower > 0 && outcomes.Chance(kDropChance)) {
        normals.push_back(json::object{{"itemId", flower}, {"quantity", 1}});
      }
      choices.push_back(json::object{
          {"userCardId", IntOf(*card, "id")},
          {"dropItems", json::array{json::object{{"normals", std::move(normals)}, {"skills", json::array()}}}}});
    }
    turns.push_back(json::object{{"partnerIndex", outcomes.Between(1, std::max<std::int64_t>(1, partners))},
                                 {"eventPoint", 0},
                                 {"choice", std::move(choices)},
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

// Takes the stage's cost in lesson points, counted as the client counts
// them; false when the player has fewer.
bool SpendLessonPoints(const MasterTables& masters, PlayerContext& context, const json::object& stage) {
  return PointStock::Spend(masters, User(context), PointStock::Point::kLesson, IntOf(stage, "cost"),
                           context.serverTime);
}

HandlerResult Start(const MasterTables& masters, const Kind& kind, OutcomeRandom& outcomes, const json::value& post,
                    PlayerContext& context) {
  const std::int64_t masterId = Int(post, "masterId");
  const json::object* row = masters.Find(kind.master, masterId);
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  if (!SpendLessonPoints(masters, context, *row)) return Wallet::NotEnough("lesson points");
  json::object& user = User(context);
  json::object& lesson = ObjectAt(user, "Lesson");
  const json::object stage = StageOf(lesson, kind, masterId);
  json::object& running = StatusOf(lesson, kind, masterId, Int(post, "deckNo"));
  running["status"] = 1;
  const json::object status = running;
  json::object turns = TurnData(masters, outcomes, *row, DeckCards(User(context), Int(post, "deckNo")));
  context.player->state[kRunningKey] =
      json::object{{"kind", kind.name}, {"masterId", masterId}, {"deckNo", Int(post, "deckNo")}, {"Lesson", turns}};

  json::object answerLesson{{kind.table, json::array{stage}}, {"Status", json::array{status}}};
  if (kind.lessonType == kMain.lessonType) answerLesson["Daily"] = json::array();
  json::object answerUser{{"Lesson", std::move(answerLesson)}};
  AddStocks(answerUser, user);
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)}, {"Lesson", std::move(turns)}});
}

// The jewel ("Candy") of a rarity and an attribute; 0 when none.
std::int64_t JewelOf(const MasterTables& masters, std::int64_t rarity, std::int64_t attribute) {
  for (const json::object& item : masters.Rows("item")) {
    if (TextOf(item, "type") == "Candy" && IntOf(item, "rarity") == rarity && IntOf(item, "attribute") == attribute) {
      return IntOf(item, "id");
    }
  }
  return 0;
}

// What the client posted of one turn: the card played and whether the
// turn was colourful.
struct PlayedTurn {
  std::int64_t userCardId = 0;
  bool colorful = false;
};

// The results of a lesson played on that stage: the stage row's
// experience to the player, to every card of the deck and to their
// characters, the drops of the choices played, the stage's reward, and
// colour points by the server's dice up to the stage's most.
HandlerResult Finish(const MasterTables& masters, const Kind& kind, const json::object& row, std::int64_t deckNo,
                     const json::array& turns, const std::vector<PlayedTurn>& played, OutcomeRandom& outcomes,
                     PlayerContext& context) {
  const std::int64_t masterId = IntOf(row, "id");
  json::object& user = User(context);
  json::object answerUser;
  json::array rewards;

  std::vector<std::int64_t> cardIds;
  for (const json::object* card : DeckCards(user, deckNo)) cardIds.push_back(IntOf(*card, "id"));
  CardGrowth::Grow(masters, user, cardIds, IntOf(row, "experienceCard"), IntOf(row, "experienceChara"), answerUser);
  // The drops of each turn's played card, as the client shows them: the
  // first drop set's normal drops become jewels of the drop's rarity in the
  // turn partner's attribute, raised in a colourful turn.
  const json::object* bonusRow = masters.Find("constant", kColorfulDropConstant);
  std::int64_t colorfulBonus = 0;
  if (bonusRow != nullptr) {
    const std::string text = TextOf(*bonusRow, "value");
    std::from_chars(text.data(), text.data() + text.size(), colorfulBonus);
  }
  for (const json::value& turnValue : turns) {
    const json::object* turn = turnValue.if_object();
    const std::int64_t number = turn != nullptr ? IntOf(*turn, "number") : 0;
    if (number < 1 || static_cast<std::size_t>(number) > played.size()) continue;
    const PlayedTurn& mine = played[static_cast<std::size_t>(number - 1)];
    const std::int64_t partnerAttribute = IntOf(row, "charaAttribute" + std::to_string(IntOf(*turn, "partnerIndex")));
    const json::value* choices = turn->if_contains("choice");
    if (choices == nullptr || !choices->is_array()) continue;
    for (const json::value& choiceValue : choices->get_array()) {
      const json::object* choice = choiceValue.if_object();
      if (choice == nullptr || IntOf(*choice, "userCardId") != mine.userCardId) continue;
      const json::array& sets = ArrayOf(*choice, "dropItems");
      if (sets.empty() || !sets.front().is_object()) continue;
      for (const json::value& drop : ArrayOf(sets.front().get_object(), "normals")) {
        if (!drop.is_object()) continue;
        const json::object* item = masters.Find("item", IntOf(drop.get_object(), "itemId"));
        const std::int64_t jewel = item != nullptr ? JewelOf(masters, IntOf(*item, "rarity"), partnerAttribute) : 0;
        if (jewel == 0) continue;
        Wallet::Grant(context, Wallet::kRewardItem, jewel,
                      IntOf(drop.get_object(), "quantity") + (mine.colorful ? colorfulBonus : 0), kLessonRewardReason,
                      answerUser, rewards);
      }
    }
  }
  Wallet::Grant(context, IntOf(row, "rewardTypeId"), IntOf(row, "masterId"), IntOf(row, "quantity"),
                kLessonRewardReason, answerUser, rewards);

  json::object& stored = User(context);
  json::object& lesson = ObjectAt(stored, "Lesson");
  json::object& stage = StageOf(lesson, kind, masterId);
  stage["isClear"] = 1;
  const std::int64_t most = IntOf(row, "maxColorPoint");
  // Colour points grow up to the stage's most and are never taken away.
  const std::int64_t held = IntOf(stage, "colorPoint");
  const std::int64_t grown = held + outcomes.Between(most / 4, most / 2);
  stage["colorPoint"] = std::max(held, most > 0 ? std::min(most, grown) : grown);
  json::object& status = StatusOf(lesson, kind, masterId, deckNo);
  status["status"] = 0;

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
  stored["experience"] = IntOf(stored, "experience") + IntOf(row, "experienceUser");
  context.player->state.erase(kRunningKey);

  answerUser["experience"] = stored["experience"];
  answerUser["training"] = 0;
  answerUser["Lesson"] = json::object{{kind.table, std::move(stages)},
                                      {"Status", std::move(statuses)},
                                      {"Talk", json::object{{kind.table, std::move(talkRows)}}}};
  ArrayAt(answerUser, "Chara");
  ArrayAt(answerUser, "Item");
  AddStocks(answerUser, stored);
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)}, {"Reward", std::move(rewards)}});
}

const json::object* Running(PlayerContext& context) {
  const json::value* running = context.player->state.if_contains(kRunningKey);
  return running != nullptr ? running->if_object() : nullptr;
}

HandlerResult End(const MasterTables& masters, const Kind& kind, OutcomeRandom& outcomes, const json::value& post,
                  PlayerContext& context) {
  const json::object* running = Running(context);
  if (running == nullptr || TextOf(*running, "kind") != kind.name) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no lesson of this kind is running");
  }
  const json::object* row = masters.Find(kind.master, IntOf(*running, "masterId"));
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  // The card played in each turn, by turn number.
  std::vector<PlayedTurn> played;
  const json::value* turn = post.is_object() ? post.get_object().if_contains("turn") : nullptr;
  if (turn != nullptr && turn->is_array()) {
    for (const json::value& entry : turn->get_array()) {
      const json::object* t = entry.if_object();
      const std::int64_t number = t != nullptr ? IntOf(*t, "number") : 0;
      if (number < 1 || number > IntOf(*row, "turnLimit")) continue;
      if (played.size() < static_cast<std::size_t>(number)) played.resize(static_cast<std::size_t>(number));
      played[static_cast<std::size_t>(number - 1)] = {IntOf(*t, "userCardId"), IntOf(*t, "isColorful") != 0};
    }
  }
  json::array turns;
  if (const json::value* kept = running->if_contains("Lesson"); kept != nullptr && kept->is_object()) {
    if (const json::value* list = kept->get_object().if_contains("Turn"); list != nullptr && list->is_array()) {
      turns = list->get_array();
    }
  }
  const std::int64_t deckNo = IntOf(*running, "deckNo");
  return Finish(masters, kind, *row, deckNo, turns, played, outcomes, context);
}

// A skip plays the stage at once: its cost, then the results without the
// drops of turns.
HandlerResult Skip(const MasterTables& masters, const Kind& kind, OutcomeRandom& outcomes, const json::value& post,
                   PlayerContext& context) {
  const json::object* row = masters.Find(kind.master, Int(post, "masterId"));
  if (row == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such lesson stage");
  if (!SpendLessonPoints(masters, context, *row)) return Wallet::NotEnough("lesson points");
  return Finish(masters, kind, *row, Int(post, "deckNo"), json::array(), {}, outcomes, context);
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

void RegisterLessonHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters) {
  for (const Kind* kind : {&kMain, &kDaily}) {
    const std::string base = "lesson/" + std::string(kind->name) + "/";
    registry.Register(base + "start", [kind, &outcomes, &masters](const json::value& post, PlayerContext& context) {
      return Start(masters, *kind, outcomes, post, context);
    });
    registry.Register(base + "end", [kind, &outcomes, &masters](const json::value& post, PlayerContext& context) {
      return End(masters, *kind, outcomes, post, context);
    });
    registry.Register(base + "skip", [kind, &outcomes, &masters](const json::value& post, PlayerContext& context) {
      return Skip(masters, *kind, outcomes, post, context);
    });
  }
  registry.Register("lesson/restart", Restart);
  registry.Register("lesson/retire", Retire);
}

}  // namespace Velmo::Server
