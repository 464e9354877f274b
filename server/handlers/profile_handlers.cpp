#include "server/handlers/profile_handlers.h"

#include "server/handlers/friend_handlers.h"
#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// The edit popups' limits, in 16-bit units.
constexpr std::size_t kNickNameUnits = 8;
constexpr std::size_t kNameUnits = 5;
constexpr std::size_t kIntroductionUnits = 60;

HandlerResult View(const json::value& post, PlayerContext& context) {
  json::array profiles;
  const std::string id = Text(post, "playerId");
  if (std::optional<Player> player = context.players.Find(id)) {
    profiles.push_back(ProfileOf(id, User(*player, context.serverTime)));
  }
  return HandlerResult::Ok(json::object{{"Profile", std::move(profiles)}});
}

// The length of UTF-8 text in 16-bit units, as the client's fields count
// it: a character beyond the basic plane counts two.
std::size_t Utf16Units(std::string_view text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Blank: nothing but spaces (the ideographic one too), tabs and line breaks.
bool IsBlank(std::string_view text) {
  while (!text.empty()) {
    if (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r') {
      text.remove_prefix(1);
    } else if (text.starts_with("\xE3\x80\x80")) {
      text.remove_prefix(3);
    } else {
      return false;
    }
  }
  return true;
}

// Stores the text fields of the post and answers them as stored. Each
// must be a non-blank text of at most `maxUnits` 16-bit units (the edit
// popups' limit; 0 checks nothing); otherwise nothing is stored.
HandlerResult EditTexts(std::initializer_list<const char*> keys, std::size_t maxUnits, const json::value& post,
                        PlayerContext& context) {
  for (const char* key : keys) {
    const std::string value = Text(post, key);
    if (maxUnits == 0) break;
    if (IsBlank(value) || Utf16Units(value) > maxUnits)
      return HandlerResult::Error(ResultCode::kShowMessage, std::string("the ") + key + " cannot be used");
  }
  json::object& user = User(context);
  json::object stored;
  for (const char* key : keys) {
    user[key] = Text(post, key);
    stored[key] = user[key];
  }
  return HandlerResult::Ok(json::object{{"User", std::move(stored)}});
}

HandlerResult EditGender(const json::value& post, PlayerContext& context) {
  const std::int64_t gender = Int(post, "gender");
  if (gender != 1 && gender != 2) return HandlerResult::Error(ResultCode::kShowMessage, "no such gender");
  User(context)["gender"] = gender;
  return HandlerResult::Ok(json::object{{"User", json::object{{"gender", gender}}}});
}

HandlerResult EditDeck(const json::value& post, PlayerContext& context) {
  const std::int64_t deckNo = Int(post, "deckNo");
  if (deckNo < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such deck");
  User(context)["profileDeckNo"] = deckNo;
  return HandlerResult::Ok(json::object{{"User", json::object{{"profileDeckNo", deckNo}}}});
}

HandlerResult Trophy(const json::value& post, PlayerContext& context) {
  json::object& trophies = ObjectAt(context.player->state, "profileTrophies");
  trophies[std::to_string(Int(post, "no"))] = Int(post, "masterId");
  return HandlerResult::Ok(json::object());
}

}  // namespace

void RegisterProfileHandlers(HandlerRegistry& registry) {
  registry.Register("profile/view", View);
  registry.Register("profile/edit/name", [](const json::value& post, PlayerContext& context) {
    return EditTexts({"firstName", "lastName"}, kNameUnits, post, context);
  });
  registry.Register("profile/edit/nickname", [](const json::value& post, PlayerContext& context) {
    return EditTexts({"nickName"}, kNickNameUnits, post, context);
  });
  registry.Register("profile/edit/introduction", [](const json::value& post, PlayerContext& context) {
    return EditTexts({"introduction"}, kIntroductionUnits, post, context);
  });
  registry.Register("profile/edit/gender", EditGender);
  registry.Register("profile/edit/deck", EditDeck);
  registry.Register("profile/edit", [](const json::value& post, PlayerContext& context) {
    EditTexts({"firstName", "lastName", "nickName", "introduction"}, 0, post, context);
    return HandlerResult::Ok(json::object());
  });
  registry.Register("profile/trophy", Trophy);
}

}  // namespace Velmo::Server
