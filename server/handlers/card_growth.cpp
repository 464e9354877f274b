/*
 * Raises played cards and their characters, and works out two limits on raising a card: the
 * experience at its level cap and the limit breaks gained by spending duplicates. TeamCards yields
 * owned ids in the form Grow takes, and Grow reaches the character rows through CharaRecord. Grow
 * writes to the stored rows directly, while CapExperience and ExceedBySpending only judge and
 * leave the change to the card to their caller.
 */
#include "server/handlers/card_growth.h"

#include "server/handlers/wallet.h"

#include <algorithm>
#include <string>

namespace Velmo::Server::CardGrowth {

using namespace HandlerJson;

std::vector<std::int64_t> TeamCards(json::object& user, std::string_view deckKind, std::int64_t deckNo, int slots) {
  std::vector<std::int64_t> ids;
  const json::object* deck = FindBy(ArrayAt(ObjectAt(user, "Deck"), deckKind), "deckNo", deckNo);
  if (deck == nullptr) return ids;
  json::array& owned = ArrayAt(user, "Card");
  for (int i = 1; i <= slots; ++i) {
    const std::int64_t id = IntOf(*deck, "userCardId" + std::to_string(i));
    // A position in the result is not a slot number, because skipped slots close up: slots holding
    // 12, 0 and 40 give 12, 40 when both cards are owned.
    if (id > 0 && FindById(owned, id) != nullptr) ids.push_back(id);
  }
  return ids;
}

json::object& CharaRecord(json::object& user, std::int64_t charaId) {
  json::array& charas = ArrayAt(user, "Chara");
  if (json::object* chara = FindBy(charas, "masterId", charaId)) return *chara;
  // The returned reference points into the Chara array, so it holds only until the next row is
  // added there.
  return UpsertById(
      charas, json::object{
                  {"id", NextId(charas)}, {"masterId", charaId}, {"experience", 0}, {"gender", IntOf(user, "gender")}});
}

void Grow(const MasterTables& masters, json::object& user, const std::vector<std::int64_t>& cardIds,
          std::int64_t cardExperience, std::int64_t charaExperience, json::object& answerUser) {
  // Made before rows are held: adding a table to the record moves its members.
  ArrayAt(user, "Card");
  ArrayAt(user, "Chara");
  for (std::int64_t id : cardIds) {
    json::object* card = FindById(user.at("Card").get_array(), id);
    if (card == nullptr) continue;
    (*card)["experience"] = IntOf(*card, "experience") + cardExperience;
    Wallet::Answer(answerUser, "Card", *card);
    const json::object* master = masters.Find("card", IntOf(*card, "masterId"));
    const std::int64_t charaId = master != nullptr ? IntOf(*master, "charaId") : 0;
    // A card without a master row keeps the experience just added; only the character's share is
    // skipped.
    if (charaId < 1) continue;
    // Looked up afresh for each card, since a new row may move the others. Two cards of one
    // character both count: with charaExperience 10 it gains 20.
    json::object& chara = CharaRecord(user, charaId);
    chara["experience"] = IntOf(chara, "experience") + charaExperience;
    Wallet::Answer(answerUser, "Chara", chara);
  }
}

namespace {

// These are ids to look up through ConstantInt, not the limits themselves.
constexpr std::int64_t kMaxTalentConstant = 3;
constexpr std::int64_t kExceedAddLevelConstant = 29;

std::int64_t ConstantOf(const MasterTables& masters, std::int64_t id) { return masters.ConstantInt(id); }

bool InAnyTeam(json::object& user, std::int64_t cardId) {
  for (const auto& kind : ObjectAt(user, "Deck")) {
    if (!kind.value().is_array()) continue;
    for (const json::value& deck : kind.value().get_array()) {
      if (!deck.is_object()) continue;
      for (const auto& field : deck.get_object()) {
        // Matching by key prefix covers decks with any number of slots. The type test must stay
        // ahead of get_int64.
        if (field.key().starts_with("userCardId") && field.value().is_int64() && field.value().get_int64() == cardId) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

std::optional<std::int64_t> CapExperience(const MasterTables& masters, const json::object& card) {
  const json::object* master = masters.Find("card", IntOf(card, "masterId"));
  const json::object* rarity = master != nullptr ? masters.Find("card/rarity", IntOf(*master, "rarity")) : nullptr;
  if (rarity == nullptr) return std::nullopt;
  // If the constants were 4 breaks and 5 levels, a card at exceed 1 with maxLevel 60 would miss 3
  // and be capped at 60 - 15 = 45. The floor of 0 keeps the cap from rising above maxLevel.
  const std::int64_t missing =
      std::max<std::int64_t>(0, ConstantOf(masters, kMaxTalentConstant) - IntOf(card, "exceed"));
  const std::int64_t cap = IntOf(*rarity, "maxLevel") - ConstantOf(masters, kExceedAddLevelConstant) * missing;
  const json::object* level = masters.Find("card/level", cap);
  if (level == nullptr) return std::nullopt;
  return IntOf(*level, "totalExperience");
}

ExceedByCards ExceedBySpending(const MasterTables& masters, json::object& user, const json::object& target,
                               const std::vector<std::int64_t>& spent) {
  ExceedByCards result{IntOf(target, "exceed"), {}};
  const auto refuse = [&result](std::string reason) {
    result.refusal = std::move(reason);
    return result;
  };
  if (spent.empty()) return refuse("no card to spend");
  const std::int64_t targetId = IntOf(target, "id");
  const std::int64_t favourites[] = {IntOf(user, "mypageFavoriteUserCardId"), IntOf(user, "profileFavoriteUserCardId")};
  json::array& owned = ArrayAt(user, "Card");
  std::vector<std::int64_t> seen;
  for (std::int64_t id : spent) {
    if (id == targetId) return refuse("a card cannot spend itself");
    // Each id adds to the count below but can be removed only once, so a repeat would be counted
    // twice.
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) return refuse("a card is named twice");
    seen.push_back(id);
    const json::object* card = FindById(owned, id);
    if (card == nullptr) return refuse("the card is not owned");
    if (IntOf(*card, "masterId") != IntOf(target, "masterId")) return refuse("only a duplicate card can be spent");
    if (IntOf(*card, "flagProtection") != 0 || id == favourites[0] || id == favourites[1]) {
      return refuse("a locked card cannot be spent");
    }
    if (InAnyTeam(user, id)) return refuse("a card in a team cannot be spent");
    // A target at 1 that spends cards at 0 and 1 reaches 1 + 1 + 2 = 4.
    result.exceed += IntOf(*card, "exceed") + 1;
  }
  const std::int64_t most = ConstantOf(masters, kMaxTalentConstant);
  // Going over the maximum refuses the whole request rather than trimming the count. A maximum of
  // 0 or less sets no limit.
  if (most > 0 && result.exceed > most) return refuse("no more limit breaks");
  return result;
}

}  // namespace Velmo::Server::CardGrowth
