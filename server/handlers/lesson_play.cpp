/*
 * Holds the rules of playing a lesson: drawing its turns, checking the posted ones, moving the
 * colour gauge and granting the results. TurnData makes the partners and drops that are kept with
 * the running lesson, and KeptTurns reads them back later. PostedTurns turns the post into a list
 * in which entry i is turn i + 1; PlayGauge marks its colourful turns, and GrantPlay then pays the
 * kept drops by those marks. That order matters, since no turn counts as colourful until PlayGauge
 * has run.
 */
#include "server/handlers/lesson_play.h"

#include "server/handlers/card_growth.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
// The colour points of a turn with a card of rarity 1 (2 and 3 follow),
// the colourful turns of one period, the factor of an attribute bonus turn.
constexpr std::int64_t kColorPointConstant = 36;
// Like the ones beside it, this is the id of a master constant and not its value, which is looked
// up when a lesson is scored.
constexpr std::int64_t kColorfulTurnsConstant = 42;
constexpr std::int64_t kColorBonusConstant = 43;

// A member list of a kept record; empty when it is none.
const json::array& ArrayOf(const json::object& record, std::string_view key) {
  static const json::array kNone;
  const json::value* value = record.if_contains(key);
  return value != nullptr && value->is_array() ? value->get_array() : kNone;
}

// The flower item of a card's attribute and rarity; 0 when none.
std::int64_t FlowerOf(const MasterTables& masters, const json::object& card) {
  // The first match in table order wins. A card whose master row is not found gives 0, which
  // TurnData takes as no drop.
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

// Goes through the slots in order and leaves out empty ones and cards the player does not own:
// slots holding 7, 0 and 9 give at most two cards. A deck number that is not stored gives an empty
// list. The pointers lead into the player's "Card" list, so they must not be kept across an edit
// of it.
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
  // This is the highest filled slot, not a count, since it bounds the draw below. With no partner
  // at all it is 0 and the draw yields 1, whose character id is then 0, so no skill drop is made.
  std::int64_t partners = 0;
  for (int i = 1; i <= kPartners; ++i) {
    if (IntOf(stage, "charaId" + std::to_string(i)) > 0) partners = i;
  }
  json::array turns;
  for (std::int64_t n = 1; n <= std::max<std::int64_t>(1, IntOf(stage, "turnLimit")); ++n) {
    const std::int64_t partner = outcomes.Between(1, std::max<std::int64_t>(1, partners));
    const std::int64_t partnerChara = IntOf(stage, "charaId" + std::to_string(partner));
    json::array choices;
    for (const json::object* card : cards) {
      json::array normals;
      json::array skills;
      const std::int64_t flower = FlowerOf(masters, *card);
      // A card without a flower takes no roll, as the test stops before Chance is called.
      if (flower > 0 && outcomes.Chance(kDropChance)) {
        normals.push_back(json::object{{"itemId", flower}, {"quantity", 1}});
      }
      // A card of the partner's member plays a skill turn, which drops its
      // flower as a skill drop besides.
      const json::object* master = masters.Find("card", IntOf(*card, "masterId"));
      if (flower > 0 && master != nullptr && partnerChara > 0 && IntOf(*master, "charaId") == partnerChara) {
        skills.push_back(json::object{{"itemId", flower}, {"quantity", 1}});
      }
      choices.push_back(json::object{
          {"userCardId", IntOf(*card, "id")},
          {"dropItems", json::array{json::object{{"normals", std::move(normals)}, {"skills", std::move(skills)}}}}});
    }
    turns.push_back(json::object{{"partnerIndex", partner},
                                 {"eventPoint", 0},
                                 {"choice", std::move(choices)},
                                 {"number", n},
                                 {"lotteryRewards", json::array()}});
  }
  return json::object{{"Turn", std::move(turns)}};
}

// A post without "turn" gives an empty list, which is accepted; only nullopt is a refusal. The
// numbers must run 1, 2, 3 without gaps up to the limit, so 1, 3 is refused, while stopping early
// is allowed. The same card may be played in several turns.
std::optional<std::vector<PlayedTurn>> PostedTurns(const json::value& post, std::int64_t turnLimit,
                                                   const std::vector<const json::object*>& deck) {
  std::vector<PlayedTurn> played;
  const json::value* turn = post.is_object() ? post.get_object().if_contains("turn") : nullptr;
  if (turn == nullptr) return played;
  if (!turn->is_array()) return std::nullopt;
  for (const json::value& entry : turn->get_array()) {
    const json::object* t = entry.if_object();
    if (t == nullptr || IntOf(*t, "number") != static_cast<std::int64_t>(played.size()) + 1 ||
        IntOf(*t, "number") > turnLimit) {
      return std::nullopt;
    }
    const std::int64_t cardId = IntOf(*t, "userCardId");
    const bool inDeck =
        std::any_of(deck.begin(), deck.end(), [&](const json::object* card) { return IntOf(*card, "id") == cardId; });
    if (!inDeck) return std::nullopt;
    played.push_back({cardId, false});
  }
  return played;
}

// With a maximum of 100, a period of 3 and a gauge at 90, a turn worth 20 caps the points at 100
// and is not colourful itself. The next three turns are colourful, and the third of them also
// resets the gauge. The gauge starts from what earlier plays of the stage left, so a period can
// begin in one lesson and end in another.
Gauge PlayGauge(const MasterTables& masters, const json::object& row, const json::array& turns,
                std::vector<PlayedTurn>& played, json::object& user, Gauge gauge) {
  const std::int64_t most = std::max<std::int64_t>(IntOf(row, "maxColorPoint"), 0);
  const std::int64_t period = masters.ConstantInt(kColorfulTurnsConstant);
  const float bonusFactor = static_cast<float>(masters.ConstantDecimal(kColorBonusConstant));
  json::array& owned = ArrayAt(user, "Card");
  for (std::size_t i = 0; i < played.size(); ++i) {
    PlayedTurn& turn = played[i];
    const json::object* card = FindById(owned, turn.userCardId);
    const json::object* master = card != nullptr ? masters.Find("card", IntOf(*card, "masterId")) : nullptr;
    if (master == nullptr) continue;  // no card played
    // Without the test that the maximum is above 0, a stage with no maximum would count its gauge
    // of 0 as full.
    const bool colorful = gauge.colorfulCount >= 1 || (most > 0 && gauge.colorPoint == most);
    turn.colorful = colorful;
    if (colorful) {
      gauge.colorfulCount += 1;
      if (gauge.colorfulCount >= period) gauge = Gauge{};
      continue;
    }
    const std::int64_t rarity = IntOf(*master, "rarity");
    // Rarities 1, 2 and 3 read constants 36, 37 and 38; another rarity adds nothing.
    const std::int64_t base = rarity >= 1 && rarity <= 3 ? masters.ConstantInt(kColorPointConstant + rarity - 1) : 0;
    std::int64_t added = base;
    // The turn's partner, from the turn data the start decided.
    const json::object* kept = FindBy(turns, "number", static_cast<std::int64_t>(i) + 1);
    const std::int64_t partner = kept != nullptr ? IntOf(*kept, "partnerIndex") : 0;
    // A card that shares the partner's attribute earns the bonus: a base of 10 with a factor of
    // 1.25 gives 12.5, which becomes 13.
    if (partner >= 1 && IntOf(*master, "attribute") == IntOf(row, "charaAttribute" + std::to_string(partner))) {
      // Halves away from zero, of the single-precision product.
      added = std::llround(static_cast<double>(bonusFactor * static_cast<float>(base)));
    }
    gauge.colorPoint = std::min(most, gauge.colorPoint + added);
  }
  return gauge;
}

json::array KeptTurns(const json::object& running) {
  if (const json::value* kept = running.if_contains("Lesson"); kept != nullptr && kept->is_object()) {
    if (const json::value* list = kept->get_object().if_contains("Turn"); list != nullptr && list->is_array()) {
      return list->get_array();
    }
  }
  return {};
}

// The pointer leads into the player's state, so it holds only until the record is replaced or
// erased; it is null when no lesson is kept.
const json::object* Running(PlayerContext& context) {
  const json::value* running = context.player->state.if_contains(kRunningKey);
  return running != nullptr ? running->if_object() : nullptr;
}

bool SpendLessonPoints(const MasterTables& masters, PlayerContext& context, const json::object& stage) {
  return PointStock::Spend(masters, User(context), PointStock::Point::kLesson, IntOf(stage, "cost"),
                           context.serverTime);
}

void GrantPlay(const MasterTables& masters, const json::object& row, std::int64_t deckNo, const json::array& turns,
               const std::vector<PlayedTurn>& played, PlayerContext& context, json::object& answerUser,
               json::array& rewards) {
  json::object& user = User(context);
  std::vector<std::int64_t> cardIds;
  // The ids are copied out first because Grow is given the record to edit, and the card pointers
  // might not survive that. The experience goes to the whole deck, not just to the cards played.
  for (const json::object* card : DeckCards(user, deckNo)) cardIds.push_back(IntOf(*card, "id"));
  CardGrowth::Grow(masters, user, cardIds, IntOf(row, "experienceCard"), IntOf(row, "experienceChara"), answerUser);
  // The drops of each turn's played card, as the client shows them, from
  // the first drop set: on a skill turn (the card is of the partner's
  // member) its skill drops become jewels of the drop's rarity in the
  // card's attribute; on every turn its normal drops become jewels in the
  // turn partner's attribute, raised in a colourful turn.
  const std::int64_t colorfulBonus = masters.ConstantInt(kColorfulDropConstant);
  // The dropped item gives only the rarity, while the attribute comes from the caller. A quantity
  // of 1 with an extra of 2 grants 3 jewels, and a drop with no matching jewel is passed over.
  const auto grantJewels = [&](const json::array& drops, std::int64_t attribute, std::int64_t extra) {
    for (const json::value& drop : drops) {
      if (!drop.is_object()) continue;
      const json::object* item = masters.Find("item", IntOf(drop.get_object(), "itemId"));
      const std::int64_t jewel = item != nullptr ? JewelOf(masters, IntOf(*item, "rarity"), attribute) : 0;
      if (jewel == 0) continue;
      const Rewards::Reward reward{Rewards::kItem, jewel, IntOf(drop.get_object(), "quantity") + extra};
      Rewards::Grant(masters, context, reward, kLessonRewardReason, answerUser, rewards);
    }
  };
  for (const json::value& turnValue : turns) {
    const json::object* turn = turnValue.if_object();
    const std::int64_t number = turn != nullptr ? IntOf(*turn, "number") : 0;
    // Kept turns that were not played pay nothing: after 3 played turns of 5, numbers 4 and 5 are
    // passed over. The lower bound keeps number - 1 a valid index.
    if (number < 1 || static_cast<std::size_t>(number) > played.size()) continue;
    const PlayedTurn& mine = played[static_cast<std::size_t>(number - 1)];
    const std::string partner = std::to_string(IntOf(*turn, "partnerIndex"));
    // Looked up anew for each turn, as the grants of the turn before may have moved the record's
    // members.
    const json::object* card = FindById(ArrayAt(User(context), "Card"), mine.userCardId);
    const json::object* master = card != nullptr ? masters.Find("card", IntOf(*card, "masterId")) : nullptr;
    for (const json::value& choiceValue : ArrayOf(*turn, "choice")) {
      const json::object* choice = choiceValue.if_object();
      if (choice == nullptr || IntOf(*choice, "userCardId") != mine.userCardId) continue;
      const json::array& sets = ArrayOf(*choice, "dropItems");
      if (sets.empty() || !sets.front().is_object()) continue;
      const json::object& set = sets.front().get_object();
      const bool skillTurn = master != nullptr && IntOf(*master, "charaId") == IntOf(row, "charaId" + partner);
      if (skillTurn) grantJewels(ArrayOf(set, "skills"), IntOf(*master, "attribute"), 0);
      grantJewels(ArrayOf(set, "normals"), IntOf(row, "charaAttribute" + partner), mine.colorful ? colorfulBonus : 0);
    }
  }
  // The stage's own reward is granted once per play, after the drops, and also on a skip, which
  // brings no turns.
  Rewards::Grant(masters, context, Rewards::FromRow(row), kLessonRewardReason, answerUser, rewards);
  json::object& stored = User(context);
  Wallet::AddExperience(masters, stored, IntOf(row, "experienceUser"));
  // Read after the experience is added, so the answer carries the new total.
  answerUser["experience"] = stored["experience"];
}

}  // namespace Velmo::Server::LessonPlay
