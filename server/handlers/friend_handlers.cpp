/*
 * Answers the friend endpoints: finding players, requesting, accepting and ending friendships, and
 * trading daily gifts that pay friend points. A friendship is kept as two rows, one in each
 * player's own state, so a request, an accept or a removal changes both sides. The calling player
 * is changed in place through the context, while the other player is fetched by value, changed and
 * put back, and a change made after the put would be lost. Gifts go through two more state
 * entries: a count waiting for the receiver to collect, and a dated history from which the
 * activity list is built.
 */
#include "server/handlers/friend_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <optional>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// State keys beside the record.
constexpr std::string_view kFriendsKey = "Friends";
// Holds a number of gifts, not of points; the points are worked out only when the gifts are
// received.
constexpr std::string_view kWaitingGiftsKey = "friendGiftsWaiting";
// An array of entries with a date, a side ("sends" or "receives") and the other player's id. A
// gift adds one entry to each of the two players.
constexpr std::string_view kGiftHistoryKey = "friendGiftHistory";

// The statuses are seen from the row's owner: a request is 1 on the asking player's row and 2 on
// the asked player's row, and accepting it sets both to 3.
constexpr std::int64_t kSent = 1;
constexpr std::int64_t kReceived = 2;
constexpr std::int64_t kFriends = 3;
// Friend points: an item of the player's, this much per gift.
constexpr std::int64_t kFriendPointItemId = 2;
// Paid on both sides of a gift: to the sender at once, to the receiver on collecting it.
constexpr std::int64_t kPointsPerGift = 10;
constexpr std::size_t kRecommendations = 10;

json::array& Rows(Player& player) { return ArrayAt(player.state, kFriendsKey); }

// Finds the row whatever its status, so a pending request counts as well as a friendship. The
// pointer leads into the player's array and must not be used after a row is added or removed.
json::object* RowFor(Player& player, const std::string& other) {
  for (json::value& row : Rows(player)) {
    json::object* r = row.if_object();
    if (r != nullptr && TextOf(*r, "targetPlayerId") == other) return r;
  }
  return nullptr;
}

// Changes the held row in place, so that it keeps its id and gift stamp and a pair never gains a
// second row here. The time of friendship is stamped only with the friends status.
void SetRow(Player& player, const std::string& other, std::int64_t status, const std::string& now) {
  if (json::object* held = RowFor(player, other)) {
    (*held)["status"] = status;
    if (status == kFriends) (*held)["establishedAt"] = now;
    return;
  }
  json::array& rows = Rows(player);
  rows.push_back(json::object{{"id", NextId(rows, 1)},
                              {"targetPlayerId", other},
                              {"status", status},
                              {"sentGiftAt", ""},
                              {"establishedAt", status == kFriends ? now : ""}});
}

// Removes the row with the other player; its id, or none.
std::optional<std::int64_t> RemoveRow(Player& player, const std::string& other) {
  json::object* row = RowFor(player, other);
  if (row == nullptr) return std::nullopt;
  // The id is read before the erase, which leaves the row pointer invalid.
  const std::int64_t id = IntOf(*row, "id");
  json::array& rows = Rows(player);
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](const json::value& r) { return r.is_object() && IntOf(r.get_object(), "id") == id; }),
             rows.end());
  return id;
}

// Ids without a stored player are left out, so the answer can be shorter than the list. Each
// player is a local copy that is not put back.
json::array ProfilesOf(PlayerContext& context, const std::vector<std::string>& ids) {
  json::array out;
  for (const std::string& id : ids) {
    if (std::optional<Player> player = context.players.Find(id)) {
      out.push_back(ProfileOf(id, User(*player, context.serverTime)));
    }
  }
  return out;
}

// Takes the rows of every status, so pending requests in either direction are included.
std::vector<std::string> Targets(Player& player) {
  std::vector<std::string> out;
  for (const json::value& row : Rows(player)) {
    if (const json::object* r = row.if_object()) out.push_back(TextOf(*r, "targetPlayerId"));
  }
  return out;
}

HandlerResult Content(const json::value&, PlayerContext& context) {
  Player& me = *context.player;
  return HandlerResult::Ok(
      json::object{{"Profile", ProfilesOf(context, Targets(me))}, {"User", json::object{{"Friend", Rows(me)}}}});
}

// By id the whole text must match; by name a part of the nickname is enough, with upper and lower
// case told apart. The caller is never found.
HandlerResult Search(const json::value& post, PlayerContext& context, bool byName) {
  const std::string value = Text(post, "value");
  std::vector<std::string> found;
  // An empty text finds nobody; without this check it would be part of every nickname.
  if (!value.empty()) {
    for (const std::string& id : context.players.PlayerIds()) {
      if (id == context.player->playerId) continue;
      if (!byName) {
        if (id == value) found.push_back(id);
        continue;
      }
      std::optional<Player> player = context.players.Find(id);
      if (player && TextOf(User(*player, context.serverTime), "nickName").find(value) != std::string::npos) {
        found.push_back(id);
      }
    }
  }
  // Rows the caller already holds with the found players go along, so that the answer also carries
  // the status of each.
  json::array rows;
  for (const std::string& id : found) {
    if (const json::object* row = RowFor(*context.player, id)) rows.push_back(*row);
  }
  return HandlerResult::Ok(
      json::object{{"Profile", ProfilesOf(context, found)}, {"User", json::object{{"Friend", std::move(rows)}}}});
}

// Takes the first ten ids in the store's order, leaving out the caller and anyone the caller has a
// row with, even a request still pending.
HandlerResult Recommend(const json::value&, PlayerContext& context) {
  std::vector<std::string> ids;
  const std::vector<std::string> known = Targets(*context.player);
  for (const std::string& id : context.players.PlayerIds()) {
    if (ids.size() == kRecommendations) break;
    if (id != context.player->playerId && std::find(known.begin(), known.end(), id) == known.end()) ids.push_back(id);
  }
  return HandlerResult::Ok(json::object{{"Profile", ProfilesOf(context, ids)}});
}

HandlerResult Register(const json::value& post, PlayerContext& context) {
  const std::string target = Text(post, "id");
  // The caller's own id is treated like an unknown one, so nobody can befriend themselves.
  std::optional<Player> other = target == context.player->playerId ? std::nullopt : context.players.Find(target);
  if (!other) return HandlerResult::Error(ResultCode::kShowMessage, "no such player");
  if (RowFor(*context.player, target) != nullptr) {
    return HandlerResult::Error(ResultCode::kShowMessage, "already a friend or requested");
  }
  // The caller's row says sent and the other's says received; only the received side can be
  // accepted later.
  SetRow(*context.player, target, kSent, context.serverTime);
  SetRow(*other, context.player->playerId, kReceived, context.serverTime);
  context.players.Put(*other);
  json::array counter{json::object{{"id", 1},
                                   {"targetType", 1},
                                   {"targetId", target},
                                   {"resetType", 1},
                                   {"count", 1},
                                   {"totalCount", 1},
                                   {"countedAt", context.serverTime}}};
  return HandlerResult::Ok(json::object{{"User", json::object{{"Friend", json::array{*RowFor(*context.player, target)}},
                                                              {"Counter", std::move(counter)}}}});
}

// A missing or wrongly typed list gives no ids, and entries that are not strings are passed over.
std::vector<std::string> Ids(const json::value& post) {
  std::vector<std::string> out;
  const json::object* object = post.if_object();
  const json::value* ids = object != nullptr ? object->if_contains("ids") : nullptr;
  if (ids == nullptr || !ids->is_array()) return out;
  for (const json::value& id : ids->get_array()) {
    if (id.is_string()) out.emplace_back(id.get_string());
  }
  return out;
}

HandlerResult Accept(const json::value& post, PlayerContext& context) {
  json::array changed;
  for (const std::string& id : Ids(post)) {
    json::object* row = RowFor(*context.player, id);
    std::optional<Player> other = context.players.Find(id);
    // Only a request this player received can be accepted, not one they sent. An id named twice is
    // skipped the second time, as its row then already says friends.
    if (row == nullptr || IntOf(*row, "status") != kReceived || !other) continue;
    SetRow(*context.player, id, kFriends, context.serverTime);
    SetRow(*other, context.player->playerId, kFriends, context.serverTime);
    context.players.Put(*other);
    changed.push_back(*RowFor(*context.player, id));
  }
  return HandlerResult::Ok(json::object{{"User", json::object{{"Friend", std::move(changed)}}}});
}

// Removes the rows with these players whose status is the one given, on
// both sides; answers the caller's removed row ids.
HandlerResult Remove(const std::vector<std::string>& ids, std::int64_t status, PlayerContext& context) {
  json::array deleted;
  for (const std::string& id : ids) {
    json::object* row = RowFor(*context.player, id);
    // The status must match, so that a cancel or a reject cannot end an established friendship.
    if (row == nullptr || IntOf(*row, "status") != status) continue;
    // The row was found just above, so an id is sure to come back.
    deleted.push_back(*RemoveRow(*context.player, id));
    // The caller's row goes even when the other player is no longer stored. The other side's row
    // is removed whatever its status.
    if (std::optional<Player> other = context.players.Find(id)) {
      RemoveRow(*other, context.player->playerId);
      context.players.Put(*other);
    }
  }
  return HandlerResult::Ok(json::object{{"deletedIds", std::move(deleted)}});
}

// The date is the first ten characters of the server time, the same cut the daily gift check uses.
void Remember(Player& player, std::string_view side, const std::string& other, const std::string& now) {
  json::array& history = ArrayAt(player.state, kGiftHistoryKey);
  history.push_back(json::object{{"date", now.substr(0, 10)}, {"side", side}, {"playerId", other}});
}

// Sends today's gift to each friend named that has none from today; the
// changed rows and the sender's friend points.
HandlerResult SendGifts(const std::vector<std::string>& ids, PlayerContext& context, std::string_view counterKey) {
  const std::string today = context.serverTime.substr(0, 10);
  json::array rows;
  std::int64_t sent = 0;
  for (const std::string& id : ids) {
    json::object* row = RowFor(*context.player, id);
    std::optional<Player> other = context.players.Find(id);
    if (row == nullptr || IntOf(*row, "status") != kFriends || !other) continue;
    // A row that never sent a gift has an empty stamp, which differs from today and lets the gift
    // through. The stamp is set before the row is copied to the answer, so an id named twice sends
    // once.
    if (TextOf(*row, "sentGiftAt").substr(0, 10) == today) continue;
    (*row)["sentGiftAt"] = context.serverTime;
    rows.push_back(*row);
    // The receiver's count and history must both be changed before the put below stores them.
    other->state[kWaitingGiftsKey] = IntOf(other->state, kWaitingGiftsKey) + 1;
    Remember(*other, "receives", context.player->playerId, context.serverTime);
    context.players.Put(*other);
    Remember(*context.player, "sends", id, context.serverTime);
    ++sent;
  }
  json::object user{{"Friend", std::move(rows)}};
  // Three gifts sent pay the sender 3 * 10 = 30 points in one step; when none was sent the answer
  // has no item row.
  if (sent > 0) user["Item"] = json::array{AddItem(User(context), kFriendPointItemId, sent * kPointsPerGift)};
  // The counter tells the gifts really sent, which can be fewer than the ids named. The friend's
  // id is given only when a single one was named.
  user["Counter"] = json::array{json::object{{"id", 1},
                                             {"targetType", 2},
                                             {counterKey, ids.size() == 1 ? ids.front() : ""},
                                             {"resetType", 1},
                                             {"count", sent},
                                             {"totalCount", sent},
                                             {"countedAt", context.serverTime}}};
  return HandlerResult::Ok(json::object{{"User", std::move(user)}});
}

HandlerResult ReceiveGifts(const json::value&, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t waiting = IntOf(context.player->state, kWaitingGiftsKey);
  // The friend points received, as the one reward of the answer.
  json::array rewards;
  // Four waiting gifts pay 4 * 10 = 40 points. The count is then erased, so receiving again pays
  // nothing and answers an empty reward list.
  if (waiting > 0) {
    AddItem(user, kFriendPointItemId, waiting * kPointsPerGift);
    user["friendGiftReceivedAt"] = context.serverTime;
    context.player->state.erase(kWaitingGiftsKey);
    rewards.push_back(json::object{{"type", Rewards::kItem},
                                   {"masterId", kFriendPointItemId},
                                   {"number", waiting * kPointsPerGift},
                                   {"reasonId", 0},
                                   {"relationId", 0},
                                   {"isPaid", false}});
  }
  return HandlerResult::Ok(json::object{{"User", user}, {"Reward", std::move(rewards)}});
}

HandlerResult ActivityGift(const json::value&, PlayerContext& context) {
  struct Day {
    std::string date;
    std::vector<std::string> sends, receives;
  };
  // Days stand in the order the history first names them, and all entries of one date share one
  // day.
  std::vector<Day> days;
  for (const json::value& entry : ArrayAt(context.player->state, kGiftHistoryKey)) {
    const json::object* e = entry.if_object();
    if (e == nullptr) continue;
    const std::string date = TextOf(*e, "date");
    auto day = std::find_if(days.begin(), days.end(), [&](const Day& d) { return d.date == date; });
    // The iterator is taken anew from the insert, since growing the vector can invalidate the old
    // one.
    if (day == days.end()) day = days.insert(days.end(), Day{date, {}, {}});
    (TextOf(*e, "side") == "sends" ? day->sends : day->receives).push_back(TextOf(*e, "playerId"));
  }
  json::array gifts;
  for (const Day& day : days) {
    gifts.push_back(json::object{{"date", day.date},
                                 {"sends", json::object{{"Profile", ProfilesOf(context, day.sends)}}},
                                 {"receives", json::object{{"Profile", ProfilesOf(context, day.receives)}}}});
  }
  return HandlerResult::Ok(
      json::object{{"Friend", json::object{{"Activity", json::object{{"Gift", std::move(gifts)}}}}}});
}

}  // namespace

// Copies only the named fields, so the rest of the user record does not reach other players.
json::object ProfileOf(const std::string& playerId, const json::object& user) {
  json::object profile{{"playerId", playerId}};
  for (const char* key : {"nickName", "introduction", "registeredAt", "loginAt"}) profile[key] = TextOf(user, key);
  for (const char* key : {"level", "profileFavoriteCardId", "profileFavoriteCardExceed", "loginCountTotal",
                          "lessonClearCount", "workClearCount"}) {
    profile[key] = IntOf(user, key);
  }
  // The emblems the player has set, as the profile rows show them.
  json::array emblems;
  if (const json::value* owned = user.if_contains("Emblem"); owned != nullptr && owned->is_array()) {
    for (const json::value& row : owned->get_array()) {
      const json::object* emblem = row.if_object();
      const json::value* set = emblem != nullptr ? emblem->if_contains("isSet") : nullptr;
      // Only a true boolean counts as set; a number or a missing value leaves the emblem out.
      if (set != nullptr && set->is_bool() && set->get_bool()) emblems.push_back(*emblem);
    }
  }
  profile["userEmblems"] = json::object{{"User", json::object{{"Emblem", std::move(emblems)}}}};
  return profile;
}

void RegisterFriendHandlers(HandlerRegistry& registry) {
  registry.Register("friend/content", Content);
  registry.Register("friend/search/id",
                    [](const json::value& post, PlayerContext& context) { return Search(post, context, false); });
  registry.Register("friend/search/name",
                    [](const json::value& post, PlayerContext& context) { return Search(post, context, true); });
  registry.Register("friend/search/recommend", Recommend);
  registry.Register("friend/register", Register);
  registry.Register("friend/accept", Accept);
  // Cancel, reject and release are one removal told apart by the status it requires: sent,
  // received or friends.
  registry.Register("friend/cancel",
                    [](const json::value& post, PlayerContext& context) { return Remove(Ids(post), kSent, context); });
  registry.Register("friend/reject", [](const json::value& post, PlayerContext& context) {
    return Remove(Ids(post), kReceived, context);
  });
  registry.Register("friend/release", [](const json::value& post, PlayerContext& context) {
    return Remove({Text(post, "id")}, kFriends, context);
  });
  // Gathers the ids of established friends only; those already given a gift today are then skipped
  // while sending.
  registry.Register("friend/gift/send/all", [](const json::value&, PlayerContext& context) {
    std::vector<std::string> friends;
    for (const json::value& row : Rows(*context.player)) {
      const json::object* r = row.if_object();
      if (r != nullptr && IntOf(*r, "status") == kFriends) friends.push_back(TextOf(*r, "targetPlayerId"));
    }
    return SendGifts(friends, context, "targetId");
  });
  registry.Register("friend/gift/send/id", [](const json::value& post, PlayerContext& context) {
    return SendGifts({Text(post, "id")}, context, "targetDetail");
  });
  registry.Register("friend/gift/receive", ReceiveGifts);
  registry.Register("friend/activity/gift", ActivityGift);
}

}  // namespace Velmo::Server
