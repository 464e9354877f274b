/*
 * Answers the login endpoint and turns server time text into game days. Login compares the
 * request's game day with the one kept in the player's state; when they differ, GrantBonuses moves
 * the day counters on and GrantGroup writes each reward twice, as a present row and as an answer
 * row. The game day and the counters share one state key, so a second login finds the day already
 * marked. The mission counters use ResetHour and GameDayOf too, so their days turn at the same
 * moment.
 */
#include "server/handlers/login_handlers.h"

#include "server/handlers/handler_json.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// Beside the record: {"gameDay": "yyyy-MM-dd", "days": {"<bonus id>": day}}.
constexpr std::string_view kLoginKey = "loginBonus";
constexpr std::int64_t kResetHourConstant = 46;
constexpr int kDefaultResetHour = 5;

}  // namespace

int ResetHour(const MasterTables& masters) {
  // Hour 0 is a valid setting (the day turns at midnight), so a missing row is tested for by
  // itself and not by its value.
  if (masters.Find("constant", kResetHourConstant) == nullptr) return kDefaultResetHour;
  const std::int64_t hour = masters.ConstantInt(kResetHourConstant);
  return hour >= 0 && hour <= 23 ? static_cast<int>(hour) : kDefaultResetHour;
}

namespace {

// Puts the rewards of one group into the box as presents of the bonus's
// reason and adds them to the answer's reward list.
void GrantGroup(const MasterTables& masters, std::int64_t group, std::int64_t reasonId, const std::string& now,
                json::array& box, json::array& rewards) {
  // A day without a reward group still counts: GrantBonuses has stored the new day before it calls
  // this.
  if (group < 1) return;
  for (const json::object& entry : masters.Rows("reward/group")) {
    if (IntOf(entry, "groupId") != group) continue;
    const json::object* reward = masters.Find("reward", IntOf(entry, "rewardId"));
    if (reward == nullptr) continue;
    // The id is taken from the box as it stands after the previous push, so the rewards of one
    // group are numbered one after another.
    box.push_back(json::object{{"id", NextId(box, 1)},
                               {"reasonId", reasonId},
                               {"rewardTypeId", IntOf(*reward, "rewardTypeId")},
                               {"masterId", IntOf(*reward, "masterId")},
                               {"rewardNumber", IntOf(*reward, "quantity")},
                               {"jsonMessage", ""},
                               {"receivedAt", ""},
                               {"expiredAt", ""},
                               {"rewardAddedAt", now},
                               {"eventId", 0}});
    rewards.push_back(json::object{{"type", IntOf(*reward, "rewardTypeId")},
                                   {"masterId", IntOf(*reward, "masterId")},
                                   {"number", IntOf(*reward, "quantity")},
                                   {"reasonId", reasonId},
                                   {"relationId", 0},
                                   {"isPaid", false}});
  }
}

// Moves every bonus in its term one day on; the granted entries.
json::array GrantBonuses(const MasterTables& masters, json::object& days, const std::string& now, json::array& box,
                         json::array& rewards) {
  json::array granted;
  for (const json::object& bonus : masters.Rows("login/bonus")) {
    if (!InTerm(bonus, now)) continue;
    const std::int64_t id = IntOf(bonus, "id");
    const MasterRows& table = masters.Rows("login/bonus/reward/" + std::to_string(id));
    std::int64_t lastDay = 0;
    // The last day is the largest "day" of the rows, so their order does not matter; a table
    // without a day of 1 or more leaves the counter alone.
    for (const json::object& row : table) lastDay = std::max(lastDay, IntOf(row, "day"));
    if (lastDay < 1) continue;
    const std::string key = std::to_string(id);
    // The counter steps once per game day with a login, so a missed day delays the bonus but skips
    // none of its days. With a last day of 7 and 7 stored, the next is 8: a repeatable bonus goes
    // back to 1, another keeps its 7 and is left out of the answer.
    std::int64_t day = IntOf(days, key) + 1;
    if (day > lastDay) {
      if (IntOf(bonus, "isRepeatable") != 1) continue;  // over for this player
      day = 1;
    }
    days[key] = day;
    for (const json::object& row : table) {
      if (IntOf(row, "day") == day) {
        GrantGroup(masters, IntOf(row, "rewardGroupId"), IntOf(bonus, "reasonId"), now, box, rewards);
        break;
      }
    }
    granted.push_back(
        json::object{{"id", static_cast<std::int64_t>(granted.size()) + 1}, {"bonusId", id}, {"day", day}});
  }
  return granted;
}

HandlerResult Login(const MasterTables& masters, PlayerContext& context) {
  const std::string& now = context.serverTime;
  // Looked up before the record is held: adding a key moves the members.
  json::object& state = ObjectAt(context.player->state, kLoginKey);
  // Makes sure "days" exists, since the at("days") below throws when the key is missing.
  ObjectAt(state, "days");
  json::object& user = User(context);
  json::object& login = context.player->state.at(kLoginKey).get_object();
  const std::string today = GameDayOf(now, ResetHour(masters));

  json::object answerUser;
  json::array rewards;
  if (TextOf(login, "gameDay") != today) {
    // Setting "gameDay" may add a key and move the members of `login`, so "days" is looked up only
    // afterwards.
    login["gameDay"] = today;
    json::array granted = GrantBonuses(masters, login.at("days").get_object(), now, ArrayAt(user, "Present"), rewards);
    if (!granted.empty()) answerUser["Login"] = json::object{{"Bonus", std::move(granted)}};
  }
  const json::value* link = user.if_contains("Link");
  answerUser["Link"] = link != nullptr && link->is_object()
                           ? *link
                           : json::value(json::object{{"Code", json::array()}, {"Social", json::array()}});
  return HandlerResult::Ok(json::object{{"User", std::move(answerUser)}, {"Reward", std::move(rewards)}});
}

}  // namespace

// Only the text up to the hour is read. With a reset hour of 5, "2024-03-01 04:59:59" gives
// "2024-02-29", and from 05:00:00 on it gives "2024-03-01".
std::string GameDayOf(std::string_view serverTime, int resetHour) {
  // "yyyy-MM-dd HH": the fields at their fixed places.
  const auto field = [serverTime](std::size_t at, std::size_t length, int& out) {
    if (serverTime.size() < at + length) return false;
    const char* first = serverTime.data() + at;
    const auto [end, ec] = std::from_chars(first, first + length, out);
    // The number must fill its whole field: "3-" in a two-character field parses as 3 but stops
    // early and is refused.
    return ec == std::errc() && end == first + length;
  };
  int y = 0;
  int m = 0;
  int d = 0;
  int hour = 0;
  // The field checks come first because the hour field proves there are at least 13 characters,
  // which makes reading places 4, 7 and 10 valid.
  if (!field(0, 4, y) || !field(5, 2, m) || !field(8, 2, d) || !field(11, 2, hour) || serverTime[4] != '-' ||
      serverTime[7] != '-' || serverTime[10] != ' ')
    return {};
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  if (!date.ok() || hour < 0 || hour > 23) return {};
  std::chrono::sys_days day{date};
  // Stepping back on sys_days carries over month and year ends, which lowering the day number
  // would not.
  if (hour < resetHour) day -= std::chrono::days{1};
  const std::chrono::year_month_day game{day};
  char out[16];
  std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(game.year()), static_cast<unsigned>(game.month()),
                static_cast<unsigned>(game.day()));
  return out;
}

// The handler keeps a reference to the tables, so they must outlive the registry.
void RegisterLoginHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("user/login",
                    [&masters](const json::value&, PlayerContext& context) { return Login(masters, context); });
}

}  // namespace Velmo::Server
