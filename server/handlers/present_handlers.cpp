/*
 * Lists the player's presents and pays them out, after first putting in the box what the running
 * reward schedules owe. A receipt selects the presents that are unreceived and in term, grants
 * each into the user's tables, and collects the changed rows for the answer. The box is worked on
 * as a copy and stored back at the end, while the grants go straight into the live record. Ids
 * that were asked for but not paid are reported back.
 */
#include "server/handlers/present_handlers.h"

#include "server/handlers/handler_json.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// The values are compared with the rewardTypeId of a present, so they must stay equal to the
// numbers in the master data.
enum RewardType : std::int64_t { kCurrency = 1, kCard = 2, kItem = 4, kTicket = 5, kCostume = 6, kEmblem = 14 };
constexpr std::int64_t kPresentReason = 1;

bool Waiting(const json::object& present) { return TextOf(present, "receivedAt").empty(); }

// A present past its term stays in the box unreceived ("YYYY-MM-DD
// HH:MM:SS" texts compare as times).
bool Receivable(const json::object& present, const std::string& now) {
  const std::string expiredAt = TextOf(present, "expiredAt");
  // The term ends at expiredAt itself: a present is no longer receivable when now equals it. An
  // empty expiredAt sets no term.
  return Waiting(present) && (expiredAt.empty() || now < expiredAt);
}

// The schedule rows already put into this player's box, beside the record.
constexpr std::string_view kDeliveredKey = "deliveredRewardSchedules";

HandlerResult List(const MasterTables& masters, bool received, PlayerContext& context) {
  DeliverScheduledPresents(masters, context);
  json::array out;
  for (const json::value& row : ArrayAt(User(context), "Present")) {
    const json::object* present = row.if_object();
    // Waiting presents pass when `received` is false and received ones when it is true. An expired
    // present that was not received therefore stays in the first list.
    if (present != nullptr && Waiting(*present) != received) out.push_back(*present);
  }
  return HandlerResult::Ok(json::object{{"User", json::object{{"Present", std::move(out)}}}});
}

// Puts the present's reward into the record and the changed row into the
// answer's table of that kind.
void Grant(json::object& user, const json::object& present, json::object& answer) {
  // The caller must mark the present received afterwards; nothing here stops a second grant of the
  // same one.
  const std::int64_t masterId = IntOf(present, "masterId");
  const std::int64_t number = IntOf(present, "rewardNumber");
  auto changed = [&](std::string_view table, const json::object& row) { ArrayAt(answer, table).push_back(row); };
  switch (IntOf(present, "rewardTypeId")) {
    case kCurrency: {
      json::array& currencies = ArrayAt(user, "Currency");
      json::object* held = FindBy(currencies, "masterId", masterId);
      if (held == nullptr) {
        // The new row starts at zero, so the addition below works the same for a first and a later
        // grant. Presents raise the free count and leave the paid one as it is.
        currencies.push_back(
            json::object{{"id", NextId(currencies, 1)}, {"masterId", masterId}, {"paid", 0}, {"free", 0}});
        held = &currencies.back().get_object();
      }
      (*held)["free"] = IntOf(*held, "free") + number;
      changed("Currency", *held);
      break;
    }
    case kItem: changed("Item", AddItem(user, masterId, number)); break;
    case kCard:
    case kTicket:
    case kCostume:
    case kEmblem: {
      const std::int64_t type = IntOf(present, "rewardTypeId");
      const std::string_view table = type == kCard      ? "Card"
                                     : type == kTicket  ? "Ticket"
                                     : type == kCostume ? "Costume"
                                                        : "Emblem";
      json::array& rows = ArrayAt(user, table);
      // Cards and tickets are held as one row per piece, so a number of 3 appends three rows with
      // their own ids. A number of 0 or less still gives one row.
      for (std::int64_t i = 0; i < std::max<std::int64_t>(number, 1); ++i) {
        json::object row{{"id", NextId(rows, 1)}};
        // Ticket rows carry the master id under another name than the other tables do.
        row[type == kTicket ? "ticketId" : "masterId"] = masterId;
        if (type == kTicket) row["expireAt"] = "";
        if (type == kEmblem) row["isSet"] = false;
        rows.push_back(row);
        changed(table, row);
        if (type == kCostume || type == kEmblem) break;  // one of each is owned
      }
      break;
    }
    default: break;
  }
}

// An item present that would push the held number past the item's cap is
// refused; an item without a cap row takes any number.
bool OverCap(const MasterTables& masters, json::object& user, const json::object& present) {
  if (IntOf(present, "rewardTypeId") != kItem) return false;
  const json::object* row = masters.Find("item", IntOf(present, "masterId"));
  const std::int64_t cap = row != nullptr ? IntOf(*row, "upperLimit") : 0;
  if (cap <= 0) return false;
  const json::object* held = FindBy(ArrayAt(user, "Item"), "itemId", IntOf(present, "masterId"));
  // Reaching the cap is allowed and passing it is not: with a cap of 99 and 95 held, a present of
  // 4 is accepted and one of 5 refused.
  return (held != nullptr ? IntOf(*held, "number") : 0) + IntOf(present, "rewardNumber") > cap;
}

// `asked` empty: every waiting present is asked for.
HandlerResult Receive(const MasterTables& masters, const std::function<bool(const json::object&)>& chosen,
                      std::vector<std::int64_t> asked, PlayerContext& context) {
  DeliverScheduledPresents(masters, context);
  json::object& user = User(context);
  // Filled before anything is paid, so that the ids left over at the end are the refused ones.
  // Expired presents are not put in here and so are not reported.
  if (asked.empty()) {
    for (const json::value& row : ArrayAt(user, "Present")) {
      const json::object* present = row.if_object();
      if (present != nullptr && Receivable(*present, context.serverTime) && chosen(*present)) {
        asked.push_back(IntOf(*present, "id"));
      }
    }
  }
  json::object answerUser;
  json::array rewards;
  // Copies first: granting edits other tables of the same record.
  json::array presents = ArrayAt(user, "Present");
  for (json::value& row : presents) {
    json::object* present = row.if_object();
    // Tests the selection again, since `asked` serves the report and does not steer this loop.
    if (present == nullptr || !Receivable(*present, context.serverTime) || !chosen(*present)) continue;

    // Runs after the earlier grants of this same call, so they count too: with a cap of 10, 4 held
    // and two presents of 4, the first brings 8 and the second, which would make 12, is refused.
    if (OverCap(masters, user, *present)) continue;  // stays in the box, reported not received
    Grant(user, *present, answerUser);
    (*present)["receivedAt"] = context.serverTime;
    // Copied into the answer after receivedAt is set, so the client sees the row as received.
    ArrayAt(answerUser, "Present").push_back(*present);
    std::erase(asked, IntOf(*present, "id"));
    rewards.push_back(json::object{{"type", IntOf(*present, "rewardTypeId")},
                                   {"masterId", IntOf(*present, "masterId")},
                                   {"number", IntOf(*present, "rewardNumber")},
                                   {"reasonId", kPresentReason},
                                   {"relationId", IntOf(*present, "eventId")},
                                   {"isPaid", false}});
  }
  // Until this line the receipt times exist only in the copy. Leaving the function earlier would
  // keep the grants and leave the presents open to be paid again. The whole table is replaced, so
  // a present added to the record during the loop would be lost.
  User(context)["Present"] = std::move(presents);
  json::array notReceived;
  for (std::int64_t id : asked) notReceived.push_back(id);
  return HandlerResult::Ok(json::object{
      {"User", std::move(answerUser)}, {"NotReceivedIds", std::move(notReceived)}, {"Reward", std::move(rewards)}});
}

}  // namespace

// Safe to repeat before every read of the box: the ids of handled schedule rows are kept in the
// player's state, outside the user record, and skipped the next time.
void DeliverScheduledPresents(const MasterTables& masters, PlayerContext& context) {
  const std::string& now = context.serverTime;
  // Looked up before the record is held: adding a key moves the members.
  ArrayAt(context.player->state, kDeliveredKey);
  json::object& user = User(context);
  ArrayAt(user, "Present");
  // Taken after User(context), which may itself add a key to the state. From here on no key is
  // added to the state, so both references hold.
  json::array& delivered = context.player->state.at(kDeliveredKey).get_array();
  for (const json::object& schedule : masters.Rows("reward/schedule")) {
    const std::int64_t id = IntOf(schedule, "id");
    const std::string startAt = TextOf(schedule, "startAt");
    const std::string endAt = TextOf(schedule, "endAt");
    // Both ends belong to the term, so a row is still delivered when now equals endAt. An empty
    // start or end leaves that side open.
    if ((!startAt.empty() && now < startAt) || (!endAt.empty() && now > endAt)) continue;
    if (std::find(delivered.begin(), delivered.end(), json::value(id)) != delivered.end()) continue;
    // Noted before the group is read, so a row whose group yields no present is also handled just
    // once.
    delivered.push_back(id);
    const std::int64_t group = IntOf(schedule, "rewardGroupId");
    for (const json::object& entry : masters.Rows("reward/group")) {
      // A group below 1 matches nothing; otherwise a schedule row with group 0 would collect the
      // entries whose groupId is 0 as well.
      if (group < 1 || IntOf(entry, "groupId") != group) continue;
      const json::object* reward = masters.Find("reward", IntOf(entry, "rewardId"));
      // A group entry whose reward is not in the master data is skipped, and the others of the
      // group are still delivered.
      if (reward == nullptr) continue;
      json::array& box = user.at("Present").get_array();
      box.push_back(json::object{{"id", NextId(box, 1)},
                                 {"reasonId", IntOf(schedule, "reasonId")},
                                 {"rewardTypeId", IntOf(*reward, "rewardTypeId")},
                                 {"masterId", IntOf(*reward, "masterId")},
                                 {"rewardNumber", IntOf(*reward, "quantity")},
                                 {"jsonMessage", ""},
                                 {"receivedAt", ""},
                                 {"expiredAt", ""},
                                 {"rewardAddedAt", now},
                                 {"eventId", 0}});
    }
  }
}

// The handlers hold `masters` by reference, so the tables must outlive the registry.
void RegisterPresentHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("present/list",
                    [&masters](const json::value&, PlayerContext& context) { return List(masters, false, context); });
  registry.Register("present/history",
                    [&masters](const json::value&, PlayerContext& context) { return List(masters, true, context); });
  registry.Register("present/receive/one", [&masters](const json::value& post, PlayerContext& context) {
    const std::int64_t id = Int(post, "id");
    // The id is both the filter and the asked list. If that present is unknown, already received,
    // expired or over its cap, the id comes back in NotReceivedIds.
    return Receive(
        masters, [id](const json::object& present) { return IntOf(present, "id") == id; }, {id}, context);
  });
  registry.Register("present/receive/all", [&masters](const json::value&, PlayerContext& context) {
    // The empty list makes Receive collect the receivable presents itself.
    return Receive(
        masters, [](const json::object&) { return true; }, {}, context);
  });
}

}  // namespace Velmo::Server
