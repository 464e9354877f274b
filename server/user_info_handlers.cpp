/*
 * Answers "user/info" with the player's stored "User" record, merging a fixture's record into it
 * the first time. The fixture is parsed once, at registration, and the handler shares it read-only
 * between calls. A flag in the player's state marks the merge as done; without a fixture the flag
 * stays unset, so a later registration that has one can still fill the record.
 */
#include "server/user_info_handlers.h"

#include "server/builtin_handlers.h"

#include <boost/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>

namespace Velmo::Server {

namespace json = boost::json;

namespace {

// The state key that tells a record already filled from the fixture.
constexpr std::string_view kFilledKey = "userInfoFixtureApplied";

// What a player keeps of their own when the fixture's tables come in.
constexpr std::string_view kOwnProfile[] = {"nickName", "lastName", "firstName", "gender", "registeredAt", "loginAt"};

std::shared_ptr<const json::object> LoadFixture(const std::string& file, std::string* error) {
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // Null is also the answer for an empty file name, but only a real failure writes the error
    // text.
    if (error) *error = "cannot read " + file;
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  boost::system::error_code ec;
  json::value value = json::parse(text.str(), ec);
  const json::object* root = ec ? nullptr : value.if_object();
  const json::value* user = root ? root->if_contains("User") : nullptr;
  if (!user || !user->is_object()) {
    if (error) *error = file + " holds no \"User\" record";
    return nullptr;
  }
  return std::make_shared<const json::object>(user->get_object());
}

HandlerResult UserInfo(const std::shared_ptr<const json::object>& fixture, PlayerContext& context) {
  Player& player = *context.player;
  json::value& stored = player.state["User"];
  // A missing key has just been added as null by operator[], so a new player gets a fresh record
  // here.
  if (!stored.is_object()) stored = NewUserRecord(json::value(), context.serverTime);
  if (fixture && !player.state.contains(kFilledKey)) {
    // Works on a copy, because the fixture serves all players. A profile key the player lacks
    // keeps the fixture's value.
    json::object filled = *fixture;
    const json::object& own = stored.get_object();
    for (std::string_view key : kOwnProfile) {
      if (const json::value* value = own.if_contains(key)) filled[key] = *value;
    }
    stored = std::move(filled);
    player.state[kFilledKey] = true;
  }
  return HandlerResult::Ok(json::object{{"User", stored}});
}

}  // namespace

void RegisterUserInfoHandlers(HandlerRegistry& registry, const std::string& fixtureFile, std::string* error) {
  std::shared_ptr<const json::object> fixture = LoadFixture(fixtureFile, error);
  registry.Register("user/info",
                    [fixture](const json::value&, PlayerContext& context) { return UserInfo(fixture, context); });
}

}  // namespace Velmo::Server
