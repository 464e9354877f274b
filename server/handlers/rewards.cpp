/*
 * Turns rows of the master tables into rewards, checks whether the player can take them, and
 * writes the granted ones into the player's record and the answer. RefusalOfAll joins equal
 * rewards and puts each one through Refusal, which looks at the record as it stands before any
 * grant. Grant repeats none of those refusals: it caps counts at their limits and leaves owned
 * things alone, so a request that takes a price has to ask first. Refusal and Grant switch over
 * the same kinds, and a new kind needs a branch in both.
 */
#include "server/handlers/rewards.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <string_view>

namespace Velmo::Server::Rewards {

using namespace HandlerJson;

namespace {

// A movie or voice reward names its member's table by two digits of its
// id written out ("1003001": the 3rd and 4th, member 3; a voice "1030001":
// the 2nd and 3rd) and the row by the digits after them, as the client
// names the reward.
struct MediaId {
  // Both stay 0 when the id cannot be split; callers take a charaId below 1 as "no such media".
  std::int64_t charaId = 0;
  std::int64_t rowId = 0;
};

// `charaDigit` counts from 0. MediaOf(1003001, 2) reads "03" and "001", so member 3, row 1;
// MediaOf(1030001, 1) reads "03" and "0001", again member 3, row 1.
MediaId MediaOf(std::int64_t masterId, std::size_t charaDigit) {
  const std::string text = std::to_string(masterId);
  // At least one digit must follow the two member digits: with `charaDigit` 2, "1003" is too short
  // and "10031" is enough. Turning away ids below 1 keeps a minus sign out of the digits that
  // stoll reads.
  if (masterId < 1 || text.size() <= charaDigit + 2) return {};
  MediaId id;
  id.charaId = std::stoll(text.substr(charaDigit, 2));
  id.rowId = std::stoll(text.substr(charaDigit + 2));
  return id;
}

MediaId MovieOf(std::int64_t masterId) { return MediaOf(masterId, 2); }
MediaId VoiceOf(std::int64_t masterId) { return MediaOf(masterId, 1); }

std::string Numbered(std::string_view table, std::int64_t index) {
  return std::string(table) + "/" + std::to_string(index);
}

// The member of a member story or card story: the numbered table that
// holds the story's id; 0 when none does.
std::int64_t TableHolding(const MasterTables& masters, std::string_view table, std::int64_t id) {
  // Members are tried in the order of the "chara" table and the first hit wins, so a story id has
  // to be unique across the numbered tables.
  for (const json::object& chara : masters.Rows("chara")) {
    const std::int64_t charaId = IntOf(chara, "id");
    if (masters.Find(Numbered(table, charaId), id) != nullptr) return charaId;
  }
  return 0;
}

// The member of a card story: its card's member.
std::int64_t CardStoryChara(const MasterTables& masters, std::int64_t storyId) {
  for (const json::object& chara : masters.Rows("chara")) {
    if (const json::object* story = masters.Find(Numbered("memory/story/card", IntOf(chara, "id")), storyId)) {
      const json::object* card = masters.Find("card", IntOf(*story, "cardId"));
      // The card's own member wins over the number of the table the story was found in; that
      // number serves only when the card row is missing.
      return card != nullptr ? IntOf(*card, "charaId") : IntOf(chara, "id");
    }
  }
  return 0;
}

json::object& MemoryOf(PlayerContext& context) { return ObjectAt(User(context), "Memory"); }
json::object& StoryOf(PlayerContext& context) { return ObjectAt(MemoryOf(context), "Story"); }

json::object& MediaRow(PlayerContext& context, std::string_view table, std::int64_t charaId) {
  // The unlocked and read ids are bit masks in one integer, tested with HasBit and set with
  // WithBit by the row number from MediaOf, not by the whole master id.
  return RowOfChara(ArrayAt(MemoryOf(context), table), charaId,
                    json::object{{"groupNo", 0}, {"unlockedMasterIds", 0}, {"readMasterIds", 0}});
}

// The main story belongs to no member, so its list is used as a single row at the front.
json::object& MainStoryRow(PlayerContext& context) {
  json::array& rows = ArrayAt(StoryOf(context), "Main");
  // A front element that is not an object empties the whole list, so that get_object below cannot
  // throw.
  if (rows.empty() || !rows.front().is_object()) {
    rows.clear();
    rows.push_back(
        json::object{{"id", 1}, {"unlockedMasterId", 0}, {"maleReadMasterId", 0}, {"femaleReadMasterId", 0}});
  }
  return rows.front().get_object();
}

// Member stories keep only the highest unlocked id, unlike the mask of the card stories: with 5
// stored, every lower id counts as unlocked too.
json::object& CharaStoryRow(PlayerContext& context, std::int64_t charaId) {
  const std::int64_t gender = IntOf(User(context), "gender");
  return RowOfChara(ArrayAt(StoryOf(context), "Chara"), charaId,
                    json::object{{"unlockedMasterId", 0}, {"readMasterId", 0}, {"gender", gender}});
}

// Card stories are kept as a mask, since unlocking one says nothing about the ones before it.
json::object& CardStoryRow(PlayerContext& context, std::int64_t charaId) {
  return RowOfChara(
      ArrayAt(StoryOf(context), "Card"), charaId,
      json::object{{"groupNo", 0}, {"unlockedMasterIds", 0}, {"maleReadMasterIds", 0}, {"femaleReadMasterIds", 0}});
}

// The changed memory row in the answer's memory tables.
void AnswerMemory(json::object& answerUser, std::string_view table, const json::object& row) {
  // One request can change the same member's row several times, so the row goes in through
  // UpsertById and not through push_back.
  UpsertById(ArrayAt(ObjectAt(answerUser, "Memory"), table), row);
}
void AnswerStory(json::object& answerUser, std::string_view table, const json::object& row) {
  UpsertById(ArrayAt(ObjectPath(answerUser, {"Memory", "Story"}), table), row);
}

void AnswerRow(json::object& answerUser, std::string_view table, const json::object& row) {
  UpsertById(ArrayAt(answerUser, table), row);
}

// "Card" is the list of owned cards; the lower-case "card" of the same user object is the number
// of places in the card box. Mixing up the two keys breaks the box check.
std::int64_t OwnedCards(json::object& user) { return static_cast<std::int64_t>(ArrayAt(user, "Card").size()); }

const json::object* PointRow(const MasterTables& masters, std::int64_t pointId) {
  return masters.Find("point", pointId);
}

// Any type other than "Lesson" counts as activity points. Grant keeps lesson points in "lpStock"
// and activity points in "apStock".
PointStock::Point PointKind(const json::object& row) {
  return TextOf(row, "type") == "Lesson" ? PointStock::Point::kLesson : PointStock::Point::kActivity;
}

// The item row of an event item and the module it is kept in.
const json::object* EventItemRow(const MasterTables& masters, const EventRows::EventOf& event, std::int64_t itemId) {
  // Callers look at `event.row` first and come here only when the event exists.
  return event.Find(masters, "item", itemId);
}

// Read without making the module: a check must not move the members of
// the record its caller holds.
std::int64_t EventItemHeld(const PlayerContext& context, const EventRows::EventOf& event, std::int64_t itemId) {
  const json::object* at = &context.player->state;
  for (std::string_view key :
       {std::string_view("Event"), std::string_view(event.moduleKey), std::string_view("User")}) {
    const json::value* member = at->if_contains(key);
    at = member != nullptr ? member->if_object() : nullptr;
    // A missing or malformed step on the way means the player holds none of the item, so a player
    // without this event's module gets 0, not an error.
    if (at == nullptr) return 0;
  }
  const json::value* items = at->if_contains("Item");
  const json::object* held =
      items != nullptr && items->is_array() ? FindBy(items->get_array(), "itemId", itemId) : nullptr;
  return held != nullptr ? IntOf(*held, "number") : 0;
}

// A limit of 0 or less means no limit. Reaching the limit is allowed: with limit 99 and 95 held, 4
// more pass and 5 do not.
bool PastLimit(const json::object& row, std::int64_t held, std::int64_t added) {
  const std::int64_t limit = IntOf(row, "upperLimit");
  return limit > 0 && held + added > limit;
}

}  // namespace

// Only the type and quantity columns differ between callers; "masterId" and "eventManagerId" are
// fixed names.
Reward FromRow(const json::object& row, std::string_view typeColumn, std::string_view quantityColumn) {
  return Reward{IntOf(row, typeColumn), IntOf(row, "masterId"), IntOf(row, quantityColumn),
                IntOf(row, "eventManagerId")};
}

std::optional<Reward> RewardRow(const MasterTables& masters, std::int64_t rewardId) {
  const json::object* row = masters.Find("reward", rewardId);
  if (row == nullptr) return std::nullopt;
  return FromRow(*row);
}

std::vector<Reward> GroupRewards(const MasterTables& masters, std::int64_t groupId) {
  std::vector<Reward> list;
  if (groupId < 1) return list;
  for (const json::object& entry : masters.Rows("reward/group")) {
    if (IntOf(entry, "groupId") != groupId) continue;
    // The empty reward keeps its place in the list so that Refusal turns the group down in its
    // default branch. Skipping the row would let a group pass that pays less than its table lists.
    list.push_back(RewardRow(masters, IntOf(entry, "rewardId")).value_or(Reward{}));
  }
  return list;
}

// Tests only the one reward; what else the same request grants is known here through `cardsBefore`
// alone. The returned text is the message for the player.
std::optional<std::string> Refusal(const MasterTables& masters, PlayerContext& context, const Reward& reward,
                                   std::int64_t cardsBefore) {
  json::object& user = User(context);
  const std::int64_t id = reward.masterId;
  const auto missing = [&](const char* what) { return std::string("no such ") + what + " " + std::to_string(id); };
  // Tested ahead of the kinds, because a negative count would slip under every upper limit below.
  // A quantity of 0 passes.
  if (reward.quantity < 0) return std::string("a negative reward");
  switch (reward.type) {
    case kCurrency:
      if (masters.Find("currency", id) == nullptr) return missing("currency");
      return std::nullopt;
    case kCard:
      if (masters.Find("card", id) == nullptr) return missing("card");
      // With 98 cards owned, 1 granted before and 100 places, 1 more card fits exactly and 2 are
      // refused.
      if (OwnedCards(user) + cardsBefore + reward.quantity > IntOf(user, "card"))
        return std::string("the card box is full");
      return std::nullopt;
    case kPoint: {
      const json::object* point = PointRow(masters, id);
      if (point == nullptr) return missing("point");
      // The limit is held against the points at the server time, which Current works out, and not
      // against the bare stock field.
      const std::int64_t now = PointStock::Current(masters, user, PointKind(*point), context.serverTime);
      if (PastLimit(*point, now, reward.quantity)) return std::string("the points would pass their upper limit");
      return std::nullopt;
    }
    case kItem: {
      const json::object* item = masters.Find("item", id);
      if (item == nullptr) return missing("item");
      const json::object* held = FindBy(ArrayAt(user, "Item"), "itemId", id);
      // A player without a row for the item holds 0 of it.
      if (PastLimit(*item, held != nullptr ? IntOf(*held, "number") : 0, reward.quantity)) {
        return std::string("the item would pass its upper limit");
      }
      return std::nullopt;
    }
    case kTicket:
      if (masters.Find("ticket", id) == nullptr) return missing("ticket");
      return std::nullopt;
    case kCostume:
      if (masters.Find("costume", id) == nullptr) return missing("costume");
      if (FindBy(ArrayAt(user, "Costume"), "masterId", id) != nullptr) return std::string("the costume is owned");
      return std::nullopt;
    case kMovie:
    // Movies and voices differ only in the digits that name the member and in the tables; the
    // check is the same.
    case kVoice: {
      const bool movie = reward.type == kMovie;
      const MediaId media = movie ? MovieOf(id) : VoiceOf(id);
      const std::string table = movie ? "memory/movie" : "memory/voice";
      // The member is tested first: an id that could not be split would otherwise look for a table
      // numbered 0.
      if (media.charaId < 1 || masters.Find(Numbered(table, media.charaId), media.rowId) == nullptr) {
        return missing(movie ? "movie" : "voice");
      }
      const json::object* held =
          FindBy(ArrayAt(MemoryOf(context), movie ? "Movie" : "Voice"), "charaId", media.charaId);
      if (held != nullptr && HasBit(IntOf(*held, "unlockedMasterIds"), media.rowId)) {
        return std::string("already unlocked");
      }
      return std::nullopt;
    }
    case kInventory: {
      const json::object* inventory = masters.Find("inventory", id);
      if (inventory == nullptr) return missing("inventory");
      // What grows here is the number of places, so the limit applies to "card" plus the quantity;
      // the cards owned play no part.
      if (PastLimit(*inventory, IntOf(user, "card"), reward.quantity))
        return std::string("the card box is at its limit");
      return std::nullopt;
    }
    case kStoryMain:
      if (masters.Find("memory/story/main", id) == nullptr) return missing("main story");
      // MainStoryRow lays down a row with 0 when there is none, so a first unlock compares with 0.
      // With 5 stored, story 3 is refused as already unlocked and story 6 passes.
      if (IntOf(MainStoryRow(context), "unlockedMasterId") >= id) return std::string("already unlocked");
      return std::nullopt;
    case kStoryChara: {
      const std::int64_t charaId = TableHolding(masters, "memory/story/chara", id);
      if (charaId == 0) return missing("member story");
      const json::object* held = FindBy(ArrayAt(StoryOf(context), "Chara"), "charaId", charaId);
      if (held != nullptr && IntOf(*held, "unlockedMasterId") >= id) return std::string("already unlocked");
      return std::nullopt;
    }
    case kStoryCard: {
      const std::int64_t charaId = CardStoryChara(masters, id);
      if (charaId == 0) return missing("card story");
      const json::object* held = FindBy(ArrayAt(StoryOf(context), "Card"), "charaId", charaId);
      if (held != nullptr && HasBit(IntOf(*held, "unlockedMasterIds"), id)) return std::string("already unlocked");
      return std::nullopt;
    }
    case kEventItem: {
      const EventRows::EventOf event(masters, reward.eventId);
      // An unknown event and an unknown item give the same message, which names the item's id.
      const json::object* item = event.row != nullptr ? EventItemRow(masters, event, id) : nullptr;
      if (item == nullptr) return std::string("no such event item ") + std::to_string(id);
      if (PastLimit(*item, EventItemHeld(context, event, id), reward.quantity)) {
        return std::string("the event item would pass its upper limit");
      }
      return std::nullopt;
    }
    case kEmblem:
      if (masters.Find("emblem", id) == nullptr) return missing("emblem");
      if (FindBy(ArrayAt(user, "Emblem"), "masterId", id) != nullptr) return std::string("the emblem is owned");
      return std::nullopt;
    // The empty reward that GroupRewards puts in for a missing row has type 0 and ends here.
    default: return std::string("no reward of kind ") + std::to_string(reward.type);
  }
}

std::optional<std::string> RefusalOfAll(const MasterTables& masters, PlayerContext& context,
                                        const std::vector<Reward>& rewards) {
  // Two rewards of one thing are checked as one: counts add up, and what
  // can be owned once cannot come twice.
  std::vector<Reward> merged;
  for (const Reward& reward : rewards) {
    // The event is part of the key, so the same item id in two events stays two rewards. Example
    // for an item with limit 99 and 95 held: two rewards of 3 would each pass alone (98), but
    // joined they are 6, make 101 and are refused.
    const auto same = std::find_if(merged.begin(), merged.end(), [&](const Reward& r) {
      return r.type == reward.type && r.masterId == reward.masterId && r.eventId == reward.eventId;
    });
    if (same == merged.end()) {
      merged.push_back(reward);
      continue;
    }
    // A new kind that is counted must be listed here, or a list that names it twice is refused.
    switch (reward.type) {
      case kCurrency:
      case kCard:
      case kPoint:
      case kItem:
      case kTicket:
      case kInventory:
      case kEventItem: same->quantity += reward.quantity; break;
      default: return std::string("the same reward twice");
    }
  }
  // Cards with different ids stay apart in `merged` but share one box, so the count runs along.
  // With 2 places left, one card of the first id passes, and then two of the second are refused.
  // Box room granted by the same list does not help, because the check reads the stored number of
  // places.
  std::int64_t cards = 0;
  for (const Reward& reward : merged) {
    if (std::optional<std::string> why = Refusal(masters, context, reward, cards)) return why;
    if (reward.type == kCard) cards += reward.quantity;
  }
  return std::nullopt;
}

// Reports no failure: a reward that cannot be applied changes nothing in the record, yet its row
// is still appended to `rewards`.
void Grant(const MasterTables& masters, PlayerContext& context, const Reward& reward, std::int64_t reasonId,
           json::object& answerUser, json::array& rewards) {
  const std::int64_t id = reward.masterId;
  // With no negative quantity the loops below simply do not run, and std::clamp gets a lower bound
  // that is not above its upper one, which it requires.
  const std::int64_t quantity = std::max<std::int64_t>(0, reward.quantity);
  // Stays 0 for all kinds but event items, where it becomes the event's id.
  std::int64_t relationId = 0;
  switch (reward.type) {
    case kCurrency:
      for (const json::value& row : GrantFreeCurrency(User(context), id, quantity)) {
        AnswerRow(answerUser, "Currency", row.get_object());
      }
      break;
    case kCard:
      // Adds one card at a time without looking at the box; AddCard is handed `answerUser` to fill
      // in as well.
      for (std::int64_t i = 0; i < quantity; ++i) Wallet::AddCard(User(context), id, answerUser);
      break;
    case kPoint:
      if (const json::object* point = PointRow(masters, id)) {
        json::object& user = User(context);
        const bool lesson = PointKind(*point) == PointStock::Point::kLesson;
        const char* stock = lesson ? "lpStock" : "apStock";
        std::int64_t added = quantity;
        const std::int64_t limit = IntOf(*point, "upperLimit");
        if (limit > 0) {
          const std::int64_t now = PointStock::Current(masters, user, PointKind(*point), context.serverTime);
          // With limit 100, 90 points now and a quantity of 30, 10 are added. With 120 now the
          // difference is -20 and the clamp gives 0, so a stock above its limit is never cut down.
          added = std::clamp<std::int64_t>(limit - now, 0, quantity);
        }
        // The addition goes onto the stored field; the figure from Current only decides how much
        // may be added.
        user[stock] = IntOf(user, stock) + added;
        answerUser[stock] = user[stock];
      }
      break;
    case kItem: {
      json::object& user = User(context);
      std::int64_t added = quantity;
      if (const json::object* item = masters.Find("item", id); item != nullptr && IntOf(*item, "upperLimit") > 0) {
        const json::object* held = FindBy(ArrayAt(user, "Item"), "itemId", id);
        // The same cap as for points. An item without a master row or without a limit is added in
        // full.
        added = std::clamp<std::int64_t>(IntOf(*item, "upperLimit") - (held != nullptr ? IntOf(*held, "number") : 0), 0,
                                         quantity);
      }
      // Runs even when `added` is 0, so the answer still carries the row of an item that is at its
      // limit.
      AnswerRow(answerUser, "Item", AddItem(user, id, added));
      break;
    }
    case kTicket: {
      json::array& tickets = ArrayAt(User(context), "Ticket");
      // Each ticket is a row of its own. NextId is asked anew in every pass, after the previous
      // ticket is in the list, so the ids differ.
      for (std::int64_t i = 0; i < quantity; ++i) {
        json::object ticket{{"id", NextId(tickets, 1)}, {"ticketId", id}, {"expireAt", ""}};
        // The record takes a copy first and the answer gets the moved object after it; the other
        // way round the record would store an emptied one.
        tickets.push_back(ticket);
        ArrayAt(answerUser, "Ticket").push_back(std::move(ticket));
      }
      break;
    }
    case kCostume: {
      json::array& costumes = ArrayAt(User(context), "Costume");
      // An owned costume is left as it is and not sent again.
      if (FindBy(costumes, "masterId", id) == nullptr) {
        json::object costume{{"id", NextId(costumes, 1)}, {"masterId", id}};
        costumes.push_back(costume);
        ArrayAt(answerUser, "Costume").push_back(std::move(costume));
      }
      break;
    }
    case kMovie:
    case kVoice: {
      const bool movie = reward.type == kMovie;
      const MediaId media = movie ? MovieOf(id) : VoiceOf(id);
      // Leaves only the switch, so the reward's row is still appended below.
      if (media.charaId < 1) break;
      const char* table = movie ? "Movie" : "Voice";
      json::object& row = MediaRow(context, table, media.charaId);
      row["unlockedMasterIds"] = WithBit(IntOf(row, "unlockedMasterIds"), media.rowId);
      AnswerMemory(answerUser, table, row);
      break;
    }
    case kInventory: {
      json::object& user = User(context);
      std::int64_t capacity = IntOf(user, "card") + quantity;
      if (const json::object* inventory = masters.Find("inventory", id);
          inventory != nullptr && IntOf(*inventory, "upperLimit") > 0) {
        // The limit stops the growth but never takes places away. With 95 places, 10 more and
        // limit 100 the result is 100; with 120 places already there, the inner max keeps 120.
        capacity = std::min(capacity, std::max(IntOf(user, "card"), IntOf(*inventory, "upperLimit")));
      }
      user["card"] = capacity;
      answerUser["card"] = capacity;
      break;
    }
    case kStoryMain: {
      json::object& row = MainStoryRow(context);
      // The max keeps a late reward for an earlier story from locking later ones again: 3 granted
      // after 5 leaves 5.
      row["unlockedMasterId"] = std::max(IntOf(row, "unlockedMasterId"), id);
      AnswerStory(answerUser, "Main", row);
      break;
    }
    case kStoryChara: {
      const std::int64_t charaId = TableHolding(masters, "memory/story/chara", id);
      if (charaId == 0) break;
      json::object& row = CharaStoryRow(context, charaId);
      row["unlockedMasterId"] = std::max(IntOf(row, "unlockedMasterId"), id);
      AnswerStory(answerUser, "Chara", row);
      break;
    }
    case kStoryCard: {
      const std::int64_t charaId = CardStoryChara(masters, id);
      if (charaId == 0) break;
      json::object& row = CardStoryRow(context, charaId);
      row["unlockedMasterIds"] = WithBit(IntOf(row, "unlockedMasterIds"), id);
      AnswerStory(answerUser, "Card", row);
      break;
    }
    case kEventItem: {
      const EventRows::EventOf event(masters, reward.eventId);
      if (event.row == nullptr) break;
      relationId = event.id();
      std::int64_t added = quantity;
      if (const json::object* item = EventItemRow(masters, event, id);
          item != nullptr && IntOf(*item, "upperLimit") > 0) {
        // The count held is read before ModuleOf is called below, so the cap comes from the record
        // as it was.
        added = std::clamp<std::int64_t>(IntOf(*item, "upperLimit") - EventItemHeld(context, event, id), 0, quantity);
      }
      // Only the record changes here: unlike the other kinds, an event item puts nothing into
      // `answerUser`.
      json::array& items = ArrayAt(ObjectAt(EventRows::ModuleOf(context, event), "User"), "Item");
      json::object* owned = FindBy(items, "itemId", id);
      if (owned == nullptr) {
        // Starts at 0 so that new and known items share the addition below. The pointer is taken
        // after push_back, which may move the elements of the array.
        items.push_back(json::object{{"id", NextId(items, 1)}, {"itemId", id}, {"number", 0}});
        owned = &items.back().get_object();
      }
      (*owned)["number"] = IntOf(*owned, "number") + added;
      break;
    }
    case kEmblem: {
      json::array& emblems = ArrayAt(User(context), "Emblem");
      if (FindBy(emblems, "masterId", id) == nullptr) {
        // A new emblem is not shown until the player picks it with emblem/save.
        json::object emblem{{"id", NextId(emblems, 1)}, {"masterId", id}, {"isSet", false}};
        emblems.push_back(emblem);
        ArrayAt(answerUser, "Emblem").push_back(std::move(emblem));
      }
      break;
    }
    default: break;
  }
  // "number" is the quantity asked for, also where a cap let less into the record.
  rewards.push_back(json::object{{"type", reward.type},
                                 {"masterId", id},
                                 {"number", quantity},
                                 {"reasonId", reasonId},
                                 {"relationId", relationId},
                                 {"isPaid", false}});
}

// Each grant sees the record as the one before left it, so two rewards of one item are capped
// together: with 4 places up to the limit, 3 and 3 add 3 and then 1.
void GrantAll(const MasterTables& masters, PlayerContext& context, const std::vector<Reward>& list,
              std::int64_t reasonId, json::object& answerUser, json::array& rewards) {
  for (const Reward& reward : list) Grant(masters, context, reward, reasonId, answerUser, rewards);
}

HandlerResult Refused(const std::string& why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

}  // namespace Velmo::Server::Rewards
