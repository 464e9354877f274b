/*
 * Stores the player's choice of decks, costume and shown emblems, hands out another player's work
 * decks, and tells whether a name may be used. The handlers that save look through the whole post
 * before their first write, so a refused post leaves the player's choices as they were. Except for
 * the name check, which gives only a verdict, they answer with the "User" tables concerned.
 */
#include "server/handlers/setting_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// The longest nickname the registration accepts.
constexpr std::size_t kNickNameBytes = 30;
// Slots are the fields "userCardId1" to "userCardId12". The ownership check uses this count for
// lesson decks too.
constexpr int kWorkDeckSlots = 12;

// The posted decks of one kind replace the stored ones of the same number.
void KeepDecks(json::array& stored, const json::value& post, std::string_view key) {
  // Without a list under the key nothing is touched, so a post may carry only one kind of deck.
  const json::value* posted = post.is_object() ? post.get_object().if_contains(key) : nullptr;
  if (posted == nullptr || !posted->is_array()) return;
  for (const json::value& entry : posted->get_array()) {
    if (!entry.is_object()) continue;
    // A deck is replaced as a whole, not merged field by field, and stored decks whose number is
    // not posted stay. When a post names a number twice, the later entry wins.
    const std::int64_t deckNo = Int(entry.get_object(), "deckNo");
    json::object* same = FindBy(stored, "deckNo", deckNo);
    if (same != nullptr) {
      *same = entry.get_object();
    } else {
      stored.push_back(entry);
    }
  }
}

// A posted deck may hold only the player's own cards (0 is an empty slot).
bool HoldsOnlyOwnedCards(const json::value& post, const json::array& cards) {
  // What is skipped as malformed here is skipped by KeepDecks too. The two must stay in step, or a
  // deck could be stored without its cards being checked.
  if (!post.is_object()) return true;
  for (std::string_view kind : {"Work", "Lesson"}) {
    const json::value* posted = post.get_object().if_contains(kind);
    if (posted == nullptr || !posted->is_array()) continue;
    for (const json::value& entry : posted->get_array()) {
      if (!entry.is_object()) continue;
      for (int slot = 1; slot <= kWorkDeckSlots; ++slot) {
        const std::int64_t id = Int(entry.get_object(), "userCardId" + std::to_string(slot));
        if (id != 0 && FindBy(cards, "id", id) == nullptr) return false;
      }
    }
  }
  return true;
}

HandlerResult DeckSave(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  // Has to come before the first KeepDecks, which overwrites stored decks at once.
  if (!HoldsOnlyOwnedCards(post, ArrayAt(user, "Card"))) {
    return HandlerResult::Error(ResultCode::kShowMessage, "the card is not owned");
  }
  json::object& decks = ObjectAt(user, "Deck");
  KeepDecks(ArrayAt(decks, "Work"), post, "Work");
  KeepDecks(ArrayAt(decks, "Lesson"), post, "Lesson");
  // The answer holds all stored decks of both kinds, not just the posted ones.
  return HandlerResult::Ok(
      json::object{{"User", json::object{{"Deck", json::object{{"Work", ArrayAt(decks, "Work")},
                                                               {"Lesson", ArrayAt(decks, "Lesson")},
                                                               {"SpecialWork", json::array{}}}}}}});
}

// Another player's work decks with the cards in them.
HandlerResult DeckProfile(const json::value& post, PlayerContext& context) {
  // The player found is a local value that is not saved here, so filling in missing objects below
  // only serves the reading.
  std::optional<Player> other = context.players.Find(Text(post, "playerId"));
  if (!other) return HandlerResult::Error(ResultCode::kShowMessage, "no such player");
  json::value& stored = other->state["User"];
  if (!stored.is_object()) stored = json::object();
  json::object& user = stored.get_object();
  json::array& works = ArrayAt(ObjectAt(user, "Deck"), "Work");
  // A set, because one card can sit in several decks. The loop over the stored cards then sends
  // each of them once, and no card outside the work decks.
  std::set<std::int64_t> inDecks;
  for (const json::value& deck : works) {
    if (!deck.is_object()) continue;
    for (int slot = 1; slot <= kWorkDeckSlots; ++slot) {
      const std::int64_t id = Int(deck.get_object(), "userCardId" + std::to_string(slot));
      if (id > 0) inDecks.insert(id);
    }
  }
  json::array cards;
  for (const json::value& card : ArrayAt(user, "Card")) {
    if (card.is_object() && inDecks.count(Int(card.get_object(), "id")) > 0) cards.push_back(card);
  }
  return HandlerResult::Ok(
      json::object{{"User", json::object{{"Deck", json::object{{"Work", works}}}, {"Card", std::move(cards)}}}});
}

// Only an owned costume, or 0 for none, can be worn.
HandlerResult CostumeChange(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t costumeId = Int(post, "costumeId");
  // Costumes are looked up by master id, while emblem/save goes by the id of the owned row.
  if (costumeId != 0 && FindBy(ArrayAt(user, "Costume"), "masterId", costumeId) == nullptr) {
    return HandlerResult::Error(ResultCode::kShowMessage, "the costume is not owned");
  }
  user["costumeId"] = costumeId;
  return HandlerResult::Ok(json::object{{"User", json::object{{"costumeId", costumeId}}}});
}

// The posted owned emblems are shown, every other one is not.
HandlerResult EmblemSave(const json::value& post, PlayerContext& context) {
  json::array& emblems = ArrayAt(User(context), "Emblem");
  const std::vector<std::int64_t> shown = Ints(post, "userEmblemIds");
  // All ids are checked before the first flag changes; a single unknown one refuses the whole
  // post.
  for (std::int64_t id : shown) {
    if (FindById(emblems, id) == nullptr)
      return HandlerResult::Error(ResultCode::kShowMessage, "the emblem is not owned");
  }
  for (json::value& entry : emblems) {
    if (!entry.is_object()) continue;
    json::object& emblem = entry.get_object();
    // Every flag is written anew: with emblems 1, 2 and 3 owned, posting 2 shows only that one,
    // and an empty list hides all.
    emblem["isSet"] = std::find(shown.begin(), shown.end(), Int(emblem, "id")) != shown.end();
  }
  return HandlerResult::Ok(json::object{{"User", json::object{{"Emblem", emblems}}}});
}

// True when one of the names holds a refused word.
bool HoldsRefusedWord(const MasterTables& masters, std::initializer_list<std::string_view> names) {
  for (const json::object& row : masters.Rows("ngword")) {
    const json::value* word = row.if_contains("word");
    const json::string* text = word != nullptr ? word->if_string() : nullptr;
    // An empty word would be found in every name and refuse them all, so it is passed over.
    if (text == nullptr || text->empty()) continue;
    for (std::string_view name : names)
      if (name.find(std::string_view(*text)) != std::string_view::npos) return true;
  }
  return false;
}

HandlerResult CheckName(const MasterTables& masters, const json::value& post) {
  const std::string nickName = Text(post, "nickName");
  // The size is in bytes, not characters: ten UTF-8 characters of three bytes each fill the 30.
  // Only the nickname is measured.
  if (nickName.empty() || nickName.size() > kNickNameBytes) {
    return HandlerResult::Error(ResultCode::kShowMessage, "the name cannot be used");
  }
  const bool usable = !HoldsRefusedWord(masters, {nickName, Text(post, "lastName"), Text(post, "firstName")});
  // A refused word is no error: the request succeeds and carries false.
  return HandlerResult::Ok(json::object{{"ValidationCheck", usable}});
}

}  // namespace

void RegisterSettingHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("deck/save", DeckSave);
  registry.Register("deck/profile", DeckProfile);
  registry.Register("costume/change", CostumeChange);
  registry.Register("emblem/save", EmblemSave);
  // The lambda keeps a reference, so the master tables must live as long as the registry can call
  // it. It needs nothing from the player, and the endpoint is registered as open.
  registry.Register(
      "check/name", [&masters](const json::value& post, PlayerContext&) { return CheckName(masters, post); },
      EndpointAccess::Open());
}

}  // namespace Velmo::Server
