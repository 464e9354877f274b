#include "server/handlers/gacha_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

constexpr std::string_view kHistoryKey = "currencyHistory";
// The payment kinds a draw names.
constexpr std::int64_t kPayCurrency = 1;
constexpr std::int64_t kPayFriendPoint = 4;
constexpr std::int64_t kPayTicket = 5;
constexpr std::int64_t kCardRewardType = 2;
constexpr std::int64_t kGachaReason = 5;

const json::object* Detail(std::int64_t gachaId, std::int64_t detailId) {
  const json::value* details = GameMaster().if_contains("GachaDetail");
  if (details == nullptr || !details->is_array()) return nullptr;
  for (const json::value& row : details->get_array()) {
    const json::object* d = row.if_object();
    if (d != nullptr && IntOf(*d, "id") == detailId && IntOf(*d, "gachaId") == gachaId) return d;
  }
  return nullptr;
}

HandlerResult Info(const json::value&, PlayerContext& context) {
  const json::value* gachas = GameMaster().if_contains("Gacha");
  return HandlerResult::Ok(json::object{{"Gacha", gachas != nullptr ? *gachas : json::array()},
                                        {"User", json::object{{"Gacha", ObjectAt(User(context), "Gacha")}}}});
}

std::int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Takes the diamonds, free ones first; the changed row, or none when the
// player cannot pay.
std::optional<json::object> PayCurrency(PlayerContext& context, std::int64_t masterId, std::int64_t price) {
  json::object& user = User(context);
  json::object* currency = FindBy(ArrayAt(user, "Currency"), "masterId", masterId);
  if (currency == nullptr) return std::nullopt;
  std::int64_t free = IntOf(*currency, "free");
  std::int64_t paid = IntOf(*currency, "paid");
  if (free + paid < price) return std::nullopt;
  const std::int64_t fromFree = std::min(free, price);
  free -= fromFree;
  paid -= price - fromFree;
  (*currency)["free"] = free;
  (*currency)["paid"] = paid;
  json::array& history = ArrayAt(context.player->state, kHistoryKey);
  history.push_back(json::object{{"id", NextId(history, 1)},
                                 {"masterId", masterId},
                                 {"paid", -(price - fromFree)},
                                 {"free", -fromFree},
                                 {"paidBalance", paid},
                                 {"freeBalance", free},
                                 {"reasonId", kGachaReason},
                                 {"jsonMessage", "{}"},
                                 {"createdTime", UnixSeconds()}});
  return *currency;
}

HandlerResult Draw(OutcomeRandom& outcomes, const json::value& post, PlayerContext& context) {
  const std::int64_t gachaId = Int(post, "gachaId");
  const std::int64_t detailId = Int(post, "gachaDetailId");
  const std::int64_t payment = Int(post, "consumeRewardTypeId");
  const json::object* detail = Detail(gachaId, detailId);
  const json::value* pools = GameMaster().if_contains("GachaCards");
  const json::value* pool =
      pools != nullptr && pools->is_object() ? pools->get_object().if_contains(std::to_string(gachaId)) : nullptr;
  if (detail == nullptr || pool == nullptr || !pool->is_array() || pool->get_array().empty()) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no such gacha");
  }
  json::object answerUser;
  json::array deletedTickets;
  json::object& user = User(context);
  if (payment == kPayTicket) {
    json::array& tickets = ArrayAt(user, "Ticket");
    json::object* ticket = FindBy(tickets, "ticketId", IntOf(*detail, "ticketId"));
    if (IntOf(*detail, "ticketId") == 0 || ticket == nullptr) {
      return HandlerResult::Error(ResultCode::kShowMessage, "no ticket for this draw");
    }
    const std::int64_t id = IntOf(*ticket, "id");
    deletedTickets.push_back(id);
    tickets.erase(
        std::remove_if(tickets.begin(), tickets.end(),
                       [&](const json::value& t) { return t.is_object() && IntOf(t.get_object(), "id") == id; }),
        tickets.end());
  } else if (payment == kPayFriendPoint) {
    json::object* points = FindBy(ArrayAt(user, "Item"), "itemId", IntOf(*detail, "itemId"));
    if (points == nullptr || IntOf(*points, "number") < IntOf(*detail, "price")) {
      return HandlerResult::Error(ResultCode::kShowMessage, "not enough friend points");
    }
    answerUser["Item"] = json::array{AddItem(user, IntOf(*detail, "itemId"), -IntOf(*detail, "price"))};
  } else if (payment == kPayCurrency) {
    std::optional<json::object> paid =
        PayCurrency(context, IntOf(*detail, "currencyMasterId"), IntOf(*detail, "price"));
    if (!paid) return HandlerResult::Error(ResultCode::kShowMessage, "not enough diamonds");
    answerUser["Currency"] = json::array{std::move(*paid)};
  } else {
    return HandlerResult::Error(ResultCode::kShowMessage, "unknown payment");
  }

  json::object& stored = User(context);
  json::array& cards = ArrayAt(stored, "Card");
  json::array drawn;
  json::array rewards;
  const json::array& candidates = pool->get_array();
  for (std::int64_t i = 0; i < std::max<std::int64_t>(IntOf(*detail, "times"), 1); ++i) {
    const json::value& masterId =
        candidates[static_cast<std::size_t>(outcomes.Between(0, static_cast<std::int64_t>(candidates.size()) - 1))];
    json::object card{{"id", NextId(cards, 1)}, {"masterId", masterId}, {"experience", 0},   {"exceed", 0},
                      {"flagProtection", 0},    {"flagCharmBoard", 0},  {"extendParam1", 0}, {"extendParam2", 0},
                      {"extendParam3", 0}};
    cards.push_back(card);
    drawn.push_back(std::move(card));
    rewards.push_back(json::object{{"type", kCardRewardType},
                                   {"masterId", masterId},
                                   {"number", 1},
                                   {"reasonId", kGachaReason},
                                   {"relationId", 0},
                                   {"isPaid", payment == kPayCurrency}});
  }
  answerUser["Card"] = std::move(drawn);

  json::array& counts = ArrayAt(ObjectAt(stored, "Gacha"), "Count");
  json::object* count = nullptr;
  for (json::value& row : counts) {
    json::object* c = row.if_object();
    if (c != nullptr && IntOf(*c, "masterId") == gachaId && IntOf(*c, "gachaDetailId") == detailId) count = c;
  }
  if (count == nullptr) {
    counts.push_back(
        json::object{{"id", NextId(counts, 1)}, {"masterId", gachaId}, {"gachaDetailId", detailId}, {"drawCount", 0}});
    count = &counts.back().get_object();
  }
  (*count)["drawCount"] = IntOf(*count, "drawCount") + 1;
  (*count)["updatedAt"] = context.serverTime;
  answerUser["Gacha"] = json::object{{"Count", json::array{*count}}};

  json::object answer{{"User", std::move(answerUser)}, {"Reward", std::move(rewards)}};
  if (!deletedTickets.empty()) answer["DeletedUserTicketIds"] = std::move(deletedTickets);
  return HandlerResult::Ok(std::move(answer));
}

HandlerResult History(const json::value&, PlayerContext& context) {
  return HandlerResult::Ok(json::object{
      {"User", json::object{{"History", json::object{{"Currency", ArrayAt(context.player->state, kHistoryKey)}}}}}});
}

}  // namespace

void RegisterGachaHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes) {
  registry.Register("gacha/info", Info);
  registry.Register("gacha/draw", [&outcomes](const json::value& post, PlayerContext& context) {
    return Draw(outcomes, post, context);
  });
  registry.Register("history/currency", History);
}

}  // namespace Velmo::Server
