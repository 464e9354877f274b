#include "server/handlers/home_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/handlers/present_handlers.h"
#include "server/server_options.h"

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

constexpr std::int64_t kRequestReceived = 2;

// What the home notice publishes besides the badges (the banners, the
// appeal strip, the campaigns on show), from the server's notice file.
const json::object& HomeNotice() {
  static const json::object notice = LoadObjectFile(FixturesDir() + "/home_notice.json");
  return notice;
}

struct MissionKind {
  std::string_view list;    // the player's list under "Challenge"/"Achieve"
  std::string_view detail;  // the step table
  std::string_view key;     // the mission id column of both
};
constexpr MissionKind kMissionKinds[] = {
    {"Common", "challenge/common/detail", "challengeCommonId"},
    {"Daily", "challenge/daily/detail", "challengeDailyId"},
    {"Beginner", "challenge/beginner/detail", "challengeBeginnerId"},
};

// The mission steps the player has reached and not received: a step row
// of the mission tables whose target the player's value meets and whose
// step lies above the received one. Beginner missions count until the
// player has completed them.
std::int64_t ReceivableMissionSteps(const MasterTables& masters, json::object& user) {
  const bool beginnerDone = !TextOf(user, "challengeBeginnerCompletedAt").empty();
  json::object& achieve = ObjectPath(user, {"Challenge", "Achieve"});
  std::int64_t steps = 0;
  for (const MissionKind& kind : kMissionKinds) {
    if (kind.list == "Beginner" && beginnerDone) continue;
    const json::value* list = achieve.if_contains(kind.list);
    if (list == nullptr || !list->is_array()) continue;
    for (const json::value& entry : list->get_array()) {
      const json::object* mission = entry.if_object();
      if (mission == nullptr) continue;
      const std::int64_t id = IntOf(*mission, kind.key);
      for (const json::object& step : masters.Rows(kind.detail)) {
        if (IntOf(step, kind.key) == id && IntOf(step, "value") <= IntOf(*mission, "value") &&
            IntOf(step, "step") > IntOf(*mission, "receivedStep")) {
          ++steps;
        }
      }
    }
  }
  return steps;
}

HandlerResult Notice(const MasterTables& masters, PlayerContext& context) {
  DeliverScheduledPresents(masters, context);
  json::object& user = User(context);
  std::int64_t presents = 0;
  for (const json::value& row : ArrayAt(user, "Present")) {
    if (row.is_object() && TextOf(row.get_object(), "receivedAt").empty()) ++presents;
  }
  const std::int64_t missions = ReceivableMissionSteps(masters, user);
  bool requested = false;
  for (const json::value& row : ArrayAt(context.player->state, "Friends")) {
    requested = requested || (row.is_object() && IntOf(row.get_object(), "status") == kRequestReceived);
  }
  json::object answer{{"Badge", json::array{json::object{{"presentCount", presents},
                                                         {"hasFriendReceiving", requested ? 1 : 0},
                                                         {"latestInformationUpdatedAt", ""},
                                                         {"hasReceivableChallengeReward", missions},
                                                         {"hasReceivableEventChallengeReward", 0},
                                                         {"hasReceivableCampaignChallengeReward", 0},
                                                         {"hasProductLimit", 0}}}}};
  for (const auto& [key, value] : HomeNotice()) answer[key] = value;
  return HandlerResult::Ok(std::move(answer));
}

}  // namespace

void RegisterHomeHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("home/notice",
                    [&masters](const json::value&, PlayerContext& context) { return Notice(masters, context); });
}

}  // namespace Velmo::Server
