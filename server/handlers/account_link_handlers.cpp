#include "server/handlers/account_link_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"
#include "server/wire_crypto.h"
#include "server/wire_protocol.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

constexpr std::size_t kCodeLength = 10;
constexpr std::size_t kMinPasswordLength = 8;
constexpr std::size_t kMaxPasswordLength = 34;
// Beside the record, never answered: the verifier of the transfer password,
// "<scheme>$<iterations>$<salt>$<hash>" (salt and hash in Base64), with a
// salt of its own for every password set.
constexpr std::string_view kVerifierKey = "linkPasswordVerifier";
constexpr std::string_view kScheme = "pbkdf2-sha256";
// An earlier server kept SHA-256 hex of "<player id>:<password>" under this
// key; a state file's old entry is stretched into a verifier of the scheme
// below when the file is loaded, so its password still works.
constexpr std::string_view kLegacyHashKey = "linkPasswordHash";
constexpr std::string_view kLegacyScheme = "pbkdf2-sha256-over-sha256";
constexpr int kIterations = 100000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// What the record shows once a password is set: random bytes, so it says
// that one is set and nothing of it.
constexpr std::size_t kMarkerBytes = 8;

std::optional<std::string> MakeVerifier(std::string_view scheme, std::string_view secret) {
  std::optional<std::string> salt = WireCrypto::RandomBytes(kSaltBytes);
  if (!salt) return std::nullopt;
  std::optional<std::string> hash = WireCrypto::Pbkdf2Sha256(secret, *salt, kIterations, kHashBytes);
  if (!hash) return std::nullopt;
  return std::string(scheme) + "$" + std::to_string(kIterations) + "$" + WireCrypto::Base64Encode(*salt) + "$" +
         WireCrypto::Base64Encode(*hash);
}

// Splits "a$b$c$d" into its four parts; false for any other shape.
bool SplitVerifier(std::string_view verifier, std::string_view (&parts)[4]) {
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t dollar = verifier.find('$');
    if (dollar == std::string_view::npos) return false;
    parts[i] = verifier.substr(0, dollar);
    verifier.remove_prefix(dollar + 1);
  }
  parts[3] = verifier;
  return verifier.find('$') == std::string_view::npos;
}

bool PasswordMatches(const Player& player, const std::string& password) {
  const std::string verifier = TextOf(player.state, kVerifierKey);
  std::string_view parts[4];
  if (!SplitVerifier(verifier, parts)) return false;
  std::string secret = password;
  if (parts[0] == kLegacyScheme) {
    secret = WireCrypto::Sha256Hex(player.playerId + ":" + password);
  } else if (parts[0] != kScheme) {
    return false;
  }
  const std::string iterations(parts[1]);
  if (iterations.empty() || iterations.size() > 7 || iterations.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const std::optional<std::string> salt = WireCrypto::Base64Decode(parts[2]);
  const std::optional<std::string> expected = WireCrypto::Base64Decode(parts[3]);
  if (!salt || !expected || expected->empty()) return false;
  const std::optional<std::string> hash =
      WireCrypto::Pbkdf2Sha256(secret, *salt, std::stoi(iterations), expected->size());
  return hash && WireCrypto::ConstantTimeEquals(*hash, *expected);
}

std::optional<std::string> NewMarker() {
  std::optional<std::string> bytes = WireCrypto::RandomBytes(kMarkerBytes);
  if (!bytes) return std::nullopt;
  return WireCrypto::Base64Encode(*bytes);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The client's rules: 8 to 34 characters, each a digit or an ASCII
// character from "A" to "z" (the letters and "[\\]^_`").
bool IsTransferPassword(const std::string& password) {
  if (password.size() < kMinPasswordLength || password.size() > kMaxPasswordLength) return false;
  return std::all_of(password.begin(), password.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z'); });
}

json::object& LinkOf(json::object& user) { return ObjectAt(user, "Link"); }

HandlerResult CreateCode(const json::value&, PlayerContext& context) {
  json::object& user = User(context);
  json::array& codes = ArrayAt(LinkOf(user), "Code");
  if (codes.empty()) {
    std::optional<std::string> code = WireCrypto::RandomAlphanumeric(kCodeLength);
    if (!code) return HandlerResult::Error(ResultCode::kInternalError, "no code could be made");
    // The new device lower-cases what is typed: a code shows as it is sent.
    *code = Lower(*code);
    codes.push_back(json::object{{"id", 1}, {"code", *code}, {"cryptedPassword", ""}});
  }
  return HandlerResult::Ok(json::object{{"User", user}});
}

// Connect and reconnect: a password for the code; the record shows only
// that one is set.
HandlerResult SetPassword(const json::value& post, PlayerContext& context, bool wholeUser) {
  const std::string password = Text(post, "password");
  if (!IsTransferPassword(password)) return HandlerResult::Error(ResultCode::kShowMessage, "not a usable password");
  json::object& user = User(context);
  json::array& codes = ArrayAt(LinkOf(user), "Code");
  if (codes.empty() || !codes.front().is_object()) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no transfer code issued");
  }
  std::optional<std::string> verifier = MakeVerifier(kScheme, password);
  std::optional<std::string> marker = NewMarker();
  if (!verifier || !marker) return HandlerResult::Error(ResultCode::kInternalError, "the password could not be kept");
  codes.front().get_object()["cryptedPassword"] = *marker;
  json::object answer{{"User", wholeUser ? json::value(user) : json::object{{"Link", LinkOf(user)}}}};
  // Last: a key added to or taken from the state moves the record.
  context.player->state.erase(kLegacyHashKey);
  context.player->state[kVerifierKey] = *verifier;
  return HandlerResult::Ok(std::move(answer));
}

HandlerResult DisconnectCode(const json::value&, PlayerContext& context) {
  json::object& user = User(context);
  ArrayAt(LinkOf(user), "Code").clear();
  json::object answer{{"User", user}};
  context.player->state.erase(kVerifierKey);
  return HandlerResult::Ok(std::move(answer));
}

// The player a code and password name, if both match.
std::optional<Player> ByCode(PlayerContext& context, const json::value& post) {
  const std::string code = Lower(Text(post, "code"));
  const std::string password = Text(post, "password");
  if (code.empty() || password.empty()) return std::nullopt;
  for (const std::string& id : context.players.PlayerIds()) {
    std::optional<Player> player = context.players.Find(id);
    if (!player) continue;
    json::array& codes = ArrayAt(LinkOf(User(*player, context.serverTime)), "Code");
    if (codes.empty() || !codes.front().is_object() || Lower(TextOf(codes.front().get_object(), "code")) != code)
      continue;
    if (!PasswordMatches(*player, password)) return std::nullopt;
    return player;
  }
  return std::nullopt;
}

// The player a provider's account is linked to, if the post's token is one
// the sign-in service issued for that account.
std::optional<Player> BySocial(PlayerContext& context, const json::value& post, const SocialSignIn& signIn) {
  const std::int64_t type = Int(post, "type");
  const std::string socialId = Text(post, "socialId");
  if (!signIn.Verify(type, socialId, Text(post, "idToken"))) return std::nullopt;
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

HandlerResult ConnectSocial(const json::value& post, PlayerContext& context, const SocialSignIn& signIn) {
  const std::int64_t type = Int(post, "type");
  const std::string socialId = Text(post, "socialId");
  if (!signIn.Verify(type, socialId, Text(post, "idToken"))) {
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

bool UpgradeStoredLinkPassword(Player& player) {
  const std::string legacy = TextOf(player.state, kLegacyHashKey);
  if (legacy.empty()) return false;
  std::optional<std::string> verifier = MakeVerifier(kLegacyScheme, legacy);
  std::optional<std::string> marker = NewMarker();
  if (!verifier || !marker) return false;
  player.state[kVerifierKey] = *verifier;
  player.state.erase(kLegacyHashKey);
  json::value* user = player.state.if_contains("User");
  json::object* record = user != nullptr ? user->if_object() : nullptr;
  if (record != nullptr) {
    for (json::value& row : ArrayAt(ObjectAt(*record, "Link"), "Code")) {
      json::object* code = row.if_object();
      if (code != nullptr && !TextOf(*code, "cryptedPassword").empty()) (*code)["cryptedPassword"] = *marker;
    }
  }
  return true;
}

void RegisterAccountLinkHandlers(HandlerRegistry& registry, const SocialSignIn& signIn) {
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
  registry.Register("link/social/connect", [&signIn](const json::value& post, PlayerContext& context) {
    return ConnectSocial(post, context, signIn);
  });
  registry.Register("link/social/disconnect", DisconnectSocial);
  registry.Register(
      "link/social/get",
      [&signIn](const json::value& post, PlayerContext& context) {
        return Get(BySocial(context, post, signIn), context, true);
      },
      kTakeOver);
  registry.Register(
      "link/social/transfer",
      [&signIn](const json::value& post, PlayerContext& context) {
        return Transfer(BySocial(context, post, signIn), context);
      },
      kTakeOver);
}

}  // namespace Velmo::Server
