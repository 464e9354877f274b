#include "server/handlers/mission_progress.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/login_handlers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// The player's lists of missions, with the tables below a folder ("" for
// the plain ones, "event/<module>/" for an event's).
struct MissionList {
  std::string_view list;   // the key under "Challenge"/"Achieve"
  std::string_view table;  // the mission table; its step table adds "/detail"
  std::string_view key;    // the mission id column of the steps and records
  bool daily = false;      // starts again every game day
  bool plainOnly = false;  // events have none of these
};
constexpr MissionList kLists[] = {
    {"Common", "challenge/common", "challengeCommonId"},
    {"Daily", "challenge/daily", "challengeDailyId", true},
    {"Beginner", "challenge/beginner", "challengeBeginnerId", false, true},
};

// The state key of what the counters keep for themselves.
constexpr std::string_view kStateKey = "MissionCounters";
constexpr std::string_view kLevelType = "UserLevel";
constexpr std::string_view kLoginType = "Login";

// Where the player's mission records and their tables are: the plain
// missions of the record, and the modules of the events playable now
// whose tables hold missions.
struct Place {
  json::object* achieve = nullptr;
  std::string folder;
  bool plain = true;
};

bool HasMissions(const MasterTables& masters, const std::string& folder) {
  for (const MissionList& list : kLists) {
    if (!list.plainOnly && !masters.Rows(folder + std::string(list.table)).empty()) return true;
  }
  return false;
}

std::vector<Place> PlacesOf(const MasterTables& masters, PlayerContext& context) {
  std::vector<Place> places;
  places.push_back(Place{&ObjectPath(UserOf(context), {"Challenge", "Achieve"}), "", true});
  for (const json::object& row : masters.Rows("event/manager")) {
    const EventRows::EventOf event(masters, IntOf(row, "id"));
    if (event.row == nullptr || event.moduleKey.empty() || !event.CanPlay(context.serverTime)) continue;
    if (!HasMissions(masters, event.folder)) continue;
    json::object& module = EventRows::ModuleOf(context, event);
    places.push_back(Place{&ObjectPath(module, {"User", "Challenge", "Achieve"}), event.folder, false});
  }
  return places;
}

std::string Today(const MasterTables& masters, const PlayerContext& context) {
  return GameDayOf(context.serverTime, ResetHour(masters));
}

// A daily record of an earlier game day (or of none) reads as all zero.
void ResetIfStale(json::object& record, const std::string& today, int resetHour) {
  if (GameDayOf(TextOf(record, "updatedCurrentStepAt"), resetHour) == today) return;
  record["value"] = 0;
  record["currentStep"] = 0;
  record["receivedStep"] = 0;
}

// The highest step of the mission whose target `value` meets.
std::int64_t ReachedStep(const MasterRows& steps, std::string_view key, std::int64_t missionId, std::int64_t value) {
  std::int64_t reached = 0;
  for (const json::object& step : steps) {
    if (IntOf(step, key) == missionId && IntOf(step, "value") <= value)
      reached = std::max(reached, IntOf(step, "step"));
  }
  return reached;
}

json::object& RecordOf(json::array& records, const MissionList& list, std::int64_t missionId) {
  if (json::object* held = FindBy(records, list.key, missionId)) return *held;
  json::object fresh{{"id", NextId(records)},
                     {std::string(list.key), missionId},
                     {"currentStep", 0},
                     {"receivedStep", 0},
                     {"value", 0}};
  if (list.daily) fresh["updatedCurrentStepAt"] = "";
  records.push_back(std::move(fresh));
  return records.back().as_object();
}

// Moves every mission of the type on: by `count`, or to `level` for the
// level missions (a value never goes down).
void Move(const MasterTables& masters, PlayerContext& context, std::string_view contentType, std::int64_t count,
          std::int64_t level) {
  const std::string today = Today(masters, context);
  const int resetHour = ResetHour(masters);
  const bool beginnerDone = !TextOf(UserOf(context), "challengeBeginnerCompletedAt").empty();
  for (Place& place : PlacesOf(masters, context)) {
    for (const MissionList& list : kLists) {
      if (list.plainOnly && (!place.plain || beginnerDone)) continue;
      const std::string table = place.folder + std::string(list.table);
      const MasterRows& steps = masters.Rows(table + "/detail");
      json::array& records = ArrayAt(*place.achieve, list.list);
      for (const json::object& mission : masters.Rows(table)) {
        if (TextOf(mission, "challengeContentType") != contentType) continue;
        const std::int64_t id = IntOf(mission, "id");
        json::object& record = RecordOf(records, list, id);
        if (list.daily) ResetIfStale(record, today, resetHour);
        const std::int64_t before = IntOf(record, "value");
        const std::int64_t value = level >= 0 ? std::max(before, level) : before + count;
        record["value"] = value;
        record["currentStep"] = std::max(IntOf(record, "currentStep"), ReachedStep(steps, list.key, id, value));
        if (list.daily) record["updatedCurrentStepAt"] = context.serverTime;
      }
    }
  }
}

// The first login of a game day counts; later ones of the same day do not.
bool FirstLoginOfTheDay(const MasterTables& masters, PlayerContext& context) {
  json::object& counters = ObjectAt(context.player->state, kStateKey);
  const std::string today = Today(masters, context);
  if (TextOf(counters, "loginDay") == today) return false;
  counters["loginDay"] = today;
  return true;
}

// What a path counts as: its content type, or none.
std::string_view ContentTypeOf(std::string_view path) {
  const auto ends = [path](std::string_view tail) { return path.ends_with(tail); };
  const bool lessonOrEvent = path.starts_with("lesson/") || path.starts_with("event/");
  if (lessonOrEvent && (ends("lesson/end") || ends("lesson/skip") || path == "lesson/main/end" ||
                        path == "lesson/daily/end" || path == "lesson/main/skip" || path == "lesson/daily/skip"))
    return "LessonClear";
  if ((path.starts_with("work/") || path.starts_with("event/")) &&
      (ends("work/end") || ends("work/skip") || ends("encore/end") || ends("encore/skip")))
    return "WorkClear";
  if (path == "gacha/draw") return "GachaDraw";
  if (path == "card/enhance") return "CardEnhance";
  if (path == "user/login") return kLoginType;
  if (path.starts_with("memory/story/") && ends("/end")) return "StoryRead";
  return {};
}

void Wrap(HandlerRegistry& registry, const std::string& path, const MasterTables& masters) {
  std::optional<HandlerRegistry::Endpoint> before = registry.Find(path);
  if (!before) return;
  const bool missionsOnly = path == "challenge/info" || path == "challenge/receive";
  const std::string type(ContentTypeOf(path));
  Handler inner = before->handler;
  registry.Register(
      path,
      [inner, type, missionsOnly, &masters](const json::value& post, PlayerContext& context) {
        if (!context.player) return inner(post, context);
        if (missionsOnly) {
          Missions::ResetStaleDailies(masters, context);
          return inner(post, context);
        }
        // An answer that changed nothing (an end sent again, answered as
        // the first was) did nothing the missions count.
        const json::object before = context.player->state;
        HandlerResult result = inner(post, context);
        if (result.code != 0 || !context.player || context.player->state == before) return result;
        if (type != kLoginType || FirstLoginOfTheDay(masters, context)) Missions::Count(masters, context, type, 1);
        return result;
      },
      before->access, before->answers);
}

}  // namespace

namespace Missions {

void Count(const MasterTables& masters, PlayerContext& context, std::string_view contentType, std::int64_t count) {
  if (!context.player) return;
  Move(masters, context, contentType, count, -1);
  Move(masters, context, kLevelType, 0, IntOf(UserOf(context), "level"));
}

void ResetStaleDailies(const MasterTables& masters, PlayerContext& context) {
  const std::string today = Today(masters, context);
  const int resetHour = ResetHour(masters);
  for (Place& place : PlacesOf(masters, context)) {
    for (json::value& entry : ArrayAt(*place.achieve, "Daily")) {
      if (json::object* record = entry.if_object()) ResetIfStale(*record, today, resetHour);
    }
  }
}

}  // namespace Missions

void RegisterMissionCounting(HandlerRegistry& registry, const MasterTables& masters) {
  for (const std::string& path : registry.Paths()) {
    if (path == "challenge/info" || path == "challenge/receive" || !ContentTypeOf(path).empty())
      Wrap(registry, path, masters);
  }
}

}  // namespace Velmo::Server
