#include "server/handlers/gacha_handlers.h"

#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <cctype>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// The payment kinds a draw names.
constexpr std::int64_t kPayCurrency = 1;
constexpr std::int64_t kPayFriendPoint = 4;
constexpr std::int64_t kPayTicket = 5;

// The text columns of a gacha row; the tables hold some of them as bare
// numbers (a message id as description), the answer as text.
constexpr std::string_view kGachaTextColumns[] = {"type", "name", "description", "startAt", "endAt"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The draw options of a gacha: "gacha/<kind>/<gacha id>".
std::string DetailTable(const json::object& gacha) {
  return "gacha/" + Lower(TextOf(gacha, "type")) + "/" + std::to_string(IntOf(gacha, "id"));
}

json::object GachaAnswerRow(const json::object& row) {
  json::object out = row;
  for (std::string_view column : kGachaTextColumns) {
    if (const json::value* cell = out.if_contains(column); cell != nullptr && cell->is_int64()) {
      out[column] = std::to_string(cell->get_int64());
    }
  }
  return out;
}

HandlerResult Info(const MasterTables& masters, const json::value&, PlayerContext& context) {
  json::array gachas;
  for (const json::object& row : masters.Rows("gacha")) gachas.push_back(GachaAnswerRow(row));
  return HandlerResult::Ok(
      json::object{{"Gacha", std::move(gachas)}, {"User", json::object{{"Gacha", ObjectAt(User(context), "Gacha")}}}});
}

// One pick from rows weighted by a column; null when no row has weight.
const json::object* Weighted(OutcomeRandom& outcomes, const std::vector<const json::object*>& rows,
                             std::string_view weight) {
  std::int64_t total = 0;
  for (const json::object* row : rows) total += std::max<std::int64_t>(0, IntOf(*row, weight));
  if (total <= 0) return nullptr;
  std::int64_t at = outcomes.Between(1, total);
  for (const json::object* row : rows) {
    at -= std::max<std::int64_t>(0, IntOf(*row, weight));
    if (at <= 0) return row;
  }
  return nullptr;
}

// A reward row of the bundle: a rarity by its rate, then one of that
// rarity's rewards by its pickup weight.
const json::object* DrawFromBundle(const MasterTables& masters, OutcomeRandom& outcomes, std::int64_t bundleId) {
  const std::string id = std::to_string(bundleId);
  std::vector<const json::object*> rarities;
  for (const json::object& row : masters.Rows("gacha/odds/rarity/" + id)) rarities.push_back(&row);
  const json::object* rarity = Weighted(outcomes, rarities, "rate");
  std::vector<const json::object*> rewards;
  for (const json::object& row : masters.Rows("gacha/odds/reward/" + id)) {
    if (rarity == nullptr || IntOf(row, "rarity") == IntOf(*rarity, "rarity")) rewards.push_back(&row);
  }
  return Weighted(outcomes, rewards, "pickupMultiplier");
}

// Takes the price of the chosen kind; the refusal when the player cannot
// pay, else none.
std::optional<HandlerResult> Pay(const MasterTables& masters, const json::object& detail, std::int64_t payment,
                                 PlayerContext& context, json::object& answer, json::array& deletedTickets) {
  json::object& user = User(context);
  if (payment == kPayTicket) {
    json::array& tickets = ArrayAt(user, "Ticket");
    const std::int64_t ticketId = IntOf(detail, "ticketId");
    json::object* ticket = ticketId != 0 ? FindBy(tickets, "ticketId", ticketId) : nullptr;
    if (ticket == nullptr) return Wallet::NotEnough("tickets");
    const std::int64_t id = IntOf(*ticket, "id");
    deletedTickets.push_back(id);
    tickets.erase(
        std::remove_if(tickets.begin(), tickets.end(),
                       [&](const json::value& t) { return t.is_object() && IntOf(t.get_object(), "id") == id; }),
        tickets.end());
    return std::nullopt;
  }
  if (payment == kPayFriendPoint) {
    const json::object* item = nullptr;
    for (const json::object& row : masters.Rows("item")) {
      if (TextOf(row, "type") == "Friend") item = &row;
    }
    if (item == nullptr || !detail.contains("friendPoint") ||
        !Wallet::PayItem(user, IntOf(*item, "id"), IntOf(detail, "friendPoint"), answer)) {
      return Wallet::NotEnough("friend points");
    }
    return std::nullopt;
  }
  if (payment == kPayCurrency && !detail.contains("friendPoint")) {
    if (!Wallet::PayDiamonds(context, IntOf(detail, "price"), Wallet::kReasonGacha, answer,
                             IntOf(detail, "isPaid") == 1)) {
      return Wallet::NotEnough("diamonds");
    }
    return std::nullopt;
  }
  return HandlerResult::Error(ResultCode::kShowMessage, "unknown payment");
}

HandlerResult Draw(const MasterTables& masters, OutcomeRandom& outcomes, const json::value& post,
                   PlayerContext& context) {
  const std::int64_t gachaId = Int(post, "gachaId");
  const std::int64_t detailId = Int(post, "gachaDetailId");
  const std::int64_t payment = Int(post, "consumeRewardTypeId");
  const json::object* detail = FindGachaDetail(masters, gachaId, detailId);
  if (detail == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such gacha");
  json::object& stored = User(context);
  json::array& counts = ArrayAt(ObjectAt(stored, "Gacha"), "Count");
  json::object* count = nullptr;
  for (json::value& row : counts) {
    json::object* c = row.if_object();
    if (c != nullptr && IntOf(*c, "masterId") == gachaId && IntOf(*c, "gachaDetailId") == detailId) count = c;
  }
  const std::int64_t limit = IntOf(*detail, "numberLimit");
  if (limit > 0 && count != nullptr && IntOf(*count, "drawCount") >= limit) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no draws left");
  }

  json::object answerUser;
  json::array deletedTickets;
  if (std::optional<HandlerResult> refused = Pay(masters, *detail, payment, context, answerUser, deletedTickets)) {
    return std::move(*refused);
  }
  json::array rewards;
  if (!DrawGachaRewards(masters, outcomes, *detail, payment == kPayCurrency, context, answerUser, rewards)) {
    return HandlerResult::Error(ResultCode::kInternalError, "the gacha has no cards");
  }

  json::array& countRows = ArrayAt(ObjectAt(User(context), "Gacha"), "Count");
  count = nullptr;
  for (json::value& row : countRows) {
    json::object* c = row.if_object();
    if (c != nullptr && IntOf(*c, "masterId") == gachaId && IntOf(*c, "gachaDetailId") == detailId) count = c;
  }
  if (count == nullptr) {
    countRows.push_back(json::object{
        {"id", NextId(countRows, 1)}, {"masterId", gachaId}, {"gachaDetailId", detailId}, {"drawCount", 0}});
    count = &countRows.back().get_object();
  }
  (*count)["drawCount"] = IntOf(*count, "drawCount") + 1;
  (*count)["updatedAt"] = context.serverTime;
  answerUser["Gacha"] = json::object{{"Count", json::array{*count}}};

  json::object answer{{"User", std::move(answerUser)}, {"Reward", std::move(rewards)}};
  if (!deletedTickets.empty()) answer["DeletedUserTicketIds"] = std::move(deletedTickets);
  return HandlerResult::Ok(std::move(answer));
}

HandlerResult History(const json::value&, PlayerContext& context) {
  return HandlerResult::Ok(
      json::object{{"User", json::object{{"History", json::object{{"Currency", Wallet::CurrencyHistory(context)}}}}}});
}

}  // namespace

const json::object* FindGachaDetail(const MasterTables& masters, std::int64_t gachaId, std::int64_t detailId) {
  const json::object* gacha = masters.Find("gacha", gachaId);
  return gacha != nullptr ? masters.Find(DetailTable(*gacha), detailId) : nullptr;
}

bool DrawGachaRewards(const MasterTables& masters, OutcomeRandom& outcomes, const json::object& detail, bool isPaid,
                      PlayerContext& context, json::object& answerUser, json::array& rewards) {
  const std::int64_t times = std::max<std::int64_t>(IntOf(detail, "times"), 1);
  for (std::int64_t i = 0; i < times; ++i) {
    // The last card of a multiple draw comes from the special bundle.
    const std::int64_t special = IntOf(detail, "specialBundleId");
    const std::int64_t bundle = i + 1 == times && times > 1 && special > 0 ? special : IntOf(detail, "bundleId");
    const json::object* reward = DrawFromBundle(masters, outcomes, bundle);
    if (reward == nullptr) return false;
    Wallet::Grant(context, IntOf(*reward, "rewardTypeId"), IntOf(*reward, "masterId"),
                  std::max<std::int64_t>(1, IntOf(*reward, "rewardNumber")), Wallet::kReasonGacha, answerUser, rewards);
    rewards.back().get_object()["isPaid"] = isPaid;
  }
  return true;
}

void RegisterGachaHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters) {
  registry.Register("gacha/info", Wallet::WithMasters<Info>(masters));
  registry.Register("gacha/draw", [&outcomes, &masters](const json::value& post, PlayerContext& context) {
    return Draw(masters, outcomes, post, context);
  });
  registry.Register("history/currency", History);
}

}  // namespace Velmo::Server
