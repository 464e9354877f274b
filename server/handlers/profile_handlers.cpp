/*
 * Reads and edits profile data in the player store. The edits write straight into the current
 * player's user object, apart from trophies, which go into an object of their own in the player's
 * state. View instead looks up whichever player the post names.
 */
#include "server/handlers/profile_handlers.h"

#include "server/handlers/friend_handlers.h"
#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <initializer_list>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

HandlerResult View(const json::value& post, PlayerContext& context) {
  json::array profiles;
  const std::string id = Text(post, "playerId");
  // An unknown id is not an error: the answer is Ok with an empty "Profile" list.
  if (std::optional<Player> player = context.players.Find(id)) {
    profiles.push_back(ProfileOf(id, User(*player, context.serverTime)));
  }
  return HandlerResult::Ok(json::object{{"Profile", std::move(profiles)}});
}

// Stores the text fields of the post and answers them as stored.
HandlerResult EditTexts(std::initializer_list<const char*> keys, const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  json::object stored;
  for (const char* key : keys) {
    // Each listed key is overwritten on every call, whether or not the post carries it, so a route
    // must list only the fields its form sends.
    user[key] = Text(post, key);
    stored[key] = user[key];
  }
  return HandlerResult::Ok(json::object{{"User", std::move(stored)}});
}

HandlerResult EditGender(const json::value& post, PlayerContext& context) {
  const std::int64_t gender = Int(post, "gender");
  // Checked before the write, so a refused value leaves the stored gender as it was.
  if (gender != 1 && gender != 2) return HandlerResult::Error(ResultCode::kShowMessage, "no such gender");
  User(context)["gender"] = gender;
  return HandlerResult::Ok(json::object{{"User", json::object{{"gender", gender}}}});
}

HandlerResult EditDeck(const json::value& post, PlayerContext& context) {
  const std::int64_t deckNo = Int(post, "deckNo");
  // Deck numbers start at 1; zero or less is refused and the stored number stays.
  if (deckNo < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such deck");
  User(context)["profileDeckNo"] = deckNo;
  return HandlerResult::Ok(json::object{{"User", json::object{{"profileDeckNo", deckNo}}}});
}

HandlerResult Trophy(const json::value& post, PlayerContext& context) {
  json::object& trophies = ObjectAt(context.player->state, "profileTrophies");
  // Slots are keyed by their number as text, since JSON object keys are strings: no 2 with
  // masterId 501 is kept as "2": 501. Setting a slot again replaces its trophy.
  trophies[std::to_string(Int(post, "no"))] = Int(post, "masterId");
  return HandlerResult::Ok(json::object());
}

}  // namespace

void RegisterProfileHandlers(HandlerRegistry& registry) {
  registry.Register("profile/view", View);
  registry.Register("profile/edit/name", [](const json::value& post, PlayerContext& context) {
    return EditTexts({"firstName", "lastName"}, post, context);
  });
  registry.Register("profile/edit/nickname", [](const json::value& post, PlayerContext& context) {
    return EditTexts({"nickName"}, post, context);
  });
  registry.Register("profile/edit/introduction", [](const json::value& post, PlayerContext& context) {
    return EditTexts({"introduction"}, post, context);
  });
  registry.Register("profile/edit/gender", EditGender);
  registry.Register("profile/edit/deck", EditDeck);
  // Saves all four texts at once but drops the stored values EditTexts returns, answering with an
  // empty object.
  registry.Register("profile/edit", [](const json::value& post, PlayerContext& context) {
    EditTexts({"firstName", "lastName", "nickName", "introduction"}, post, context);
    return HandlerResult::Ok(json::object());
  });
  registry.Register("profile/trophy", Trophy);
}

}  // namespace Velmo::Server
