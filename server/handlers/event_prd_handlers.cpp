/*
 * Runs the player's actions in prd events over records they share in the event's stored User
 * object: the chosen centre, the held centre points, the gift totals and a stamp counter for each
 * rehearsal. A rehearsal spends lesson points and fills both the held points and its counter; a
 * gift moves held points to the centre; a roulette empties a full counter for one drawn reward. A
 * centre must therefore be chosen before a gift, and a full roulette must be drawn before its
 * rehearsal can be played again. The handlers settle their refusals before they grant anything.
 */
#include "server/handlers/event_prd_handlers.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using namespace EventRows;

constexpr std::string_view kPrdKinds[] = {"prd"};
// The boosts a rehearsal may be played at.
constexpr std::int64_t kMaxBoost = 3;
// The reasons of what the plays grant.
constexpr std::int64_t kGiftReason = 26;
constexpr std::int64_t kRehearsalReason = 21;
constexpr std::int64_t kRouletteReason = 46;

HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

json::object& EventUserOf(PlayerContext& context, const EventOf& event) {
  return ObjectAt(ModuleOf(context, event), "User");
}

// The list is used as a single row. An id and member of 0 with an empty time mean that no centre
// was chosen yet; CenterChoice and GiftAppend test for exactly these values.
json::object& CenterChara(json::object& user) {
  json::array& rows = ArrayAt(ObjectAt(user, "Center"), "Chara");
  if (rows.empty() || !rows.front().is_object())
    rows = json::array{json::object{{"id", 0}, {"charaId", 0}, {"centerPickedAt", ""}}};
  return rows.front().get_object();
}

// The held points belong to the player and not to a centre member, so points not yet given stay
// available after a change of centre.
json::object& CenterPoint(json::object& user) {
  json::array& rows = ArrayAt(ObjectAt(user, "Center"), "Point");
  if (rows.empty() || !rows.front().is_object()) rows = json::array{json::object{{"id", 1}, {"point", 0}}};
  return rows.front().get_object();
}

// Each rehearsal has its own counter, so filling one roulette does not block the others.
json::object& RouletteOf(json::object& user, std::int64_t rehearsalId) {
  json::array& rows = ArrayAt(user, "Roulette");
  if (json::object* held = FindBy(rows, "rehearsalId", rehearsalId)) return *held;
  rows.push_back(json::object{{"id", NextId(rows, 1)}, {"rehearsalId", rehearsalId}, {"counter", 0}});
  return rows.back().get_object();
}

// Anything of the player's tables the grants touched, and the event state.
HandlerResult Answer(PlayerContext& context, json::object answerUser, json::array rewards, json::object extra) {
  // Reading "Event" with at() throws when the key is missing, so a handler must have reached the
  // event's module before it answers.
  json::object answer{
      {"User", std::move(answerUser)}, {"Reward", std::move(rewards)}, {"Event", context.player->state.at("Event")}};
  if (!extra.empty()) answer["Extra"] = std::move(extra);
  return HandlerResult::Ok(std::move(answer));
}

// The centre may be chosen while the choice window is open, and once
// afterwards by a player who never chose.
HandlerResult CenterChoice(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!event.CanPlay(context.serverTime)) return Refused("the event cannot be played now");
  const std::int64_t charaId = Int(post, "charaId");
  bool offered = false;
  for (const json::object& row : masters.Rows(event.folder + "chara")) offered |= IntOf(row, "charaId") == charaId;
  // An id below 1 is refused even if a row matches it, because 0 marks the absence of a centre.
  if (!offered || charaId < 1) return Refused("no such centre member");
  // Called before the references into the event state are taken, for the reason given in
  // Rehearsal.
  User(context);
  json::object& user = EventUserOf(context, event);
  json::object& center = CenterChara(user);
  const std::string until = TextOf(*event.row, "centerChoiceAt");
  // An empty closing time leaves the choice open throughout the event; otherwise the closing
  // moment itself still counts as open.
  const bool open = until.empty() || context.serverTime <= until;
  if (!open && !TextOf(center, "centerPickedAt").empty()) return Refused("the centre can no longer be changed");
  center["id"] = 1;
  center["charaId"] = charaId;
  // This time also ends the late choice: once it is set, the test above refuses any change after
  // the window.
  center["centerPickedAt"] = context.serverTime;
  return Answer(context, json::object{}, json::array{}, json::object{});
}

// Gives held centre points to the centre and grants her gift rewards the
// new total passes.
HandlerResult GiftAppend(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!event.CanPlay(context.serverTime)) return Refused("the event cannot be played now");
  User(context);
  json::object& user = EventUserOf(context, event);
  const std::int64_t charaId = IntOf(CenterChara(user), "charaId");
  if (charaId < 1) return Refused("no centre chosen");
  json::object& held = CenterPoint(user);
  const std::int64_t point = Int(post, "point");
  // Amounts below 1 are refused as well, since subtracting a negative amount would raise the held
  // points.
  if (point < 1 || point > IntOf(held, "point")) return Wallet::NotEnough("centre points");
  held["point"] = IntOf(held, "point") - point;
  json::array& gifts = ArrayAt(ObjectAt(user, "Chara"), "Gift");
  // Totals are kept per member, so a centre chosen again goes on from her earlier total and does
  // not pass the same rewards twice.
  json::object& given = RowOfChara(gifts, charaId, json::object{{"point", 0}});
  const std::int64_t before = IntOf(given, "point");
  given["point"] = before + point;
  json::object answerUser;
  json::array rewards;
  for (const json::object& row : masters.Rows(event.folder + "chara/gift/" + std::to_string(charaId))) {
    const std::int64_t at = IntOf(row, "point");
    // With 30 points before and 50 given, rows at 50 and 80 are granted; the row at 30 was passed
    // earlier.
    if (at <= before || at > before + point) continue;
    GrantReward(masters, context, event, IntOf(row, "rewardTypeId"), IntOf(row, "masterId"), IntOf(row, "quantity"),
                kGiftReason, answerUser, rewards);
  }
  // Makes sure the answer has these three lists, empty where no reward touched them.
  ArrayAt(answerUser, "Card");
  ArrayAt(answerUser, "Item");
  ArrayAt(answerUser, "Currency");
  return Answer(context, std::move(answerUser), std::move(rewards), json::object{});
}

// A rehearsal: its cost and gains times the boost, the centre points it
// earns and one roulette stamp; refused while the roulette is full.
HandlerResult Rehearsal(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (!event.CanPlay(context.serverTime)) return Refused("the event cannot be played now");
  const json::object* row = event.Find(masters, "rehearsal", Int(post, "masterId"));
  if (row == nullptr) return Refused("no such rehearsal");
  const std::int64_t boost = Int(post, "lpBoost");
  if (boost < 1 || boost > kMaxBoost) return Refused("no such boost");
  const std::int64_t rehearsalId = IntOf(*row, "id");
  const std::int64_t size = IntOf(*row, "maxRoulettePoint");
  // The player's record first: adding a key to the state may move the
  // others, so no reference into the event state is held across a grant.
  json::object& user = User(context);
  // Tested before the cost is taken, so a full roulette costs no lesson points.
  if (IntOf(RouletteOf(EventUserOf(context, event), rehearsalId), "counter") >= size)
    return Refused("the roulette is full");
  // The last refusal: everything after it changes the player's state without a way back. The cost
  // is multiplied by the boost, as are the gains below except the stamps.
  if (!PointStock::Spend(masters, user, PointStock::Point::kLesson, IntOf(*row, "cost") * boost, context.serverTime))
    return Wallet::NotEnough("lesson points");

  Wallet::AddExperience(masters, user, IntOf(*row, "experienceUser") * boost);
  json::object answerUser;
  json::array rewards;
  if (IntOf(*row, "quantity") > 0) {
    GrantReward(masters, context, event, IntOf(*row, "rewardTypeId"), IntOf(*row, "masterId"),
                IntOf(*row, "quantity") * boost, kRehearsalReason, answerUser, rewards);
  }
  // The same amount goes to the event total and to the held centre points: a row value of 20 at
  // boost 3 adds 60 to both.
  const std::int64_t points = IntOf(*row, "rewardEventPoint") * boost;
  const std::int64_t total = AddEventPoints(masters, context, event, points, answerUser, rewards);
  // Taken only now, after the grants, so that the references below point at the state as the
  // grants left it.
  json::object& eventUser = EventUserOf(context, event);
  json::object& held = CenterPoint(eventUser);
  held["point"] = IntOf(held, "point") + points;
  json::object& roulette = RouletteOf(eventUser, rehearsalId);
  // The stamps come from the row without the boost and stop at the maximum: a counter of 9 with a
  // gain of 2 and a maximum of 10 becomes 10.
  roulette["counter"] = std::min(size, IntOf(roulette, "counter") + IntOf(*row, "rewardRoulettePoint"));

  answerUser["experience"] = IntOf(User(context), "experience");
  answerUser["training"] = 0;
  ArrayAt(answerUser, "Chara");
  PointStock::AddStocks(answerUser, User(context));
  return Answer(context, std::move(answerUser), std::move(rewards),
                json::object{{"AddedCenterPoint", points},
                             {"ExtendSpecialPoint", 0},
                             {"AddedEventPoint", points},
                             {"TotalEventPoint", total}});
}

// The full roulette: one odds row drawn by the rates, granted; the stamps
// start again.
HandlerResult Roulette(const MasterTables& masters, OutcomeRandom& outcomes, const json::value& post,
                       PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  // Only the event's existence is asked, not its play window, so a roulette filled in time can
  // still be drawn after play has closed.
  if (event.row == nullptr) return Refused("no such event");
  const json::object* row = event.Find(masters, "rehearsal", Int(post, "rehearsalId"));
  if (row == nullptr) return Refused("no such rehearsal");
  User(context);
  if (IntOf(RouletteOf(EventUserOf(context, event), IntOf(*row, "id")), "counter") < IntOf(*row, "maxRoulettePoint"))
    return Refused("the roulette is not full");
  const auto& odds = masters.Rows(event.folder + "roulette/odds/" + std::to_string(IntOf(*row, "id")));
  std::int64_t sum = 0;
  // Negative rates count as 0 here and in the loop below; both must treat them alike or the pick
  // could run past the last row.
  for (const json::object& chance : odds) sum += std::max<std::int64_t>(0, IntOf(chance, "rate"));
  if (sum < 1) return Refused("the roulette has no rewards");
  std::int64_t pick = outcomes.Between(1, sum);
  const json::object* drawn = nullptr;
  for (const json::object& chance : odds) {
    // With rates 50, 30 and 20, a pick of 60 falls to 10 after the first row and below 0 at the
    // second, which is drawn. The pick is still above 0 when a row is reached, so a row with rate
    // 0 cannot be drawn.
    pick -= std::max<std::int64_t>(0, IntOf(chance, "rate"));
    if (pick <= 0) {
      drawn = &chance;
      break;
    }
  }
  if (drawn == nullptr) return Refused("the roulette has no rewards");
  // The counter is emptied only once a row is drawn, so the refusals above leave the stamps in
  // place.
  RouletteOf(EventUserOf(context, event), IntOf(*row, "id"))["counter"] = 0;
  json::object answerUser;
  json::array rewards;
  GrantReward(masters, context, event, IntOf(*drawn, "rewardType"), IntOf(*drawn, "itemId"), IntOf(*drawn, "quantity"),
              kRouletteReason, answerUser, rewards);
  return Answer(context, std::move(answerUser), std::move(rewards), json::object{{"OddsId", IntOf(*drawn, "id")}});
}

}  // namespace

void RegisterEventPrdHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters) {
  // Wraps the handlers that share one signature; the roulette also needs the generator and so gets
  // its own lambda below. Tables and generator are held by reference and must outlive the
  // handlers.
  const auto with = [&masters](HandlerResult (*f)(const MasterTables&, const json::value&, PlayerContext&)) {
    return [f, &masters](const json::value& post, PlayerContext& context) { return f(masters, post, context); };
  };
  for (const std::string base : {"event/", "event/prd/"}) {
    registry.Register(base + "center/choice", with(&CenterChoice));
    registry.Register(base + "gift/append", with(&GiftAppend));
    registry.Register(base + "rehearsal/execute", with(&Rehearsal));
    registry.Register(base + "roulette/execute",
                      [&outcomes, &masters](const json::value& post, PlayerContext& context) {
                        return Roulette(masters, outcomes, post, context);
                      });
  }
  RefuseForOtherKinds(registry, kPrdKinds, {"center/choice", "gift/append", "rehearsal/execute", "roulette/execute"});
}

}  // namespace Velmo::Server
