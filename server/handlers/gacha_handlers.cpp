#include "server/handlers/gacha_handlers.h"

#include "server/handlers/login_handlers.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// The payment kinds a draw names: the reward kind it is paid with.
constexpr std::int64_t kPayCurrency = Rewards::kCurrency;
constexpr std::int64_t kPayFriendPoint = Rewards::kItem;
constexpr std::int64_t kPayTicket = Rewards::kTicket;
// The days a beginner gacha stays open after the tutorial.
constexpr std::int64_t kBeginnerDaysConstant = 34;
constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;

HandlerResult Refused(const std::string& why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// The draw options of a gacha: "gacha/<kind>/<gacha id>".
std::string DetailTable(const json::object& gacha) {
  return "gacha/" + GachaKind(gacha) + "/" + std::to_string(IntOf(gacha, "id"));
}

HandlerResult Info(const MasterTables& masters, const json::value&, PlayerContext& context) {
  json::array gachas;
  for (const json::object& row : masters.Rows("gacha")) gachas.push_back(row);
  return HandlerResult::Ok(
      json::object{{"Gacha", std::move(gachas)}, {"User", json::object{{"Gacha", ObjectAt(User(context), "Gacha")}}}});
}

// One pick from rows weighted by a decimal column; null when no row has
// weight.
const json::object* Weighted(OutcomeRandom& outcomes, const std::vector<const json::object*>& rows,
                             std::string_view weight) {
  double total = 0;
  for (const json::object* row : rows) total += std::max(0.0, Real(*row, weight));
  if (!(total > 0)) return nullptr;
  double at = outcomes.Below(total);
  const json::object* last = nullptr;
  for (const json::object* row : rows) {
    const double w = std::max(0.0, Real(*row, weight));
    if (w <= 0) continue;
    last = row;
    if (at < w) return row;
    at -= w;
  }
  return last;  // rounding left a sliver past the end
}

// The player's draw count of a gacha option, as the gacha page counts it:
// a daily option's count of an earlier game day reads 0.
json::object* CountRow(json::object& user, std::int64_t gachaId, std::int64_t detailId) {
  for (json::value& row : ArrayAt(ObjectAt(user, "Gacha"), "Count")) {
    json::object* c = row.if_object();
    if (c != nullptr && IntOf(*c, "masterId") == gachaId && IntOf(*c, "gachaDetailId") == detailId) return c;
  }
  return nullptr;
}

std::int64_t DrawnCount(const MasterTables& masters, json::object& user, std::int64_t gachaId,
                        const json::object& detail, const std::string& now) {
  const json::object* count = CountRow(user, gachaId, IntOf(detail, "id"));
  if (count == nullptr) return 0;
  if (IntOf(detail, "isDaily") == 1) {
    const int hour = ResetHour(masters);
    const std::string day = GameDayOf(TextOf(*count, "updatedAt"), hour);
    if (!day.empty() && day != GameDayOf(now, hour)) return 0;
  }
  return IntOf(*count, "drawCount");
}

// Counts one more draw of the option; the count row as the answer carries it.
json::object CountDraw(const MasterTables& masters, json::object& user, std::int64_t gachaId,
                       const json::object& detail, const std::string& now) {
  const std::int64_t drawn = DrawnCount(masters, user, gachaId, detail, now);
  json::object* count = CountRow(user, gachaId, IntOf(detail, "id"));
  if (count == nullptr) {
    json::array& rows = ArrayAt(ObjectAt(user, "Gacha"), "Count");
    rows.push_back(json::object{
        {"id", NextId(rows, 1)}, {"masterId", gachaId}, {"gachaDetailId", IntOf(detail, "id")}, {"drawCount", 0}});
    count = &rows.back().get_object();
  }
  (*count)["drawCount"] = drawn + 1;
  (*count)["updatedAt"] = now;
  return *count;
}

// Whether the gacha is open to the player now: its term, and for a
// beginner gacha the days after the player's tutorial, unless the row
// lifts that end as the gacha page does ("isTermHidden").
bool IsOpen(const MasterTables& masters, const json::object& gacha, json::object& user, const std::string& now) {
  if (!InTerm(gacha, now)) return false;
  if (GachaKind(gacha) != "beginner" || IntOf(gacha, "isTermHidden") != 0) return true;
  const std::string completed = TextOf(user, "tutorialCompletedAt");
  if (!IsTime(completed)) return false;
  return now <= PointStock::Later(completed, masters.ConstantInt(kBeginnerDaysConstant) * kSecondsPerDay);
}

// Whether a step gacha's option may be drawn: a step below the last one is
// drawn once, as the gacha page lists them.
bool StepOpen(const MasterTables& masters, json::object& user, std::int64_t gachaId, const json::object& gacha,
              const json::object& detail, const std::string& now) {
  if (GachaKind(gacha) != "step") return true;
  std::int64_t last = 0;
  for (const json::object& row : masters.Rows(DetailTable(gacha))) last = std::max(last, IntOf(row, "step"));
  const std::int64_t step = IntOf(detail, "step");
  return step < 1 || step >= last || DrawnCount(masters, user, gachaId, detail, now) == 0;
}

// The player's first ticket of the kind that has not expired: no readable
// expiry, or one at or after now.
json::object* UsableTicket(json::object& user, std::int64_t ticketId, const std::string& now) {
  if (ticketId < 1) return nullptr;
  for (json::value& value : ArrayAt(user, "Ticket")) {
    json::object* ticket = value.if_object();
    if (ticket == nullptr || IntOf(*ticket, "ticketId") != ticketId) continue;
    const std::string expireAt = TextOf(*ticket, "expireAt");
    if (!IsTime(expireAt) || now <= expireAt) return ticket;
  }
  return nullptr;
}

// Takes the price in the posted kind, if the option is paid that way; the
// refusal when it is not, or when the player cannot pay.
std::optional<HandlerResult> Pay(const MasterTables& masters, const json::object& gacha, const json::object& detail,
                                 std::int64_t payment, PlayerContext& context, json::object& answer,
                                 json::array& deletedTickets) {
  json::object& user = User(context);
  const bool friendGacha = GachaKind(gacha) == "friend";
  if (friendGacha != (payment == kPayFriendPoint)) return Refused("the draw is not paid that way");
  if (payment == kPayTicket) {
    json::object* ticket = UsableTicket(user, IntOf(detail, "ticketId"), context.serverTime);
    if (IntOf(detail, "ticketId") < 1) return Refused("the draw takes no ticket");
    if (ticket == nullptr) return Wallet::NotEnough("tickets");
    const std::int64_t id = IntOf(*ticket, "id");
    deletedTickets.push_back(id);
    RemoveById(ArrayAt(user, "Ticket"), id);
    return std::nullopt;
  }
  if (payment == kPayFriendPoint) {
    const json::object* item = nullptr;
    for (const json::object& row : masters.Rows("item")) {
      if (item == nullptr && TextOf(row, "type") == "Friend") item = &row;
    }
    if (item == nullptr || !Wallet::PayItem(user, IntOf(*item, "id"), IntOf(detail, "friendPoint"), answer)) {
      return Wallet::NotEnough("friend points");
    }
    return std::nullopt;
  }
  if (payment == kPayCurrency) {
    // An option with a ticket and no price is drawn with tickets only.
    if (IntOf(detail, "ticketId") >= 1 && IntOf(detail, "price") == 0) return Refused("the draw takes a ticket");
    if (!Wallet::PayDiamonds(context, IntOf(detail, "price"), Wallet::kReasonGacha, answer,
                             IntOf(detail, "isPaid") == 1)) {
      return Wallet::NotEnough("diamonds");
    }
    return std::nullopt;
  }
  return Refused("unknown payment");
}

HandlerResult Draw(const MasterTables& masters, OutcomeRandom& outcomes, const json::value& post,
                   PlayerContext& context) {
  const std::int64_t gachaId = Int(post, "gachaId");
  const std::int64_t payment = Int(post, "consumeRewardTypeId");
  const json::object* gacha = masters.Find("gacha", gachaId);
  const json::object* detail = FindGachaDetail(masters, gachaId, Int(post, "gachaDetailId"));
  if (gacha == nullptr || detail == nullptr) return Refused("no such gacha");
  if (GachaKind(*gacha) == "tutorial") return Refused("the tutorial's gacha draws in the tutorial only");
  const std::string& now = context.serverTime;
  json::object& user = User(context);
  if (!IsOpen(masters, *gacha, user, now)) return Refused("the gacha is closed");
  const std::int64_t limit = IntOf(*detail, "numberLimit");
  if (limit > 0 && DrawnCount(masters, user, gachaId, *detail, now) >= limit) return Refused("no draws left");
  if (!StepOpen(masters, user, gachaId, *gacha, *detail, now)) return Refused("the step is drawn");
  // Every draw but a friend-point one needs room for its cards.
  const std::int64_t times = std::max<std::int64_t>(IntOf(*detail, "times"), 1);
  const std::int64_t room = IntOf(user, "card") - static_cast<std::int64_t>(ArrayAt(user, "Card").size());
  if (payment != kPayFriendPoint && room < times) return Refused("the card box is full");

  json::object answerUser;
  json::array deletedTickets;
  if (std::optional<HandlerResult> refused =
          Pay(masters, *gacha, *detail, payment, context, answerUser, deletedTickets)) {
    return std::move(*refused);
  }
  json::array rewards;
  if (!DrawGachaRewards(masters, outcomes, *detail, payment == kPayCurrency, context, answerUser, rewards)) {
    return HandlerResult::Error(ResultCode::kInternalError, "the gacha has nothing to draw");
  }
  const json::object count = CountDraw(masters, User(context), gachaId, *detail, now);
  answerUser["Gacha"] = json::object{{"Count", json::array{count}}};
  json::object answer{{"User", std::move(answerUser)}, {"Reward", std::move(rewards)}};
  if (!deletedTickets.empty()) answer["DeletedUserTicketIds"] = std::move(deletedTickets);
  return HandlerResult::Ok(std::move(answer));
}

HandlerResult History(const json::value&, PlayerContext& context) {
  return HandlerResult::Ok(
      json::object{{"User", json::object{{"History", json::object{{"Currency", Wallet::CurrencyHistory(context)}}}}}});
}

}  // namespace

std::string GachaKind(const json::object& gacha) {
  const std::string type = TextOf(gacha, "type");
  for (const char* kind : {"Beginner", "Friend", "Step", "Tutorial"}) {
    if (type == kind) {
      std::string word = type;
      word[0] = static_cast<char>(word[0] - 'A' + 'a');
      return word;
    }
  }
  return "common";
}

const json::object* FindGachaDetail(const MasterTables& masters, std::int64_t gachaId, std::int64_t detailId) {
  const json::object* gacha = masters.Find("gacha", gachaId);
  return gacha != nullptr ? masters.Find(DetailTable(*gacha), detailId) : nullptr;
}

const json::object* DrawFromBundle(const MasterTables& masters, OutcomeRandom& outcomes, std::int64_t bundleId) {
  const std::string id = std::to_string(bundleId);
  // The rewards by rarity; a rarity's rate counts only where it has
  // rewards to give.
  std::map<std::int64_t, std::vector<const json::object*>> byRarity;
  for (const json::object& row : masters.Rows("gacha/odds/reward/" + id)) {
    if (Real(row, "pickupMultiplier") > 0) byRarity[IntOf(row, "rarity")].push_back(&row);
  }
  std::vector<const json::object*> rarities;
  for (const json::object& row : masters.Rows("gacha/odds/rarity/" + id)) {
    if (byRarity.contains(IntOf(row, "rarity"))) rarities.push_back(&row);
  }
  if (rarities.empty()) {
    // No rates: every reward by its multiplier alone.
    std::vector<const json::object*> all;
    for (const auto& [rarity, rows] : byRarity) all.insert(all.end(), rows.begin(), rows.end());
    return Weighted(outcomes, all, "pickupMultiplier");
  }
  const json::object* rarity = Weighted(outcomes, rarities, "rate");
  return rarity != nullptr ? Weighted(outcomes, byRarity[IntOf(*rarity, "rarity")], "pickupMultiplier") : nullptr;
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
    Rewards::Reward drawn = Rewards::FromRow(*reward, "rewardTypeId", "rewardNumber");
    drawn.quantity = std::max<std::int64_t>(1, drawn.quantity);
    Rewards::Grant(masters, context, drawn, Wallet::kReasonGacha, answerUser, rewards);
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
