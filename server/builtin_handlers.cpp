/*
 * Supplies the handlers behind the account, session, time and resource paths, and the shape of a
 * new player's record. RegisterBuiltinHandlers ties each path to a handler; a handler reads the
 * posted JSON, works on the player held by the PlayerContext and answers with a HandlerResult.
 * Keys travel masked in response headers, not in the body. The steps build on each other:
 * registration makes the player with a common key, and session creation masks its new session key
 * with that common key.
 */
#include "server/builtin_handlers.h"

#include "server/result_code.h"
#include "server/wire_crypto.h"
#include "server/wire_protocol.h"

#include <boost/json.hpp>

namespace Velmo::Server {

namespace json = boost::json;
namespace P = WireProtocol;

namespace {

constexpr std::size_t kSessionKeyLength = 32;
constexpr int kInitialCardCapacity = 100;

// A post that is not an object, a missing key and a value that is not a string all give an empty
// string. NewUserRecord relies on this when UserOf passes it a null registration.
std::string TextField(const json::value& post, std::string_view key) {
  const json::object* object = post.if_object();
  const json::value* v = object != nullptr ? object->if_contains(key) : nullptr;
  const json::string* s = v != nullptr ? v->if_string() : nullptr;
  return s != nullptr ? std::string(*s) : std::string();
}

// Gives 0 for a missing key and for a value that is not an integer, so a caller cannot tell those
// from a sent 0. A gender sent as the text "1" reads as 0, and Register refuses it.
std::int64_t IntField(const json::value& post, std::string_view key) {
  const json::object* object = post.if_object();
  const json::value* v = object != nullptr ? object->if_contains(key) : nullptr;
  if (v == nullptr) return 0;
  if (v->is_int64()) return v->get_int64();
  if (v->is_uint64()) return static_cast<std::int64_t>(v->get_uint64());
  return 0;
}

// Gives the record inside player.state itself, so writes through the reference change the player.
// A missing or non-object "User" is first replaced by a blank record with empty names, gender 0
// and tutorial step 0.
json::object& UserOf(Player& player, const std::string& now) {
  json::value& user = player.state["User"];
  if (!user.is_object()) user = NewUserRecord(json::value(), now);
  return user.get_object();
}

HandlerResult Register(const json::value& post, PlayerContext& context, const BuiltinSettings& settings) {
  if (!post.is_object()) return HandlerResult::Error(ResultCode::kMalformedRequest, "no registration record");
  // A player is registered as male (1) or female (2); the client's button
  // stays disabled until one is chosen, so 0 means a broken client.
  const std::int64_t gender = IntField(post, "gender");
  // Checked before Create, so a refused registration leaves no player behind.
  if (gender != 1 && gender != 2) return HandlerResult::Error(ResultCode::kShowMessage, "no such gender");
  std::optional<Player> player = context.players.Create(context.deviceId);
  if (!player) return HandlerResult::Error(ResultCode::kInternalError, "no key could be made");
  // A filler gives the new player what the tutorial gives up to the step.
  player->state["User"] =
      NewUserRecord(post, context.serverTime, settings.fillNewPlayer ? 0 : settings.newPlayerTutorialStep);
  // Must come before the move below, which empties the local player. The key is masked with this
  // request's guid.
  context.responseHeaders.Add(std::string(P::kAuthorizationKey), P::MaskCommonKey(player->commonKey, context.guid));
  // The filler is handed only the context, so the new player has to be in place there before it
  // runs. With a filler the record starts at step 0 and the filler gets the target step: for
  // newPlayerTutorialStep 5 the record says 0 and the call passes 5. Without one the record says 5
  // at once.
  context.player = std::move(player);
  if (settings.fillNewPlayer) settings.fillNewPlayer(context, settings.newPlayerTutorialStep);

  // Looked up only after the filler, which may have changed the record. The filler must leave
  // "User" an object that still has the three name fields, since at() throws on a missing one.
  const json::object& user = context.player->state["User"].get_object();
  json::object registered{
      {"playerId", context.player->playerId},
      {"nickName", user.at("nickName")},
      {"firstName", user.at("firstName")},
      {"lastName", user.at("lastName")},
      {"introduction", ""},
      {"trophyId1", 0},
      {"trophyId2", 0},
      {"experience", 0},
      {"card", kInitialCardCapacity},
      {"training", 0},
      {"friend", 0},
      {"gacha", 0},
      {"actionStock", 0},
      {"actionRecoveryAt", ""},
      {"battleStock", 0},
      {"battleRecoveryAt", ""},
      {"questCharaId", 0},
      {"startAt", context.serverTime},
      {"loginAt", context.serverTime},
      {"giftAt", ""},
      {"flagLimitation", 0},
      {"Device", json::array{json::object{
                     {"id", "1"}, {"osType", context.requestHeaders.Value(P::kOsType)}, {"udid", context.deviceId}}}},
  };
  return HandlerResult::Ok(json::object{{"User", std::move(registered)}});
}

// Needs context.player to be set, as it is dereferenced unchecked. Each call overwrites the
// player's previous session key, and a failure to make a key returns before anything has changed.
HandlerResult CreateSession(const json::value&, PlayerContext& context) {
  std::optional<std::string> key = WireCrypto::RandomAlphanumeric(kSessionKeyLength);
  if (!key) return HandlerResult::Error(ResultCode::kInternalError, "no key could be made");
  Player& player = *context.player;
  player.sessionKey = std::move(*key);
  context.responseHeaders.Add(std::string(P::kSessionKey),
                              P::MaskSessionKey(player.sessionKey, player.commonKey, context.guid));
  json::object& user = UserOf(player, context.serverTime);
  user["loginAt"] = context.serverTime;
  // The answer carries just this one field, not the whole record. A new player has an empty text
  // here, and indexing a record that lacks the field adds it as null.
  return HandlerResult::Ok(json::object{{"User", json::object{{"tutorialCompletedAt", user["tutorialCompletedAt"]}}}});
}

// Hands the player's common key to a caller that already holds a session:
// the key is never given out on a bare player id.
HandlerResult Authorize(const json::value&, PlayerContext& context) {
  context.responseHeaders.Add(std::string(P::kAuthorizationKey),
                              P::MaskCommonKey(context.player->commonKey, context.guid));
  return HandlerResult::Ok(json::object());
}

// Answers with a copy of the whole stored record. If the player had none, UserOf creates it in the
// state as a side effect.
HandlerResult UserInfo(const json::value&, PlayerContext& context) {
  return HandlerResult::Ok(json::object{{"User", UserOf(*context.player, context.serverTime)}});
}

HandlerResult Empty(const json::value&, PlayerContext&) { return HandlerResult::Ok(json::object()); }

}  // namespace

// Register and UserOf both build their records here, so a field added here reaches both. The texts
// and the gender are taken over unchecked: Register has tested the gender before, while a null
// registration gives 0.
json::object NewUserRecord(const json::value& registration, const std::string& now, std::int64_t tutorialStep) {
  json::object user{
      {"nickName", TextField(registration, "nickName")},
      {"lastName", TextField(registration, "lastName")},
      {"firstName", TextField(registration, "firstName")},
      {"gender", IntField(registration, "gender")},
      {"introduction", ""},
      {"experience", 0},
      {"card", kInitialCardCapacity},
      {"level", 1},
      {"friendNumber", 0},
      {"status", 0},
      {"statusReason", ""},
      {"registeredAt", now},
      {"loginAt", now},
      {"friendGiftReceivedAt", ""},
      {"statusChangedAt", ""},
      {"loginCountTotal", 0},
      {"loginCountContinuous", 0},
      {"tutorialCompletedAt", ""},
      {"tutorialProgressedStep", tutorialStep},
      {"challengeBeginnerCompletedAt", ""},
      {"lpStock", 0},
      {"lpRecoveryAt", ""},
      {"apStock", 0},
      {"apRecoveryAt", ""},
      {"costumeId", 0},
      {"profileDeckNo", 0},
  };
  // These tables start as empty arrays and those of the next loop as empty objects. A table's kind
  // is part of the answer's form, since UserInfo sends the record as it is.
  for (const char* list :
       {"Card", "Item", "Costume", "Chara", "Present", "Currency", "Ticket", "Count", "Emblem", "RetweetInfo"}) {
    user[list] = json::array();
  }
  for (const char* record :
       {"Deck", "Lesson", "Work", "Gacha", "Memory", "Challenge", "Campaign", "Repayment", "Shop", "Login", "Link"}) {
    user[record] = json::object();
  }
  return user;
}

// The handlers run after this call has returned, so they hold copies of what they need from
// `settings`; changing the caller's settings later has no effect on them.
void RegisterBuiltinHandlers(HandlerRegistry& registry, const BuiltinSettings& settings) {
  registry.Register(
      "user/register",
      [settings](const json::value& post, PlayerContext& context) { return Register(post, context, settings); },
      EndpointAccess::Registration());
  registry.Register("session/create", CreateSession, EndpointAccess::SessionCreation());
  registry.Register("user/authorize", Authorize, EndpointAccess::SessionWithMask());
  registry.Register("user/info", UserInfo);
  registry.Register("time/get", Empty);
  registry.Register("log/bgm", Empty);
  // Behaviour reports: taken and answered, nothing kept.
  registry.Register("log/behavior", Empty);
  registry.Register(
      "resource/get",
      [version = settings.resourceVersion](const json::value&, PlayerContext&) {
        return HandlerResult::Ok(json::object{
            {"Client", json::object{{"Version", json::array{json::object{{"resourceVersion", version}}}}}}});
      },
      EndpointAccess::Open());
  registry.Register(
      "resource/version",
      [](const json::value&, PlayerContext&) {
        return HandlerResult::Ok(json::object{{"Resource", json::array()}});
      },
      EndpointAccess::Open());
}

}  // namespace Velmo::Server
