#include "server/handlers/lesson_play.h"

#include "server/handlers/card_growth.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/wallet.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Velmo::Server::LessonPlay {

namespace {

using namespace HandlerJson;

// The most cards of a lesson deck, and the partners of a stage row.
constexpr int kDeckCards = 5;
constexpr int kPartners = 3;
// A card's choice in a turn drops its flower item with this chance.
constexpr double kDropChance = 0.5;
// The constant added to each normal drop of a colourful turn.
constexpr std::int64_t kColorfulDropConstant = 45;

// A member list of a kept record; empty when it is none.
const json::array& ArrayOf(const json::object& record, std::string_view key) {
  static const json::array kNone;
  const json::value* value = record.if_contains(key);
  return value != nullptr && value->is_array() ? value->get_array() : kNone;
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

// The jewel ("Candy") of a rarity and an attribute; 0 when none.
std::int64_t JewelOf(const MasterTables& masters, std::int64_t rarity, std::int64_t attribute) {
  for (const json::object& item : masters.Rows("item")) {
    if (TextOf(item, "type") == "Candy" && IntOf(item, "rarity") == rarity && IntOf(item, "attribute") == attribute) {
      return IntOf(item, "id");
    }
  }
  return 0;
}

}  // namespace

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

std::vector<PlayedTurn> PostedTurns(const json::value& post, std::int64_t turnLimit) {
  std::vector<PlayedTurn> played;
  const json::value* turn = post.is_object() ? post.get_object().if_contains("turn") : nullptr;
  if (turn == nullptr || !turn->is_array()) return played;
  for (const json::value& entry : turn->get_array()) {
    const json::object* t = entry.if_object();
    const std::int64_t number = t != nullptr ? IntOf(*t, "number") : 0;
    if (number < 1 || number > turnLimit) continue;
    if (played.size() < static_cast<std::size_t>(number)) played.resize(static_cast<std::size_t>(number));
    played[static_cast<std::size_t>(number - 1)] = {IntOf(*t, "userCardId"), IntOf(*t, "isColorful") != 0};
  }
  return played;
}

json::array KeptTurns(const json::object& running) {
  if (const json::value* kept = running.if_contains("Lesson"); kept != nullptr && kept->is_object()) {
    if (const json::value* list = kept->get_object().if_contains("Turn"); list != nullptr && list->is_array()) {
      return list->get_array();
    }
  }
  return {};
}

const json::object* Running(PlayerContext& context) {
  const json::value* running = context.player->state.if_contains(kRunningKey);
  return running != nullptr ? running->if_object() : nullptr;
}

bool SpendLessonPoints(const MasterTables& masters, PlayerContext& context, const json::object& stage) {
  return PointStock::Spend(masters, User(context), PointStock::Point::kLesson, IntOf(stage, "cost"),
                           context.serverTime);
}

void AddStocks(json::object& answer, const json::object& user) {
  for (const char* key : {"lpStock", "lpRecoveryAt", "apStock", "apRecoveryAt"}) {
    const json::value* v = user.if_contains(key);
    answer[key] = v != nullptr ? *v : json::value(nullptr);
  }
}

void GrantPlay(const MasterTables& masters, const json::object& row, std::int64_t deckNo, const json::array& turns,
               const std::vector<PlayedTurn>& played, PlayerContext& context, json::object& answerUser,
               json::array& rewards) {
  json::object& user = User(context);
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
    for (const json::value& choiceValue : ArrayOf(*turn, "choice")) {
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
  stored["experience"] = IntOf(stored, "experience") + IntOf(row, "experienceUser");
  answerUser["experience"] = stored["experience"];
}

}  // namespace Velmo::Server::LessonPlay
