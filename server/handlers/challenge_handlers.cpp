#include "server/handlers/challenge_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <string>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

constexpr std::int64_t kRewardFreePerMission = 10;
constexpr std::int64_t kFreeCurrency = 1;

HandlerResult Info(PlayerContext& context) {
  json::object& user = UserOf(context);
  json::object answer{
      {"User", json::object{{"Challenge", ObjectAt(user, "Challenge")}, {"Campaign", ObjectAt(user, "Campaign")}}}};
  if (const json::value* event = context.player->state.if_contains("Event"); event != nullptr && event->is_object()) {
    answer["Event"] = *event;
  }
  return HandlerResult::Ok(std::move(answer));
}

// Receives the listed missions of one list; the changed rows come back
// newest first, as the real server sends them (not in master order).
json::array ReceiveFrom(json::array& missions, const std::vector<std::int64_t>& ids) {
  json::array changed;
  for (std::int64_t id : ids) {
    if (json::object* mission = FindBy(missions, "id", id)) {
      (*mission)["receivedStep"] = (*mission)["currentStep"];
      changed.insert(changed.begin(), *mission);
    }
  }
  return changed;
}

bool AllReceived(const json::array& missions) {
  return std::all_of(missions.begin(), missions.end(),
                     [](const json::value& m) { return Int(m, "receivedStep") >= Int(m, "currentStep"); });
}

HandlerResult Receive(const json::value& post, PlayerContext& context) {
  const std::string type = Text(post, "challengeType");
  if (type != "Common" && type != "Daily" && type != "Beginner") {
    return HandlerResult::Error(ResultCode::kMalformedRequest, "unknown challenge type " + type);
  }
  const std::vector<std::int64_t> ids = Ints(post, "challengeDetailIds");
  const std::int64_t eventId = Int(post, "eventId");
  // The event state is made before the user record is held: adding a key
  // to the state moves its members.
  json::object& event = ObjectAt(context.player->state, "Event");
  json::object& user = UserOf(context);
  json::object answerUser;
  json::object answer;
  std::size_t received = 0;
  if (eventId == 0) {
    json::array& missions = ArrayAt(ObjectPath(user, {"Challenge", "Achieve"}), type);
    json::array changed = ReceiveFrom(missions, ids);
    received = changed.size();
    if (type == "Beginner" && received > 0 && AllReceived(missions) &&
        Text(user, "challengeBeginnerCompletedAt").empty()) {
      user["challengeBeginnerCompletedAt"] = context.serverTime;
    }
    answerUser["Challenge"] = json::object{{"Achieve", json::object{{type, std::move(changed)}}}};
  } else {
    // Event missions live in the event module of that event, if the state has one.
    for (auto& [kind, module] : event) {
      if (!module.is_object() || Int(module, "eventId") != eventId) continue;
      json::array& missions = ArrayAt(ObjectPath(module.get_object(), {"User", "Challenge", "Achieve"}), type);
      json::array changed = ReceiveFrom(missions, ids);
      received = changed.size();
      answer["Event"] = json::object{
          {kind, json::object{
                     {"eventId", eventId},
                     {"User", json::object{{"Challenge",
                                            json::object{{"Achieve", json::object{{type, std::move(changed)}}}}}}}}}};
    }
  }
  if (received == 0) return HandlerResult::Error(ResultCode::kShowMessage, "no such mission");
  answerUser["challengeBeginnerCompletedAt"] = Text(user, "challengeBeginnerCompletedAt");
  answerUser["Currency"] =
      GrantFreeCurrency(user, kFreeCurrency, kRewardFreePerMission * static_cast<std::int64_t>(received));
  answer["User"] = std::move(answerUser);
  return HandlerResult::Ok(std::move(answer));
}

}  // namespace

void RegisterChallengeHandlers(HandlerRegistry& registry) {
  registry.Register("challenge/info", [](const json::value&, PlayerContext& context) { return Info(context); });
  registry.Register("challenge/receive", Receive);
}

}  // namespace Velmo::Server
