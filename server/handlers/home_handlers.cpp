#include "server/handlers/home_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/handlers/present_handlers.h"

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

constexpr std::int64_t kRequestReceived = 2;

HandlerResult Notice(const MasterTables& masters, PlayerContext& context) {
  DeliverScheduledPresents(masters, context);
  json::object& user = User(context);
  std::int64_t presents = 0;
  for (const json::value& row : ArrayAt(user, "Present")) {
    if (row.is_object() && TextOf(row.get_object(), "receivedAt").empty()) ++presents;
  }
  bool requested = false;
  for (const json::value& row : ArrayAt(context.player->state, "Friends")) {
    requested = requested || (row.is_object() && IntOf(row.get_object(), "status") == kRequestReceived);
  }
  json::object answer{{"Badge", json::array{json::object{{"presentCount", presents},
                                                         {"hasFriendReceiving", requested ? 1 : 0},
                                                         {"latestInformationUpdatedAt", ""},
                                                         {"hasReceivableChallengeReward", 0},
                                                         {"hasReceivableEventChallengeReward", 0},
                                                         {"hasReceivableCampaignChallengeReward", 0},
                                                         {"hasProductLimit", 0}}}}};
  if (const json::value* notice = GameMaster().if_contains("HomeNotice"); notice != nullptr && notice->is_object()) {
    for (const auto& [key, value] : notice->get_object()) answer[key] = value;
  }
  return HandlerResult::Ok(std::move(answer));
}

}  // namespace

void RegisterHomeHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("home/notice",
                    [&masters](const json::value&, PlayerContext& context) { return Notice(masters, context); });
}

}  // namespace Velmo::Server
