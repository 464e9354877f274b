/*
 * Answers the guild requests of an event, from founding a guild to its board. A guild has no
 * record of its own: its leader's event module holds the summary ("Info"), the member list
 * ("User") and the "Board", and a member holds a copy of the summary that names the leader. A
 * request becomes a GuildCall, the handler opens Holders on the players it needs, and Answer
 * returns the caller's event state. Changes to the caller's record are made in place; changes to
 * another player's copy last only once its Holder is saved.
 */
#include "server/handlers/event_guild_members.h"

#include "server/handlers/event_guild_lists.h"
#include "server/handlers/event_guild_search.h"
#include "server/handlers/event_ranking.h"
#include "server/handlers/event_rows.h"
#include "server/handlers/friend_handlers.h"
#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using EventRows::EventOf;

constexpr std::int64_t kMemberLimitConstant = 49;
constexpr std::size_t kNameMax = 10;
constexpr std::size_t kCommentMax = 90;
constexpr int kPolicyMax = 3;
constexpr std::size_t kBoardPage = 30;
constexpr std::string_view kChatType = "user_chat";
constexpr std::string_view kJoinLine = "system_join";
constexpr std::string_view kLeaveLine = "system_leave";

HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// Characters, not bytes: the limits are of what the player typed.
std::size_t Characters(std::string_view text) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted. "é"
  // is C3 A9: C3 & C0 is C0 and counts, A9 & C0 is 80 and does not, so the result is 1.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// What one guild request works on: the tables, the event, the caller.
struct GuildCall {
  const MasterTables& masters;
  const EventOf& event;
  const json::value& post;
  PlayerContext& context;

  const std::string& self() const { return context.player->playerId; }
  json::object& module() { return EventRows::ModuleOf(context, event); }
  // An event without a row, or with a guild time that fails IsTime, is out of term, so the
  // requests that test the term are refused.
  bool InGuildTerm() const {
    return event.row != nullptr && IsTime(TextOf(*event.row, "guildOpenAt")) &&
           IsTime(TextOf(*event.row, "guildCloseAt")) &&
           InTerm(*event.row, context.serverTime, "guildOpenAt", "guildCloseAt");
  }
  std::size_t MemberLimit() const {
    // The floor of 1 is applied before the cast, since a negative constant would become a huge
    // unsigned limit. At 1 the leader alone fills the guild and nobody is admitted.
    return static_cast<std::size_t>(std::max<std::int64_t>(1, masters.ConstantInt(kMemberLimitConstant)));
  }
  const json::object* Line(std::int64_t id) const { return event.Find(masters, "team/conversation", id); }
  // The 0 for a missing type works with AddBoardLine, which skips ids below 1: the join or leave
  // then goes through without its notice.
  std::int64_t FirstLineOf(std::string_view type) const {
    for (const json::object& row : masters.Rows(event.folder + "team/conversation")) {
      if (TextOf(row, "type") == type) return IntOf(row, "id");
    }
    return 0;
  }
};

// A stored player: the caller's own record (changed in place, stored by
// the exchange) or another player's copy, stored back by Save.
class Holder {
 public:
  // Two Holders on the same other player have separate copies, and the later Save overwrites the
  // earlier one, so a handler must change a player through one Holder.
  Holder(GuildCall& call, const std::string& playerId) : call_(&call) {
    if (playerId == call.self()) return;
    other_ = call.context.players.Find(playerId);
  }
  bool Found() const { return own() || other_.has_value(); }
  const std::string& Id() const { return own() ? call_->self() : other_->playerId; }
  json::object& State() { return own() ? call_->context.player->state : other_->state; }
  json::object& Module() {
    json::object& module = ObjectAt(ObjectAt(State(), "Event"), call_->event.moduleKey);
    module["eventId"] = call_->event.id();
    return module;
  }
  json::object& Guild() { return ObjectAt(Module(), "Guild"); }
  // The summary of the guild the player belongs to; null without one.
  json::object* Summary() {
    // The result points into the stored array, so it must not be used after "Info" is replaced. An
    // entry that is not an object also gives null.
    json::array& info = ArrayAt(Guild(), "Info");
    return info.empty() ? nullptr : info.front().if_object();
  }
  json::object User() {
    const json::value* user = State().if_contains("User");
    return user != nullptr && user->is_object() ? user->get_object() : json::object{};
  }
  void Save() {
    // Does nothing for the caller's own record, so AdmitWith can save both sides without asking
    // which one is the caller.
    if (other_) call_->context.players.Put(*other_);
  }

 private:
  bool own() const { return !other_.has_value(); }
  GuildCall* call_;
  std::optional<Player> other_;
};

// The guild a player belongs to, through its copy of the summary, at its
// leader; nullopt when the player has none or the guild is gone.
std::optional<Holder> LeaderOf(GuildCall& call, Holder& player) {
  // Nullopt also comes back when the player leads, so code that must tell this from a vanished
  // guild compares leaderPlayerId itself, as BoardOf does.
  const json::object* summary = player.Summary();
  if (summary == nullptr) return std::nullopt;
  const std::string leader = TextOf(*summary, "leaderPlayerId");
  if (leader == player.Id()) return std::nullopt;  // the player leads: the caller uses `player` itself
  Holder at(call, leader);
  const json::object* led = at.Found() ? at.Summary() : nullptr;
  // The ids are compared because the named leader may by now hold another guild: a copy of guild 4
  // does not match a leader whose summary says 9.
  if (led == nullptr || IntOf(*led, "id") != IntOf(*summary, "id")) return std::nullopt;
  return at;
}

std::vector<std::string> MemberIds(Holder& leader) {
  std::vector<std::string> ids;
  for (const json::value& row : ArrayAt(leader.Guild(), "User")) {
    if (const json::object* member = row.if_object()) ids.push_back(TextOf(*member, "playerId"));
  }
  // The leader counts as a member even when the list lacks it, so the result is never empty:
  // leader A with rows B and C gives A, B, C and a size of 3.
  if (std::find(ids.begin(), ids.end(), leader.Id()) == ids.end()) ids.insert(ids.begin(), leader.Id());
  return ids;
}

// The summary as the answers carry it: the stored one with the leader's
// profile, the member count and the members' points of now.
json::object FreshSummary(GuildCall& call, Holder& leader) {
  // Works on a copy, so the computed fields are not stored. The leader must have a summary, which
  // Content checks before the call.
  json::object summary = *leader.Summary();
  const json::object profile = ProfileOf(leader.Id(), leader.User());
  for (const char* key :
       {"nickName", "loginAt", "level", "profileFavoriteCardId", "profileFavoriteCardExceed", "userEmblems"}) {
    summary[key] = profile.at(key);
  }
  summary["leaderPlayerId"] = leader.Id();
  summary["memberCount"] = static_cast<std::int64_t>(MemberIds(leader).size());
  summary["point"] = GuildPointOf(call.context, call.event.moduleKey, call.event.id(), IntOf(summary, "id"));
  summary["isAlreadyInviteOrAccept"] = 0;
  return summary;
}

// Points and profiles are read from the members' records at each call. The Holders are not saved,
// so listing members changes no other player's stored record.
json::array MemberRows(GuildCall& call, Holder& leader) {
  json::array rows;
  for (const std::string& id : MemberIds(leader)) {
    Holder member(call, id);
    if (!member.Found()) continue;
    json::object row = ProfileOf(id, member.User());
    row["point"] = EventPointOf(member.Module());
    row["isGuildJoin"] = 1;
    row["isAlreadyInviteOrAccept"] = 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

// A line of the board: a member's chat line or a notice naming a player.
void AddBoardLine(Holder& leader, Holder& by, std::int64_t messageId, const std::string& now) {
  if (messageId < 1) return;
  json::array& board = ArrayAt(leader.Guild(), "Board");
  // New lines go to the front and number one above the old front, 8 after 7, so ids fall from
  // front to back; Badge, Newest and BoardGet rely on that order. A cleared board starts again at
  // 1. For another player's record, the line is stored once the calling function saves `leader`.
  const std::int64_t id = board.empty() ? 1 : IntOf(board.front().as_object(), "id") + 1;
  const json::object profile = ProfileOf(by.Id(), by.User());
  board.insert(board.begin(), json::object{{"id", id},
                                           {"postAt", now},
                                           {"messageId", messageId},
                                           {"playerId", by.Id()},
                                           {"nickName", profile.at("nickName")},
                                           {"profileFavoriteCardId", profile.at("profileFavoriteCardId")},
                                           {"profileFavoriteCardExceed", profile.at("profileFavoriteCardExceed")}});
}

// The caller's event state with the caller's guild record (or the fields
// given) in the module: what every guild answer carries.
HandlerResult Answer(GuildCall& call, const json::object& guild) {
  call.module();
  json::object events = call.context.player->state.at("Event").as_object();
  json::object& module = events[call.event.moduleKey].as_object();
  json::object& into = ObjectAt(module, "Guild");
  // `events` is a copy, so these fields replace those in the answer and not in the record. Content
  // can show another player's guild under the caller's module, and the board requests a page of
  // lines, without storing either.
  for (const auto& [key, value] : guild) into[key] = value;
  return HandlerResult::Ok(json::object{{"Event", std::move(events)}});
}
HandlerResult Plain(GuildCall& call) { return Answer(call, json::object{}); }

// The name, comment and policies of a register or modify post.
const char* CheckForm(GuildCall& call) {
  const std::string name = Text(call.post, "guildName");
  const std::string comment = Text(call.post, "comment");
  const std::int64_t policy = Int(call.post, "policy");
  if (name.empty() || Characters(name) > kNameMax) return "a guild name has 1 to 10 characters";
  if (comment.empty() || Characters(comment) > kCommentMax) return "a guild comment has 1 to 90 characters";
  // The policy is a bit mask whose bit n stands for the playstyle row with id n + 1: 5 has bits 0
  // and 2, counts 2 and needs rows 1 and 3. Zero and negative values are refused, so bit 63, the
  // sign, is never set and the loop can end at bit 62.
  const int count = std::popcount(static_cast<std::uint64_t>(policy));
  if (policy <= 0 || count > kPolicyMax) return "a guild has 1 to 3 policies";
  for (int bit = 0; bit < 63; ++bit) {
    if ((policy >> bit & 1) != 0 && call.event.Find(call.masters, "team/playstyle", bit + 1) == nullptr)
      return "no such guild policy";
  }
  return nullptr;
}

// The member gets a copy of the summary and an empty "User" list, as the leader holds the real
// one, and loses its asks for the event, including the one just taken up. Both records change here
// and neither is saved; AdmitWith makes the checks before and the saves after.
void Join(GuildCall& call, Holder& leader, Holder& member) {
  json::object copy = *leader.Summary();
  member.Guild()["Info"] = json::array{copy};
  member.Guild()["User"] = json::array();
  DropGuildAsks(member.State(), call.event.id());
  ArrayAt(leader.Guild(), "User").push_back(json::object{{"playerId", member.Id()}, {"isGuildJoin", 1}});
  AddBoardLine(leader, member, call.FirstLineOf(kJoinLine), call.context.serverTime);
}

// Undoes Join: takes the member off the leader's list and empties its guild arrays. The notice can
// still name the player afterwards, because the name comes from the record's "User" profile and
// not from the guild. The calling handler saves whichever of the two is not the caller.
void Part(GuildCall& call, Holder& leader, Holder& member) {
  json::array& users = ArrayAt(leader.Guild(), "User");
  const std::string id = member.Id();
  users.erase(std::remove_if(users.begin(), users.end(),
                             [&](const json::value& row) {
                               return row.is_object() && TextOf(row.get_object(), "playerId") == id;
                             }),
              users.end());
  member.Guild()["Info"] = json::array();
  member.Guild()["User"] = json::array();
  member.Guild()["Board"] = json::array();
  AddBoardLine(leader, member, call.FirstLineOf(kLeaveLine), call.context.serverTime);
}

// The caller's guild when the caller leads it; else a refusal text.
const char* RequireLeader(GuildCall& call, Holder& caller) {
  // A null result also promises that the caller has a summary, which Modify, Accept and Destroy
  // dereference without a further test.
  const json::object* own = caller.Summary();
  if (own == nullptr || TextOf(*own, "leaderPlayerId") != call.self()) return "only the guild's leader may do that";
  if (!call.InGuildTerm()) return "the guild term is over";
  return nullptr;
}

HandlerResult Register(GuildCall& call) {
  if (!call.InGuildTerm()) return Refused("the guild term is over");
  Holder caller(call, call.self());
  if (caller.Summary() != nullptr) return Refused("the player is in a guild already");
  if (const char* wrong = CheckForm(call)) return Refused(wrong);
  const std::int64_t id = NextGuildId(call.context, call.event.moduleKey, call.event.id());
  // The memberCount kept here is a starting value; FreshSummary recounts it from the member list
  // for the answer of Content.
  caller.Guild()["Info"] = json::array{json::object{{"id", id},
                                                    {"guildName", Text(call.post, "guildName")},
                                                    {"comment", Text(call.post, "comment")},
                                                    {"policy", Int(call.post, "policy")},
                                                    {"leaderPlayerId", call.self()},
                                                    {"memberCount", 1},
                                                    {"ranking", 0}}};
  caller.Guild()["User"] = json::array{json::object{{"playerId", call.self()}, {"isGuildJoin", 1}}};
  caller.Guild()["Board"] = json::array();
  DropGuildAsks(caller.State(), call.event.id());
  return Plain(call);
}

HandlerResult Modify(GuildCall& call) {
  Holder caller(call, call.self());
  if (const char* wrong = RequireLeader(call, caller)) return Refused(wrong);
  if (const char* wrong = CheckForm(call)) return Refused(wrong);
  // `summary` refers into the caller's own record, so the change needs no Save. The members hold
  // full copies, which are overwritten whole and saved one by one.
  json::object& summary = *caller.Summary();
  summary["guildName"] = Text(call.post, "guildName");
  summary["comment"] = Text(call.post, "comment");
  summary["policy"] = Int(call.post, "policy");
  // The members' copies follow.
  for (const std::string& id : MemberIds(caller)) {
    if (id == call.self()) continue;
    Holder member(call, id);
    if (!member.Found() || member.Summary() == nullptr) continue;
    *member.Summary() = summary;
    member.Save();
  }
  return Plain(call);
}

// The guild of the posted player (by default the caller) with its members.
HandlerResult Content(GuildCall& call) {
  std::string asked = Text(call.post, "playerId");
  if (asked.empty()) asked = call.self();
  Holder caller(call, call.self());
  Holder player(call, asked);
  const json::object* summary = player.Found() ? player.Summary() : nullptr;
  // Empty arrays are sent rather than no fields, so that the answer does not show the caller's own
  // stored guild when another player is asked about.
  if (summary == nullptr) return Answer(call, json::object{{"Info", json::array()}, {"User", json::array()}});
  Holder leader(call, TextOf(*summary, "leaderPlayerId"));
  const json::object* led = leader.Found() ? leader.Summary() : nullptr;
  if (led == nullptr || IntOf(*led, "id") != IntOf(*summary, "id")) {
    // The guild is gone: a member's stale copy goes with it.
    if (asked == call.self()) caller.Guild()["Info"] = json::array();
    return Answer(call, json::object{{"Info", json::array()}, {"User", json::array()}});
  }
  json::object fresh = FreshSummary(call, leader);
  return Answer(call, json::object{{"Info", json::array{fresh}}, {"User", MemberRows(call, leader)}});
}

HandlerResult Badge(GuildCall& call) {
  Holder caller(call, call.self());
  // Which counts are filled depends on the caller: a leader gets applications, a player without a
  // guild gets invitations, and a player in a guild, leader or not, gets the last board id. The
  // others stay 0.
  std::int64_t applies = 0;
  std::int64_t invites = 0;
  std::int64_t lastBoardId = 0;
  const json::object* own = caller.Summary();
  const std::int64_t guildId = own != nullptr ? IntOf(*own, "id") : 0;
  if (own != nullptr && TextOf(*own, "leaderPlayerId") == call.self()) {
    for (const std::string& id : call.context.players.PlayerIds()) {
      if (id == call.self()) continue;
      Holder other(call, id);
      if (other.Found() && HasGuildAsk(other.State(), call.event.id(), guildId, "apply")) ++applies;
    }
  }
  if (own == nullptr) {
    // Walking the existing guilds keeps invitations of vanished ones out of the count.
    for (const json::object& guild : EventGuilds(call.context, call.event.moduleKey, call.event.id())) {
      if (HasGuildAsk(caller.State(), call.event.id(), IntOf(guild, "id"), "invite")) ++invites;
    }
  }
  if (own != nullptr) {
    std::optional<Holder> leader = LeaderOf(call, caller);
    json::array& board = ArrayAt(leader ? leader->Guild() : caller.Guild(), "Board");
    if (!board.empty() && board.front().is_object()) lastBoardId = IntOf(board.front().get_object(), "id");
  }
  json::object badge{{"guildApplyCount", applies},
                     {"userInviteCount", invites},
                     {"lastBoardId", lastBoardId},
                     {"canReceiveGuildPointReward", 0}};
  return Answer(call, json::object{{"Badge", json::array{badge}}});
}

// Accept passes the caller as leader, UserAccept as member. The size is taken before the join:
// with a limit of 10, a guild of 9 admits one more and a guild of 10 refuses.
HandlerResult AdmitWith(GuildCall& call, Holder& leader, Holder& member) {
  if (member.Summary() != nullptr) return Refused("the player is in a guild already");
  if (MemberIds(leader).size() >= call.MemberLimit()) return Refused("the guild is full");
  Join(call, leader, member);
  member.Save();
  leader.Save();
  return Plain(call);
}

// The leader admits an applicant.
HandlerResult Accept(GuildCall& call) {
  Holder caller(call, call.self());
  if (const char* wrong = RequireLeader(call, caller)) return Refused(wrong);
  Holder applicant(call, Text(call.post, "playerId"));
  if (!applicant.Found() || applicant.Id() == call.self()) return Refused("no such player");
  // The application has to stand in the applicant's record, so a leader cannot draw in a player
  // who did not apply or has withdrawn.
  if (!HasGuildAsk(applicant.State(), call.event.id(), IntOf(*caller.Summary(), "id"), "apply"))
    return Refused("the player has not applied to the guild");
  return AdmitWith(call, caller, applicant);
}

// A player takes up a guild's invitation.
HandlerResult UserAccept(GuildCall& call) {
  if (!call.InGuildTerm()) return Refused("the guild term is over");
  Holder caller(call, call.self());
  const std::int64_t guildId = Int(call.post, "guildId");
  if (!HasGuildAsk(caller.State(), call.event.id(), guildId, "invite"))
    return Refused("the guild has not invited the player");
  // The invitation holds just the guild id, so the leader is looked up among the event's guilds.
  // If the guild has vanished since, the loop ends without a match and the request is refused.
  for (const json::object& guild : EventGuilds(call.context, call.event.moduleKey, call.event.id())) {
    if (IntOf(guild, "id") != guildId) continue;
    Holder leader(call, TextOf(guild, "leaderPlayerId"));
    if (leader.Found() && leader.Id() != call.self()) return AdmitWith(call, leader, caller);
  }
  return Refused("no such guild");
}

HandlerResult Exclude(GuildCall& call) {
  Holder caller(call, call.self());
  if (const char* wrong = RequireLeader(call, caller)) return Refused(wrong);
  const std::string target = Text(call.post, "playerId");
  const std::vector<std::string> members = MemberIds(caller);
  // MemberIds includes the leader, so the caller needs its own test; without it a leader could
  // exclude itself and leave the members pointing at an emptied guild.
  if (target == call.self() || std::find(members.begin(), members.end(), target) == members.end())
    return Refused("the player is not a member of the guild");
  Holder member(call, target);
  if (!member.Found()) return Refused("no such player");
  Part(call, caller, member);
  // The leader is the caller and changes in place, so just the member needs saving; in Leave it is
  // the other way round.
  member.Save();
  return Plain(call);
}

HandlerResult Leave(GuildCall& call) {
  if (!call.InGuildTerm()) return Refused("the guild term is over");
  Holder caller(call, call.self());
  const json::object* own = caller.Summary();
  if (own == nullptr) return Refused("the player is in no guild");
  if (TextOf(*own, "leaderPlayerId") == call.self())
    return Refused("the leader leaves only by disbanding the guild or passing the lead");
  std::optional<Holder> leader = LeaderOf(call, caller);
  // Without a leader there is no list to leave and no board to write to, so clearing the caller's
  // copy of the summary is enough.
  if (!leader) {
    caller.Guild()["Info"] = json::array();
    return Plain(call);
  }
  Part(call, *leader, caller);
  leader->Save();
  return Plain(call);
}

HandlerResult Destroy(GuildCall& call) {
  Holder caller(call, call.self());
  if (const char* wrong = RequireLeader(call, caller)) return Refused(wrong);
  if (Int(call.post, "guildId") != IntOf(*caller.Summary(), "id")) return Refused("not the player's guild");
  // The leader counts as one. The members' copies point at this record, so they must leave or be
  // excluded before it is emptied.
  if (MemberIds(caller).size() > 1) return Refused("a guild with members cannot be disbanded");
  for (std::string_view key : {"Info", "User", "Board"}) caller.Guild()[key] = json::array();
  return Plain(call);
}

// The board of the caller's guild, at its leader; null without a guild.
json::array* BoardOf(GuildCall& call, Holder& caller, std::optional<Holder>& leader) {
  // `leader` is an out parameter because the returned pointer may lead into its record: it has to
  // stay alive and unassigned while the board is used. Null means no guild, or a leader whose
  // summary no longer matches the caller's copy.
  if (caller.Summary() == nullptr) return nullptr;
  leader = LeaderOf(call, caller);
  if (!leader && TextOf(*caller.Summary(), "leaderPlayerId") != call.self()) return nullptr;
  return &ArrayAt(leader ? leader->Guild() : caller.Guild(), "Board");
}

json::array Newest(const json::array& board, std::size_t count) {
  json::array picked;
  for (const json::value& line : board) {
    if (picked.size() >= count) break;
    picked.push_back(line);
  }
  return picked;
}

HandlerResult BoardLatest(GuildCall& call) {
  Holder caller(call, call.self());
  std::optional<Holder> leader;
  json::array* board = BoardOf(call, caller, leader);
  return Answer(call, json::object{{"Board", board ? Newest(*board, kBoardPage) : json::array()}});
}

HandlerResult BoardGet(GuildCall& call) {
  Holder caller(call, call.self());
  std::optional<Holder> leader;
  json::array* board = BoardOf(call, caller, leader);
  const std::int64_t lastId = Int(call.post, "lastId");
  // Type 1 asks for lines above lastId, other values for lines below. With ids 50 to 1 and lastId
  // 45, type 1 gives 50 to 46 and the others 44 to 15, a full page of 30.
  const bool newer = Int(call.post, "type") == 1;
  json::array picked;
  for (const json::value& line : board ? *board : json::array()) {
    const std::int64_t id = line.is_object() ? IntOf(line.get_object(), "id") : 0;
    if (picked.size() < kBoardPage && (newer ? id > lastId : id < lastId)) picked.push_back(line);
  }
  return Answer(call, json::object{{"Board", std::move(picked)}});
}

HandlerResult BoardPost(GuildCall& call) {
  Holder caller(call, call.self());
  std::optional<Holder> leader;
  json::array* board = BoardOf(call, caller, leader);
  if (board == nullptr) return Refused("the player is in no guild");
  const std::int64_t messageId = Int(call.post, "messageId");
  const json::object* line = call.Line(messageId);
  // The type test keeps players from posting the join and leave notices, which stand in the same
  // table.
  if (line == nullptr || TextOf(*line, "type") != kChatType) return Refused("no such chat line");
  Holder& at = leader ? *leader : caller;
  AddBoardLine(at, caller, messageId, call.context.serverTime);
  if (leader) leader->Save();
  // AddBoardLine put the new line at the front, so the answer carries that line alone while the
  // stored board keeps the rest.
  json::array& stored = ArrayAt(at.Guild(), "Board");
  return Answer(call, json::object{{"Board", json::array{stored.front()}}});
}

using Action = HandlerResult (*)(GuildCall&);

}  // namespace

void RegisterEventGuildHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  const std::pair<std::string_view, Action> actions[] = {
      {"guild/register", &Register},  {"guild/modify", &Modify},
      {"guild/content", &Content},    {"guild/badge", &Badge},
      {"guild/accept", &Accept},      {"guild/user/accept", &UserAccept},
      {"guild/exclude", &Exclude},    {"guild/leave", &Leave},
      {"guild/destroy", &Destroy},    {"guild/board/latest", &BoardLatest},
      {"guild/board/get", &BoardGet}, {"guild/board/post", &BoardPost}};
  std::vector<std::string> bases = {"event/"};
  // The actions are bound under "event/" and again under a prefix for each kind word, so
  // "event/guild/register" has a twin per kind.
  for (std::string_view kind : EventRows::kKindWords) bases.push_back("event/" + std::string(kind) + "/");
  for (const std::string& base : bases) {
    for (const auto& [name, bound] : actions) {
      const Action action = bound;  // copied: clang 14 captures no structured binding
      const std::string path = base + std::string(name);
      // Looked up before Register takes over the path, so that a handler registered earlier can
      // serve as the fallback; handlers whose answers should be kept have to be registered before
      // this function runs.
      std::optional<HandlerRegistry::Endpoint> before = registry.Find(path);
      Handler fallback = before ? before->handler : Handler{};
      // `masters` is captured by reference and must outlive the registered handlers; `action` and
      // `fallback` are copied into them.
      registry.Register(path, [&masters, action, fallback](const json::value& post, PlayerContext& context) {
        const EventOf event(masters, Int(post, "eventId"));
        // An event the content set does not hold keeps its earlier answer;
        // the guilds are of guild events only.
        if (event.row == nullptr && fallback) return fallback(post, context);
        if (event.moduleKey != "Tvr") return Refused("the event has no guilds");
        GuildCall call{masters, event, post, context};
        return action(call);
      });
    }
  }
}

}  // namespace Velmo::Server
