#include "server/handlers/account_link_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"
#include "server/wire_crypto.h"
#include "server/wire_protocol.h"

#include <algorithm>
#include <optional>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

constexpr std::size_t kCodeLength = 10;
// Beside the record: the hash of the transfer password, never answered.
constexpr std::string_view kPasswordKey = "linkPasswordHash";

std::string PasswordHash(const Player& player, const std::string& password) {
  return WireCrypto::Sha256Hex(player.playerId + ":" + password);
}

json::object& LinkOf(json::object& user) { return ObjectAt(user, "Link"); }

HandlerResult CreateCode(const json::value&, PlayerContext& context) {
  json::object& user = User(context);
  json::array& codes = ArrayAt(LinkOf(user), "Code");
  if (codes.empty()) {
    std::optional<std::string> code = WireCrypto::RandomAlphanumeric(kCodeLength);
    if (!code) return HandlerResult::Error(ResultCode::kInternalError, "no code could be made");
    codes.push_back(json::object{{"id", 1}, {"code", *code}, {"cryptedPassword", ""}});
  }
  return HandlerResult::Ok(json::object{{"User", user}});
}

// Connect and reconnect: a password for the code; the record shows only
// that one is set.
HandlerResult SetPassword(const json::value& post, PlayerContext& context, bool wholeUser) {
  const std::string password = Text(post, "password");
  if (password.empty()) return HandlerResult::Error(ResultCode::kShowMessage, "no password");
  json::object& user = User(context);
  json::array& codes = ArrayAt(LinkOf(user), "Code");
  if (codes.empty() || !codes.front().is_object()) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no transfer code issued");
  }
  const std::string hash = PasswordHash(*context.player, password);
  context.player->state[kPasswordKey] = hash;
  codes.front().get_object()["cryptedPassword"] = hash.substr(0, 16);
  if (wholeUser) return HandlerResult::Ok(json::object{{"User", user}});
  return HandlerResult::Ok(json::object{{"User", json::object{{"Link", LinkOf(user)}}}});
}

HandlerResult DisconnectCode(const json::value&, PlayerContext& context) {
  json::object& user = User(context);
  ArrayAt(LinkOf(user), "Code").clear();
  context.player->state.erase(kPasswordKey);
  return HandlerResult::Ok(json::object{{"User", user}});
}

// The player a code and password name, if both match.
std::optional<Player> ByCode(PlayerContext& context, const json::value& post) {
  const std::string code = Text(post, "code");
  const std::string password = Text(post, "password");
  if (code.empty() || password.empty()) return std::nullopt;
  for (const std::string& id : context.players.PlayerIds()) {
    std::optional<Player> player = context.players.Find(id);
    if (!player) continue;
    json::array& codes = ArrayAt(LinkOf(User(*player, context.serverTime)), "Code");
    if (codes.empty() || !codes.front().is_object() || TextOf(codes.front().get_object(), "code") != code) continue;
    const std::string stored = TextOf(player->state, kPasswordKey);
    if (stored.empty() || !WireCrypto::ConstantTimeEquals(stored, PasswordHash(*player, password))) return std::nullopt;
    return player;
  }
  return std::nullopt;
}

std::optional<Player> BySocial(PlayerContext& context, const json::value& post) {
  const std::int64_t type = Int(post, "type");
  const std::string socialId = Text(post, "socialId");
  if (socialId.empty()) return std::nullopt;
  for (const std::string& id : context.players.PlayerIds()) {
    std::optional<Player> player = context.players.Find(id);
    if (!player) continue;
    json::array& social = ArrayAt(LinkOf(User(*player, context.serverTime)), "Social");
    json::object* linked = FindBy(social, "type", type);
    if (linked != nullptr && TextOf(*linked, "socialId") == socialId) return player;
  }
  return std::nullopt;
}

json::array CurrencySummary(json::object& user) {
  json::array out;
  for (const json::value& row : ArrayAt(user, "Currency")) {
    if (const json::object* c = row.if_object()) {
      out.push_back(json::object{{"paid", IntOf(*c, "paid")}, {"free", IntOf(*c, "free")}});
    }
  }
  return out;
}

json::object Summary(Player& player, const std::string& now, bool social) {
  json::object& user = User(player, now);
  json::object out{{"playerId", player.playerId},
                   {"nickName", TextOf(user, "nickName")},
                   {"level", IntOf(user, "level")},
                   {"Currency", CurrencySummary(user)}};
  if (social) {
    for (const char* key : {"firstName", "lastName", "introduction"}) out[key] = TextOf(user, key);
    out["gender"] = IntOf(user, "gender");
    out["experience"] = IntOf(user, "experience");
  }
  return out;
}

// Before: the account on the calling device (empty for none); after: the
// one to be taken over.
HandlerResult Get(std::optional<Player> target, PlayerContext& context, bool social) {
  if (!target) return HandlerResult::Error(ResultCode::kShowMessage, "no account matches");
  json::object before;
  if (std::optional<Player> caller = context.players.Find(context.playerIdHeader)) {
    before = Summary(*caller, context.serverTime, social);
  }
  json::object transfer{{"before", json::object{{"User", std::move(before)}}},
                        {"after", json::object{{"User", Summary(*target, context.serverTime, social)}}}};
  return HandlerResult::Ok(json::object{{"Link", json::object{{"Transfer", json::array{std::move(transfer)}}}}});
}

HandlerResult Transfer(std::optional<Player> target, PlayerContext& context) {
  if (!target) return HandlerResult::Error(ResultCode::kShowMessage, "no account matches");
  context.responseHeaders.Add(std::string(WireProtocol::kAuthorizationKey),
                              WireProtocol::MaskCommonKey(target->commonKey, context.guid));
  return HandlerResult::Ok(json::object{{"User", json::object{{"playerId", target->playerId}}}});
}

HandlerResult ConnectSocial(const json::value& post, PlayerContext& context) {
  const std::int64_t type = Int(post, "type");
  const std::string socialId = Text(post, "socialId");
  if (type < 1 || type > 4 || socialId.empty() || Text(post, "idToken").empty()) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no usable social login");
  }
  json::object& user = User(context);
  json::array& social = ArrayAt(LinkOf(user), "Social");
  // One row per provider; its id is the provider's number.
  UpsertById(social, json::object{{"id", type}, {"type", type}, {"socialId", socialId}});
  return HandlerResult::Ok(json::object{{"User", user}});
}

HandlerResult DisconnectSocial(const json::value& post, PlayerContext& context) {
  json::array& social = ArrayAt(LinkOf(User(context)), "Social");
  const std::int64_t type = Int(post, "type");
  social.erase(std::remove_if(
                   social.begin(), social.end(),
                   [&](const json::value& row) { return row.is_object() && IntOf(row.get_object(), "type") == type; }),
               social.end());
  return HandlerResult::Ok(json::object());
}

// The take-over calls come from a device that may hold another account or
// none: no player, no session, but the GUID its key is masked with.
constexpr EndpointAccess kTakeOver{false, false, true, false};

}  // namespace

void RegisterAccountLinkHandlers(HandlerRegistry& registry) {
  registry.Register("link/code/create", CreateCode);
  registry.Register("link/code/connect",
                    [](const json::value& post, PlayerContext& context) { return SetPassword(post, context, true); });
  registry.Register("link/code/reconnect",
                    [](const json::value& post, PlayerContext& context) { return SetPassword(post, context, false); });
  registry.Register("link/code/disconnect", DisconnectCode);
  registry.Register(
      "link/code/get",
      [](const json::value& post, PlayerContext& context) { return Get(ByCode(context, post), context, false); },
      kTakeOver);
  registry.Register(
      "link/code/transfer",
      [](const json::value& post, PlayerContext& context) { return Transfer(ByCode(context, post), context); },
      kTakeOver);
  registry.Register("link/social/connect", ConnectSocial);
  registry.Register("link/social/disconnect", DisconnectSocial);
  registry.Register(
      "link/social/get",
      [](const json::value& post, PlayerContext& context) { return Get(BySocial(context, post), context, true); },
      kTakeOver);
  registry.Register(
      "link/social/transfer",
      [](const json::value& post, PlayerContext& context) {
        if (Text(post, "idToken").empty()) return HandlerResult::Error(ResultCode::kShowMessage, "no identity token");
        return Transfer(BySocial(context, post), context);
      },
      kTakeOver);
}

}  // namespace Velmo::Server
